#include "app/cli/cli_start.h"

#include "render/field_renderer.h"

#include <QGuiApplication>
#include <memory>

namespace zel {

namespace {

int gArgc = 1;
char* gArgv[] = {nullptr, nullptr};
// Lives until main ends it: what it draws with is needed until the last output is written.
std::unique_ptr<QCoreApplication> gApplication;

} // namespace

void KeepProgramName(char* name) {
    gArgv[0] = name;
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void EndApplication() {
    gApplication.reset();
}

void StartGraphics() {
    // A plain application cannot become a graphical one: commands that measure or draw do so
    // before they start one.
    Q_ASSERT(!QCoreApplication::instance() || qobject_cast<QGuiApplication*>(qApp));
    if (QCoreApplication::instance())
        return;
    // zelpage never shows a window: it must run the same on a machine without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    gApplication = std::make_unique<QGuiApplication>(gArgc, gArgv);
}

void StartCore() {
    if (!QCoreApplication::instance())
        gApplication = std::make_unique<QCoreApplication>(gArgc, gArgv);
}

QSize MeasureStartingGraphics(int textSize, const QByteArray& text) {
    StartGraphics();
    return MeasureFreeText(textSize, text);
}

} // namespace zel
