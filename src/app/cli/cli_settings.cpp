#include "app/cli/cli_settings.h"

#include "link/port_discovery.h"
#include "update/versions_file.h"
#include "update/versions_url.h"

#include <QDir>
#include <QSettings>

namespace zel {

QString CliSettingsFilePath() {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty()) {
        folder = QDir::homePath() + QStringLiteral("/.config");
    }
    return QDir::cleanPath(folder + QStringLiteral("/ZelPages.cfg"));
}

CliSettings ReadCliSettings() {
    CliSettings settings;
    const QSettings file(CliSettingsFilePath(), QSettings::IniFormat);
    settings.comPort = file.value(QStringLiteral("Application/ComPort")).toString();
    settings.deviceFolder = file.value(QStringLiteral("Application/DeviceFolder")).toString();
    if (settings.deviceFolder.isEmpty()) {
        settings.deviceFolder = QString::fromLatin1(kDefaultDeviceFolder);
    }

    settings.firmwareVersion =
        ReadVersionsCopy(QDir::homePath() + QStringLiteral("/Documents/Brevona/") +
                         QString::fromLatin1(kVersionsFileName))
            .firmware;
    return settings;
}

} // namespace zel
