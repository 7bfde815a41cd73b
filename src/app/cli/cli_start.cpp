#include "app/cli/cli_start.h"

#include "app/cli/cli_commands.h"
#include "base/private_module.h"
#include "base/shown_input.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace zel {

namespace {

int gArgc = 1;
char* gArgv[] = {nullptr, nullptr};
// Lives until main ends it: what it draws with is needed until the last output is written.
std::unique_ptr<QCoreApplication> gApplication;
const DrawingEntries* gDrawing = nullptr;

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

QString StartGraphics() {
    // A plain application cannot become a graphical one: commands that measure or draw do so
    // before they start one.
    Q_ASSERT(!QCoreApplication::instance() || qApp->inherits("QGuiApplication"));
    if (!gDrawing) {
        QString problem;
        const auto entries = reinterpret_cast<DrawingEntriesFunction>(
            PrivateModuleEntry(QLatin1String(kDrawingModuleName), kDrawingEntriesEntry, &problem));
        if (!entries)
            return problem;
        gDrawing = entries();
    }
    if (QCoreApplication::instance())
        return {};
    // zelpage never shows a window: it must run the same on a machine without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    gApplication.reset(gDrawing->startGraphics(gArgc, gArgv));
    return {};
}

const DrawingEntries& Drawing() {
    Q_ASSERT(gDrawing);
    return *gDrawing;
}

void StartCore() {
    if (!QCoreApplication::instance())
        gApplication = std::make_unique<QCoreApplication>(gArgc, gArgv);
}

QSize MeasureStartingGraphics(int textSize, const QByteArray& text) {
    const QString problem = StartGraphics();
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "zelpage: %s\n", ShownInput(problem, -1).toUtf8().constData());
        std::exit(kExitFailure);
    }
    return gDrawing->measureFreeText(textSize, text);
}

} // namespace zel
