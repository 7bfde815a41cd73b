#include "app/cli/cli_settings.h"

#include "model/program_settings.h"
#include "update/ini_text.h"
#include "update/versions_url.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace zel {

QString CliSettingsFilePath() {
    return SettingsFilePath();
}

CliSettings ReadCliSettings() {
    CliSettings settings;
    const QSettings file(CliSettingsFilePath(), QSettings::IniFormat);
    settings.comPort = file.value(QLatin1String(kComPortKey)).toString();
    settings.deviceFolder = DeviceFolderSetting(file);

    QFile versions(QDir(BaseFolderPath()).filePath(QLatin1String(kVersionsFileName)));
    if (versions.open(QIODevice::ReadOnly)) {
        settings.firmwareVersion = ReadIniValue(versions.readAll(), QStringLiteral("Brevona"),
                                                QStringLiteral("ZelFirmware"));
    }
    return settings;
}

} // namespace zel
