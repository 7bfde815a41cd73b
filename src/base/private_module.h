#pragma once

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

namespace zel {

// The program's own shared modules (printing) are loaded on first use, so that their Qt
// libraries are not mapped at start. They live in the program's private library folder
// beside the installed programs, or in the build tree for a program run where it was built.
QStringList PrivateModuleFolders();
// Replaces the folders above for the rest of the run (empty: back to them). The tests use it to
// show a missing or broken module.
void SetPrivateModuleFolders(const QStringList& folders);

// The entry point `symbol` of the module `name` (a file name such as "libzelpages_print.so"),
// looked for in folders in order. On failure returns null and sets *problem to a message that
// says which module and why. A module once loaded stays loaded until the program ends.
QFunctionPointer PrivateModuleEntry(const QString& name, const char* symbol, QString* problem);

// The path of the helper program `name` (such as "zelpages-fetch"), which lives beside the
// modules and is looked for as they are. Empty when it is not there, with *problem saying where
// it was looked for.
QString PrivateProgramPath(const QString& name, QString* problem);

} // namespace zel
