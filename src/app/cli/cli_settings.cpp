#include "app/cli/cli_settings.h"

#include "link/port_discovery.h"
#include "update/ini_text.h"
#include "update/versions_url.h"

#include <QDir>
#include <QFile>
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

    QFile versions(QDir::homePath() + QStringLiteral("/Documents/Brevona/") +
                   QString::fromLatin1(kVersionsFileName));
    if (versions.open(QIODevice::ReadOnly)) {
        settings.firmwareVersion = ReadIniValue(versions.readAll(), QStringLiteral("Brevona"),
                                                QStringLiteral("ZelFirmware"));
    }
    return settings;
}

} // namespace zel
