/*
 * Builds the paths as plain text from the home folder and the environment; the disk is touched
 * only when CreateWorkingFolders is called.
 */
#include "designer/working_folders.h"

#include <QDir>
#include <QFileInfo>

namespace zel {

QString SettingsFilePath() {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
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
        // A plain file of that name is no folder, so it falls through to mkpath, whose failure
        // gives the message.
        if (QFileInfo(folder).isDir())
            continue;
        if (!QDir().mkpath(folder))
            return QStringLiteral("Unable to create directory \"%1\"").arg(folder);
    }
    return QString();
}

} // namespace zel
