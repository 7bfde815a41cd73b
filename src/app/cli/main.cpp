// zelpage: the designer's pages from the command line.

#include "app/cli/cli_commands.h"
#include "app/cli/console.h"

#include <QGuiApplication>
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
    // Fonts and pictures need a GUI application, but zelpage never shows a window: it must run
    // the same on a machine without a display.
    qInstallMessageHandler(QtMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("zelpage"));
    QGuiApplication::setOrganizationName(QStringLiteral("Brevona"));
    zel::Console console = zel::Console::Standard();
    return zel::RunZelPage(QGuiApplication::arguments().mid(1), console);
}
