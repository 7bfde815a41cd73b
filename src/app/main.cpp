// The designer's entry point: the application and its one window.

#include "app/designer_command_line.h"
#include "app/first_frame_probe.h"
#include "designer/main_window.h"
#include "designer/window_language.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// SIGTERM, SIGINT and SIGHUP end the designer through its event loop, as its last window would:
// the window goes, the settings are written whole (or not at all) and the temporary copy they
// were kept in is removed. A page with unsaved changes is not saved. The handler only writes the
// signal's number to a pipe, which the event loop reads.
int gSignalPipe[2] = {-1, -1};
constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

void OnEndSignal(int signal) {
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &number, 1);
}

// Returns the notifier that ends the event loop on one of the signals; `ended` is then the
// signal's number. Null when the pipe cannot be made: the signals then end the program at once.
QSocketNotifier* EndOnSignals(int& ended) {
    if (::pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return nullptr;
    auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [&ended] {
        char number = 0;
        if (::read(gSignalPipe[0], &number, 1) == 1 && ended == 0) {
            ended = number;
            QApplication::exit(128 + number);
        }
    });
    struct sigaction action = {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndSignals) {
        // A signal ignored by whoever started the designer (nohup, a background job) stays so.
        struct sigaction old = {};
        sigaction(signal, nullptr, &old);
        if (old.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
    return notifier;
}

// Prints `text` on standard output or standard error, as the terminal's encoding wants it.
void Print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version answer before the application is made: they need no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const zel::DesignerCommandLine early = zel::ParseDesignerCommandLine(arguments);
        early.outcome == zel::DesignerCommandLine::Outcome::Print) {
        Print(stdout, early.text);
        return 0;
    }
    QApplication app(argc, argv);
    // Qt has taken its own options (-style, -platform, ...) out of the arguments by now.
    const zel::DesignerCommandLine line =
        zel::ParseDesignerCommandLine(QApplication::arguments().mid(1));
    if (line.outcome != zel::DesignerCommandLine::Outcome::Run) {
        const bool usage = line.outcome == zel::DesignerCommandLine::Outcome::Usage;
        Print(usage ? stderr : stdout, line.text);
        return usage ? zel::kDesignerExitUsage : 0;
    }
    QApplication::setApplicationName(QStringLiteral("ZelPages"));
    QApplication::setOrganizationName(QStringLiteral("Brevona"));
    // Lets a Wayland desktop match the window to its menu entry and icon (X11 uses the class).
    QGuiApplication::setDesktopFileName(QStringLiteral(ZEL_APP_ID));
    zel::WindowLanguage language;
    language.Install();
    int ended = 0;
    const std::unique_ptr<QSocketNotifier> endSignals(EndOnSignals(ended));
    int code = 0;
    {
        zel::MainWindow window;
        // The desktop may hand over several files: the window holds one document.
        if (!line.files.isEmpty())
            window.OpenWhenShown(line.files.first());
        window.show();
        zel::ArmFirstFrameProbe(window);

        // Without a display ./run shows the window on a virtual one and keeps a picture of it;
        // the picture is taken once the window has been shown and painted.
        const QString shot = qEnvironmentVariable("ZEL_SCREENSHOT");
        if (!shot.isEmpty()) {
            QTimer::singleShot(800, &window, [&] {
                const bool saved = window.grab().save(shot, "PNG");
                QApplication::exit(saved ? 0 : 1);
            });
        }
        code = QApplication::exec();
    }
    if (ended != 0) {
        // Whoever sent the signal learns that it ended the program.
        std::signal(ended, SIG_DFL);
        std::raise(ended);
    }
    return code;
}
