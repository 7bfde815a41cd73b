#include "app/cli/upload_command.h"

#include "app/cli/cli_commands.h"
#include "app/cli/cli_files.h"
#include "app/cli/cli_settings.h"
#include "app/cli/cli_start.h"
#include "app/cli/console.h"
#include "link/port_discovery.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_set.h"

#include <QFileInfo>
#include <QStringList>
#include <array>
#include <atomic>
#include <csignal>
#include <optional>

namespace zel {

namespace {

// Set by SIGINT, SIGTERM and SIGHUP: the handler asks the running session to stop. That is safe
// in a signal handler because both the pointer and the session's flag are lock-free atomics.
std::atomic<UploadSession*> gSession{nullptr};
static_assert(std::atomic<UploadSession*>::is_always_lock_free);
static_assert(std::atomic_bool::is_always_lock_free);

void OnAbortSignal(int) {
    if (UploadSession* session = gSession.load()) {
        session->RequestAbort();
    }
}

// Gives the signals `numbers` the handler `handler` for its lifetime, then puts the previous ones
// back.
template <std::size_t count> class SignalHandlers {
public:
    SignalHandlers(const std::array<int, count>& numbers, void (*handler)(int))
        : mSignals(numbers) {
        struct sigaction action = {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < count; ++i) {
            sigaction(mSignals[i], &action, &mOld[i]);
        }
    }
    ~SignalHandlers() {
        for (std::size_t i = 0; i < count; ++i) {
            sigaction(mSignals[i], &mOld[i], nullptr);
        }
    }
    SignalHandlers(const SignalHandlers&) = delete;
    SignalHandlers& operator=(const SignalHandlers&) = delete;

private:
    std::array<int, count> mSignals;
    std::array<struct sigaction, count> mOld = {};
};

// Turns SIGINT, SIGTERM and SIGHUP (a closed terminal) into an abort request of `session` for
// its lifetime: the chunk on the line goes out, the summary is written and the exit status
// tells.
class AbortSignals {
public:
    explicit AbortSignals(UploadSession& session) {
        gSession = &session;
        mHandlers.emplace(std::array{SIGINT, SIGTERM, SIGHUP}, OnAbortSignal);
    }
    ~AbortSignals() {
        mHandlers.reset();
        gSession = nullptr;
    }
    AbortSignals(const AbortSignals&) = delete;
    AbortSignals& operator=(const AbortSignals&) = delete;

private:
    std::optional<SignalHandlers<3>> mHandlers;
};

} // namespace

int RunUpload(const UploadOptions& options, Console& console) {
    // Output that a closed pipe no longer takes is dropped; the upload goes on to its end.
    const SignalHandlers<1> keepWriting({SIGPIPE}, SIG_IGN);
    const bool asSet = !options.setFile.isEmpty() || options.pages.size() > 1;
    // Every page is read and checked before the instrument is touched.
    QList<PageWrite> pages;
    if (!options.setFile.isEmpty()) {
        PageSet set;
        const QString problem = ReadInputSet(options.setFile, set, console);
        if (!problem.isEmpty()) {
            console.Error(problem);
            return kExitFailure;
        }
        for (int number : set.AssignedPages()) {
            Page page;
            page.SetElements(set.Elements(number));
            pages.append({number, QFileInfo(set.Source(number)).fileName(), EncodePage(page)});
        }
        if (pages.isEmpty()) {
            console.Error(InputName(options.setFile) + QStringLiteral(": the set assigns no page"));
            return kExitFailure;
        }
    }
    for (const UploadInput& input : options.pages) {
        PageWrite page{input.pageNumber, QFileInfo(InputName(input.input)).fileName(), {}};
        const QString problem = LoadInputBlock(input.input, page.block, console);
        if (!problem.isEmpty()) {
            console.Error(problem);
            return kExitFailure;
        }
        pages.append(page);
    }

    const CliSettings settings = ReadCliSettings(console);
    LinkSettings link;
    link.timings = options.timings;
    link.deviceFolder = settings.deviceFolder;
    link.newestFirmware = settings.firmwareVersion;
    if (options.port == QLatin1String("auto"))
        link.chosenPort = QString::fromLatin1(kAutosearch);
    else if (!options.port.isEmpty())
        link.chosenPort = options.port;
    else // the port the designer's "Set COM" menu would mark
        link.chosenPort = ChoosePort(settings.comPort, FindSerialDevices(settings.deviceFolder));
    // The serial port's notices need an application's event machinery.
    StartCore();
    UploadSession session;
    session.SetSettings(link);

    // The designer's log pane is emptied when the connection starts; lines before that are
    // held back so that standard output shows what the pane shows.
    QStringList heldLines;
    bool paneCleared = false;
    QObject::connect(&session, &UploadSession::LogAppended, [&](const QString& line) {
        if (paneCleared) {
            console.Line(line);
        } else {
            heldLines.append(line);
        }
    });
    QObject::connect(&session, &UploadSession::LogCleared, [&] {
        heldLines.clear();
        paneCleared = true;
    });
    int progressMaximum = kProgressMaximum;
    QObject::connect(&session, &UploadSession::ProgressRangeChanged,
                     [&progressMaximum](int maximum) { progressMaximum = maximum; });
    QObject::connect(&session, &UploadSession::ProgressChanged,
                     [&](int value) { console.Progress(value, progressMaximum); });

    bool finished = false;
    {
        // A signal that comes before the connection starts is kept and stops it.
        const AbortSignals abortSignals(session);
        const UploadReport report = asSet ? session.UploadSet(pages) : session.Upload(pages[0]);
        finished = report.outcome == UploadOutcome::Finished;
    }
    for (const QString& line : std::as_const(heldLines)) {
        console.Line(line);
    }
    console.Progress(0, progressMaximum);
    return finished ? kExitOk : kExitFailure;
}

} // namespace zel
