#include "app/cli/upload_command.h"

#include "app/cli/cli_settings.h"
#include "app/cli/console.h"
#include "app/cli/page_input.h"
#include "render/field_renderer.h"

#include <QStringList>
#include <QTimer>
#include <atomic>
#include <csignal>

namespace zel {

namespace {

// How often a pending abort signal is handed to the session while it processes events.
constexpr int kAbortPollMs = 5;

// Set by SIGINT and SIGTERM. The handler also asks the running session to stop at once; that is
// safe in a signal handler because both the pointer and the session's flag are lock-free atomics.
volatile std::sig_atomic_t gAbortSignal = 0;
std::atomic<UploadSession*> gSession{nullptr};
static_assert(std::atomic<UploadSession*>::is_always_lock_free);
static_assert(std::atomic_bool::is_always_lock_free);

void OnAbortSignal(int) {
    gAbortSignal = 1;
    if (UploadSession* session = gSession.load()) {
        session->RequestAbort();
    }
}

// Turns SIGINT and SIGTERM into an abort request of `session` for its lifetime, then puts the
// previous handlers back.
class AbortSignals {
public:
    explicit AbortSignals(UploadSession& session) {
        gAbortSignal = 0;
        gSession = &session;
        struct sigaction action = {};
        action.sa_handler = OnAbortSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &mOldInt);
        sigaction(SIGTERM, &action, &mOldTerm);
    }
    ~AbortSignals() {
        sigaction(SIGINT, &mOldInt, nullptr);
        sigaction(SIGTERM, &mOldTerm, nullptr);
        gSession = nullptr;
    }
    AbortSignals(const AbortSignals&) = delete;
    AbortSignals& operator=(const AbortSignals&) = delete;

private:
    struct sigaction mOldInt = {};
    struct sigaction mOldTerm = {};
};

} // namespace

int RunUpload(const UploadOptions& options, Console& console) {
    QByteArray block;
    const QString problem = LoadPageBlock(options.input, block, MeasureFreeText);
    if (!problem.isEmpty()) {
        console.Error(problem);
        return 1;
    }

    const CliSettings settings = ReadCliSettings();
    UploadSession session;
    session.SetTimings(options.timings);
    session.SetDeviceFolder(settings.deviceFolder);
    session.SetFirmwareVersion(settings.firmwareVersion);
    if (options.port == QLatin1String("auto")) {
        session.SetChosenPort(QString::fromLatin1(kAutosearch));
    } else if (!options.port.isEmpty()) {
        session.SetChosenPort(options.port);
    } else {
        // As the designer's "Set COM" menu does: a saved port that is gone, or none, becomes
        // "Autosearch".
        session.SetChosenPort(settings.comPort);
        session.ListSerialPorts();
    }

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
    QObject::connect(&session, &UploadSession::ProgressChanged,
                     [&console](int value) { console.Progress(value, kProgressMaximum); });
    session.SelectPage(options.pageNumber - 1);

    const AbortSignals abortSignals(session);
    // The session forgets an abort request when a connection starts; a signal that came earlier
    // is handed over again whenever it processes events.
    QTimer abortPoll;
    abortPoll.setInterval(kAbortPollMs);
    QObject::connect(&abortPoll, &QTimer::timeout, [&session] {
        if (gAbortSignal != 0) {
            session.RequestAbort();
        }
    });
    abortPoll.start();

    const UploadOutcome outcome = session.Upload(block);
    abortPoll.stop();
    for (const QString& line : std::as_const(heldLines)) {
        console.Line(line);
    }
    console.Progress(0, kProgressMaximum);
    return outcome == UploadOutcome::Finished ? 0 : 1;
}

} // namespace zel
