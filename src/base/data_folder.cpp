/*
 * Looks for the shipped data on disk at each call and gives an empty string for a folder that is
 * not there.
 */
#include "base/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zel {

QString DataFolder() {
    // applicationDirPath() needs the application object; before it exists only the build tree is
    // tried. A program in /usr/bin gives /usr/share/zelpages.
    if (QCoreApplication::instance()) {
        const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                  QStringLiteral("/../share/zelpages"));
        if (QFileInfo(installed).isDir())
            return installed;
    }
    const QString built = QStringLiteral(ZEL_BUILD_DATA_DIR);
    return QFileInfo(built).isDir() ? built : QString();
}

QString StarterFolder() {
    const QString data = DataFolder();
    if (data.isEmpty())
        return {};
    const QString starter = data + QStringLiteral("/starter");
    return QFileInfo(starter).isDir() ? starter : QString();
}

} // namespace zel
