/*
 * Turns an exception into the wording of the error box, taking the class name from the run-time
 * type. A plain file problem is wrapped in a FileError first, so it reads just like a raised one.
 */
#include "designer/handler_guard.h"

#include "designer/file_error.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace zel {

namespace {

// The class name of an error without its namespaces: "FileError", "bad_alloc".
QString ClassNameOf(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    // The demangled name is a malloc'd buffer owned here; QString copies it before the free.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    const qsizetype scope = name.lastIndexOf(QStringLiteral("::"));
    // "zel::FileError" has its last "::" at 3, so the name from 5 on is kept: "FileError".
    return scope < 0 ? name : name.mid(scope + 2);
}

} // namespace

QString ErrorBoxText(const std::exception& error) {
    return QCoreApplication::translate("zel::GuardedHandlers", "%1 error raised, with message : %2")
        .arg(ClassNameOf(error), QString::fromUtf8(error.what()));
}

void ShowFileError(Dialogs& dialogs, QWidget* parent, const QString& message) {
    dialogs.ShowError(parent, ErrorBoxText(FileError(message)));
}

} // namespace zel
