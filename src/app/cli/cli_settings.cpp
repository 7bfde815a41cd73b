#include "app/cli/cli_settings.h"

#include "model/program_settings.h"
#include "update/versions_file.h"
#include "update/versions_url.h"

#include <QDir>
#include <QSettings>

namespace zel {

CliSettings ReadCliSettings() {
    CliSettings settings;
    const QSettings file(SettingsFilePath(), QSettings::IniFormat);
    settings.comPort = file.value(QLatin1String(kComPortKey)).toString();
    settings.deviceFolder = DeviceFolderSetting(file);

    settings.firmwareVersion =
        ReadVersionsCopy(QDir(BaseFolderPath()).filePath(QLatin1String(kVersionsFileName)))
            .firmware;
    return settings;
}

} // namespace zel
