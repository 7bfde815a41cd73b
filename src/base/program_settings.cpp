#include "base/program_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace zel {

QString SettingsFilePath() {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty()) {
        folder = QDir::homePath() + QStringLiteral("/.config");
    }
    return QDir::cleanPath(folder + QStringLiteral("/ZelPages.cfg"));
}

QString BaseFolderPath() {
    return QDir::cleanPath(QDir::homePath() + QStringLiteral("/Documents/Brevona"));
}

QString PagesFolderPath() {
    return BaseFolderPath() + QStringLiteral("/Pages");
}

QString CreateWorkingFolders() {
    for (const QString& folder : {BaseFolderPath(), PagesFolderPath()}) {
        if (QFileInfo(folder).isDir()) {
            continue;
        }
        if (!QDir().mkpath(folder)) {
            return QStringLiteral("Unable to create directory \"%1\"").arg(folder);
        }
    }
    return QString();
}

QString DeviceFolderSetting(const QSettings& settings) {
    const QString folder = settings.value(QLatin1String(kDeviceFolderKey)).toString();
    return folder.isEmpty() ? QString::fromLatin1(kDefaultDeviceFolderPath) : folder;
}

} // namespace zel
