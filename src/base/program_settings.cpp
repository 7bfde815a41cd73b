/*
 * Works out where the settings file and the user's page folders lie, and makes those folders.
 * Paths are computed afresh on each call, and only CreateWorkingFolders writes to disk, so the
 * path functions may name a folder that does not exist yet.
 */
#include "base/program_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zel {

QString SettingsFilePath() {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Unset and empty count alike, as the XDG base directory rules ask.
    if (folder.isEmpty()) {
        folder = QDir::homePath() + QStringLiteral("/.config");
    }
    return QDir::cleanPath(folder + QStringLiteral("/ZelPages.cfg"));
}

QString BaseFolderPath() {
    // A folder an earlier version made stays in use, and nothing is moved out of it.
    const QString earlier =
        QDir::cleanPath(QDir::homePath() + QStringLiteral("/Documents/Brevona"));
    if (QFileInfo(earlier).isDir())
        return earlier;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath() + QStringLiteral("/Documents");
    return QDir::cleanPath(documents + QStringLiteral("/Brevona"));
}

QString PagesFolderPath() {
    return BaseFolderPath() + QStringLiteral("/Pages");
}

QString CreateWorkingFolders() {
    // The base folder comes first; a failure ends the loop, and the message names the folder that
    // could not be made.
    for (const QString& folder : {BaseFolderPath(), PagesFolderPath()}) {
        if (QFileInfo(folder).isDir()) {
            continue;
        }
        if (!QDir().mkpath(folder)) {
            return QCoreApplication::translate("zel::Files", "Unable to create directory \"%1\"")
                .arg(folder);
        }
    }
    return QString();
}

QString DeviceFolderSetting(const QSettings& settings) {
    const QString folder = settings.value(QLatin1String(kDeviceFolderKey)).toString();
    // A key that is missing and one saved empty both give the default.
    return folder.isEmpty() ? QString::fromLatin1(kDefaultDeviceFolderPath) : folder;
}

} // namespace zel
