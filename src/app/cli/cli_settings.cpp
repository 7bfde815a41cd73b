/*
 * Gathers the saved port, the device folder and the kept firmware version into one value.
 */
#include "app/cli/cli_settings.h"

#include "app/cli/console.h"
#include "base/program_settings.h"
#include "base/settings_file.h"
#include "update/versions_file.h"
#include "update/versions_url.h"

#include <QDir>
#include <QSettings>

namespace zel {

CliSettings ReadCliSettings(Console& console) {
    CliSettings settings;
    SettingsFile file(SettingsFilePath(), SettingsFile::Access::ReadOnly);
    // A warning does not end the reading: the lookups below still run.
    if (!file.Warning().isEmpty())
        console.Error(file.Warning());
    // A missing key yields an invalid QVariant, whose toString is empty.
    settings.comPort = file.Values().value(QLatin1String(kComPortKey)).toString();
    settings.deviceFolder = DeviceFolderSetting(file.Values());

    settings.firmwareVersion =
        ReadVersionsCopy(QDir(BaseFolderPath()).filePath(QLatin1String(kVersionsFileName)))
            .firmware;
    return settings;
}

} // namespace zel
