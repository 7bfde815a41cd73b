// zelpage: the designer's pages from the command line.

#include "app/cli/cli_commands.h"
#include "app/cli/cli_start.h"
#include "app/cli/console.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Standard error carries zelpage's own error lines only; Qt's notices about the session (a
// missing runtime folder and the like) would break that, so only its critical messages pass.
void QtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "zelpage: %s\n", qPrintable(message));
    }
}

} // namespace

int main(int argc, char** argv) {
    // No application yet: each command starts what it needs (cli_start.h).
    qInstallMessageHandler(QtMessages);
    zel::KeepProgramName(argv[0]);
    QCoreApplication::setApplicationName(QStringLiteral("zelpage"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brevona"));
    zel::Console console = zel::Console::Standard();
    const int code = zel::RunZelPage(zel::ArgumentsOf(argc, argv), console);
    zel::EndApplication();
    return code;
}
