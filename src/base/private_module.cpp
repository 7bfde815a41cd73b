#include "base/private_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace zel {

namespace {

QStringList& FoldersSet() {
    static QStringList folders;
    return folders;
}

// The first of the folders that holds a file `name`, as its path; empty if none does.
QString FindPrivateFile(const QString& name, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder).filePath(name));
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}

} // namespace

void SetPrivateModuleFolders(const QStringList& folders) {
    FoldersSet() = folders;
}

QStringList PrivateModuleFolders() {
    if (!FoldersSet().isEmpty())
        return FoldersSet();
    const QString programFolder = QCoreApplication::instance()
                                      ? QCoreApplication::applicationDirPath()
                                      : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    QStringList folders{QDir::cleanPath(
        QDir(programFolder).absoluteFilePath(QStringLiteral(ZEL_MODULE_INSTALL_DIR)))};
    // The build tree's folder serves only the build tree's own programs (tests, benchmarks, the
    // programs before they are installed): an installed program loads no code from outside its
    // own installation.
    const QString buildTree = QDir(QStringLiteral(ZEL_BUILD_TREE)).canonicalPath();
    const QString program = QDir(programFolder).canonicalPath();
    if (!buildTree.isEmpty() && program.startsWith(buildTree + QLatin1Char('/')))
        folders << QStringLiteral(ZEL_MODULE_BUILD_DIR);
    return folders;
}

QString PrivateProgramPath(const QString& name, QString* problem) {
    const QStringList folders = PrivateModuleFolders();
    const QString path = FindPrivateFile(name, folders);
    if (path.isEmpty())
        *problem =
            QCoreApplication::translate("zel::PrivateModule", "The program %1 was not found in %2")
                .arg(name, folders.join(QStringLiteral(", ")));
    return path;
}

QFunctionPointer PrivateModuleEntry(const QString& name, const char* symbol, QString* problem) {
    const QStringList folders = PrivateModuleFolders();
    const QString path = FindPrivateFile(name, folders);
    if (path.isEmpty()) {
        *problem =
            QCoreApplication::translate("zel::PrivateModule", "The module %1 was not found in %2")
                .arg(name, folders.join(QStringLiteral(", ")));
        return nullptr;
    }
    // Never unloaded, not even by Qt's clean-up at exit: objects it made, and what the libraries
    // under it keep, may outlive any one caller.
    QLibrary library(path);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const QFunctionPointer entry = library.resolve(symbol);
    if (!entry)
        *problem = QCoreApplication::translate("zel::PrivateModule",
                                               "The module %1 could not be loaded: %2")
                       .arg(path, library.errorString());
    return entry;
}

} // namespace zel
