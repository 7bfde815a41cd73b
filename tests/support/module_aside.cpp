/*
 * Redirects the program's module lookup for an object's lifetime and then empties the folder list,
 * without restoring an earlier one, so instances must not overlap.
 */
#include "module_aside.h"

#include "base/private_module.h"

#include <QDir>
#include <QFile>

namespace zel::test {

ModuleAside::ModuleAside(const QString& folder, const QString& name, bool broken) {
    QDir().mkpath(folder);
    if (broken) {
        QFile junk(QDir(folder).filePath(name));
        if (junk.open(QIODevice::WriteOnly))
            junk.write("not a module");
    }
    SetPrivateModuleFolders({folder});
}

ModuleAside::~ModuleAside() {
    SetPrivateModuleFolders({});
}

} // namespace zel::test
