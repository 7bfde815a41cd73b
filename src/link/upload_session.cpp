/*
 * Carries page blocks to the instrument over one connection and reports progress through signals.
 * Upload and UploadSet prepare a report and hand it to Transfer, which runs StartConnection,
 * WritePage for page after page, then StopConnection. With Autosearch, StartConnection first runs
 * DeviceDiscovery, which closes the port again, so the device found is opened and identified a
 * second time. The port's waits, the search and the page write share one abort flag, which
 * StopConnection clears.
 */
#include "link/upload_session.h"

#include "base/shown_input.h"
#include "link/destination_pages.h"
#include "link/instrument_identity.h"
#include "link/port_discovery.h"
#include "link/qt_serial_port.h"
#include "link/sentence.h"
#include "model/messages.h"
#include "model/page_image.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

namespace zel {

namespace {

// Slice of the settle pause between looks at the abort request.
constexpr int kSettleSliceMs = 10;

// Text the instrument sent, as a log line may show it: no control characters, not too long.
QString Text(const QByteArray& bytes) {
    return ShownInput(bytes);
}

QString Numbers(const QList<int>& numbers) {
    if (numbers.isEmpty())
        return UploadSession::tr("none");
    QStringList texts;
    for (int number : numbers)
        texts.append(QString::number(number));
    return texts.join(QStringLiteral(", "));
}

// The last line of a set upload: "Pages written: 1, 4. Failed: 5. Not tried: 9."
QString ReportLine(const UploadReport& report) {
    QString line = UploadSession::tr("Pages written: %1.").arg(Numbers(report.written));
    // 0 can mean "none" because destination pages start at 1. After an abort that came before a
    // page sent anything it is still 0, and that page is listed as not tried.
    if (report.failed != 0) {
        line += (report.outcome == UploadOutcome::Aborted ? UploadSession::tr(" Aborted: %1.")
                                                          : UploadSession::tr(" Failed: %1."))
                    .arg(report.failed);
    }
    if (!report.notTried.isEmpty())
        line += UploadSession::tr(" Not tried: %1.").arg(Numbers(report.notTried));
    return line;
}

// Any result besides the two named ones, port error numbers included, counts as Failed.
UploadOutcome OutcomeOf(int result) {
    return result == ResultAborted ? UploadOutcome::Aborted
           : result == ResultOk    ? UploadOutcome::Finished
                                   : UploadOutcome::Failed;
}

QString OutcomeLine(int result) {
    return result == ResultAborted ? UploadSession::tr("Operation aborted...")
           : result == ResultOk    ? UploadSession::tr("Page upload finished.")
                                   : UploadSession::tr("Failed to write device...");
}

} // namespace

UploadSession::UploadSession(std::unique_ptr<SerialPort> port, QObject* parent)
    : QObject(parent), mPort(port ? std::move(port) : std::make_unique<QtSerialPort>()) {
    // Counts the characters of each send call whether or not they went out. Transfer relies on
    // this to tell a page that was begun from one that was not.
    mPort->SetWriteHandler([this](const QByteArray& text) {
        mWriteCount += static_cast<int>(text.size());
        emit ProgressChanged(mWriteCount);
    });
    mPort->SetStopRequest(&mAbortRequested);
}

UploadSession::~UploadSession() {
    // The handler captures this and the stop request points at a member. mAbortRequested is
    // declared after mPort and so is destroyed before it; both links are cut while the session is
    // still whole.
    mPort->SetWriteHandler(nullptr);
    mPort->SetStopRequest(nullptr);
    mPort->Close();
}

void UploadSession::SetSettings(const LinkSettings& settings) {
    mSettings = settings;
    mNewestFirmware = settings.newestFirmware.toUtf8();
}

void UploadSession::SetConnectionActive(bool active) {
    emit ConnectionActiveChanged(active);
}

ReplyWait UploadSession::Wait() const {
    return {mSettings.timings.replyTimeoutMs, mSettings.timings.replyLimitMs};
}

// Adds advice for the two failures the user can cure. The others stay silent here, since both
// callers have already logged a general line.
void UploadSession::LogRefusal(const Refusal& refusal) {
    switch (refusal.failure) {
    case OpenFailure::PermissionDenied:
        Log(tr("The system refused access to %1 (permission denied). On Linux, add your user to "
               "the dialout group (sudo usermod -a -G dialout $USER), then log out and in again.")
                .arg(refusal.path));
        break;
    case OpenFailure::Busy:
        Log(tr("The device %1 is busy: another program is using it. Close that program and try "
               "again.")
                .arg(refusal.path));
        break;
    default:
        break;
    }
}

std::optional<Identification> UploadSession::Identify() {
    return IdentifyInstrument(*mPort, Wait());
}

// Sleeps in slices, looking at the abort flag before the time left: with settleMs at 25 the sleeps
// are about 10, 10 and 5 ms. An abort during the last slice therefore still gives false.
bool UploadSession::Settle() {
    QElapsedTimer clock;
    clock.start();
    while (!mAbortRequested) {
        const qint64 left = mSettings.timings.settleMs - clock.elapsed();
        if (left <= 0)
            return true;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, kSettleSliceMs)));
    }
    return false;
}

// Tries the devices in list order. One that gives no identification is passed over, but one that
// answers with an unknown model ends the search.
bool UploadSession::DeviceDiscovery() {
    Log(tr("Device discovery..."));
    const QStringList devices = FindSerialDevices(mSettings.deviceFolder);
    mSettings.chosenPort = ChoosePort(mSettings.chosenPort, devices);
    emit PortListChanged(devices, mSettings.chosenPort);
    emit AbortShown(true);

    bool found = false;
    bool cancelled = false;
    QList<Refusal> refusals;
    for (const QString& path : devices) {
        if (mAbortRequested) {
            cancelled = true;
            break;
        }
        emit ProgressTextChanged(tr("Connection search: %1").arg(path));
        mPort->Open(path);
        // Kept now because refusals are logged only after the loop, when the port may have gone on
        // to other devices.
        const OpenFailure failure = mPort->LastOpenFailure();
        const bool settled = Settle();
        // Purging after the pause drops what the device sent on being opened, so it is not taken
        // for the identification reply.
        mPort->Purge();
        mPort->Drain();
        if (mPort->IsOpen() && settled) {
            const std::optional<Identification> identification = Identify();
            if (!identification) {
                // A wait the abort ended says nothing about the device.
                if (!mAbortRequested)
                    Log(tr("Communication error on %1").arg(path));
            } else if (IsKnownModel(identification->model)) {
                Log(tr("Device found connected to %1").arg(path));
                mSettings.chosenPort = path;
                emit PortChosen(path);
                found = true;
            } else {
                Log(tr("Device connected but the response is not understood."));
                // The break skips the Close at the end of the loop body, so the port is closed
                // here.
                mPort->Close();
                break;
            }
        } else if (failure == OpenFailure::PermissionDenied || failure == OpenFailure::Busy) {
            refusals.append({path, failure});
        }
        mPort->Close();
        emit ProgressTextChanged(QString());
        if (found)
            break;
    }
    // An abort during the last device's settle pause or identification ends the search too.
    if (cancelled || (!found && mAbortRequested && !devices.isEmpty()))
        Log(tr("Device discovery cancelled."));
    // A cancelled search comes through here too and logs both lines.
    if (!found) {
        Log(tr("Device not found. Please verify the connection cable."));
        for (const Refusal& refusal : std::as_const(refusals))
            LogRefusal(refusal);
    }
    emit ProgressTextChanged(QString());
    emit AbortShown(false);
    return found;
}

void UploadSession::ClosePortIfOpen() {
    if (mPort->IsOpen())
        mPort->Close();
}

void UploadSession::OpenSelectedPort() {
    ClosePortIfOpen();
    mPort->Open(mSettings.chosenPort);
    Log(tr("Try to connect to port %1").arg(mSettings.chosenPort));
    mPort->Purge();
    mPort->Drain();
    // An error left by opening, purging or draining is forgotten; StartConnection judges the
    // opening by IsOpen alone.
    mPort->SetLastError(0);
}

bool UploadSession::StartConnection(const QString& selectionLine, UploadReport& report) {
    emit LogCleared();
    Log(SelectedPortLine(mSettings.chosenPort));
    Log(selectionLine);
    emit AbortShown(true);
    // Each connection starts its bar at 0. An abort requested before the start is kept: it
    // stops this connection.
    mWriteCount = 0;
    emit ProgressChanged(0);
    SetConnectionActive(true);

    const auto fail = [this, &report] {
        // The flag must be read before StopConnection, which clears it; the other way round an
        // abort would be reported as NotConnected.
        report.outcome = mAbortRequested ? UploadOutcome::Aborted : UploadOutcome::NotConnected;
        StopConnection();
        return false;
    };
    // A successful search replaces "Autosearch" in mSettings.chosenPort with the device path,
    // which OpenSelectedPort then opens. Later uploads go straight to that path until SetSettings
    // changes it.
    if (mSettings.chosenPort == QLatin1String(kAutosearch) && !DeviceDiscovery())
        return fail();

    OpenSelectedPort();
    if (!mPort->IsOpen()) {
        const OpenFailure failure = mPort->LastOpenFailure();
        Log(tr("Not connected..."));
        Log(tr("Please verify the connection cable and set instrument to ZelTools mode."));
        LogRefusal({mSettings.chosenPort, failure});
        return fail();
    }
    // DeviceDiscovery hides the label when it ends, so it is shown again for the identification
    // and the write.
    emit AbortShown(true);
    Log(tr("Connected on %1").arg(mSettings.chosenPort));

    const std::optional<Identification> identification = Identify();
    if (!identification) {
        Log(mAbortRequested ? OutcomeLine(ResultAborted) : tr("Unable to connect to device..."));
        return fail();
    }
    if (!IsKnownModel(identification->model)) {
        Log(tr("Device connected but the response is not understood."));
        return fail();
    }
    mPort->Drain();
    Log(tr("Model found: %1 Serial number: %2 Version: %3")
            .arg(Text(identification->model), Text(identification->serialNumber),
                 Text(identification->version)));
    if (NewerFirmwareAvailable(identification->version, mNewestFirmware)) {
        Log(tr("NEW BREVONA ZEL FIRMWARE AVAILABLE. Please visit Brevona web site."));
        emit FirmwareNoticeShown();
    }
    Log(tr("PLEASE WAIT. Do not disconnect the device."));
    return true;
}

// The common end of failed and completed connections. The port is closed before
// ConnectionActiveChanged(false) announces it, and clearing the abort flag keeps an old request
// from stopping the next upload.
void UploadSession::StopConnection() {
    ClosePortIfOpen();
    emit ProgressTextChanged(QString());
    emit ProgressChanged(0);
    emit AbortShown(false);
    mAbortRequested = false;
    SetConnectionActive(false);
}

// StreamToHex doubles the length, so a 4112-byte block becomes 8224 hex digits. QBuffer reads from
// bytes without owning it, so bytes is declared first and outlives the stream.
int UploadSession::WritePage(quint8 pageId, const QByteArray& block) {
    QByteArray bytes = block;
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    const QByteArray hex = StreamToHex(stream);
    return WriteMemory(*mPort, kPageMemoryType, pageId, kPageStartAddress, hex, mAbortRequested,
                       Wait());
}

UploadReport UploadSession::Upload(const PageWrite& page) {
    UploadReport report;
    // StartConnection clears the log and writes this line again, so this one matters when the
    // upload ends before a connection is begun.
    Log(SelectedPortLine(mSettings.chosenPort));
    if (!IsDestinationPage(page.number)) {
        report.outcome = UploadOutcome::NoPageChosen;
        return report;
    }
    Log(SelectedPageLine(page.number));
    // Transfer takes pages off the front of notTried as it deals with them, so the list must match
    // the pages in number and order.
    report.notTried.append(page.number);
    emit ProgressRangeChanged(kProgressMaximum);
    return Transfer({page}, SelectedPageLine(page.number), report, false);
}

UploadReport UploadSession::UploadSet(QList<PageWrite> pages) {
    UploadReport report;
    Log(SelectedPortLine(mSettings.chosenPort));
    if (pages.isEmpty()) {
        report.outcome = UploadOutcome::NoPageChosen;
        return report;
    }
    // Sorting puts equal numbers side by side, so the check below compares only neighbours: 4, 1,
    // 4 becomes 1, 4, 4 and the second 4 is reported. Being stable, it names the one given later.
    std::stable_sort(pages.begin(), pages.end(),
                     [](const PageWrite& a, const PageWrite& b) { return a.number < b.number; });
    for (const PageWrite& page : std::as_const(pages))
        report.notTried.append(page.number);

    // Every page is checked before the port is touched: a set is written whole or not begun.
    bool refused = false;
    // The loop runs on after a fault so that one attempt names each faulty page, with one line per
    // page for the first check it fails.
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const PageWrite& page = pages[i];
        if (!IsDestinationPage(page.number)) {
            Log(tr("No destination page %1 for %2. Nothing was sent.")
                    .arg(page.number)
                    .arg(page.name));
            refused = true;
        } else if (i > 0 && pages[i - 1].number == page.number) {
            Log(tr("%1 is given twice (%2). Nothing was sent.")
                    .arg(DestinationCaption(page.number), page.name));
            refused = true;
        } else if (!CheckPageFile(page.block)) {
            Log(MessageText(kCorruptedPageFileMessage) +
                tr(": %1 (%2). Nothing was sent.").arg(page.name, DestinationCaption(page.number)));
            refused = true;
        }
    }
    if (refused) {
        report.outcome = UploadOutcome::Refused;
        // notTried still holds the whole set here, so pages 1 and 4 give "Pages written: none. Not
        // tried: 1, 4."
        Log(ReportLine(report));
        return report;
    }

    // Three pages give a range of 3 * 9313 = 27939.
    emit ProgressRangeChanged(SetProgressMaximum(static_cast<int>(pages.size())));
    return Transfer(pages, tr("Selected page set: pages %1").arg(Numbers(report.notTried)), report,
                    true);
}

// Expects page numbers that passed IsDestinationPage, as both callers ensure. Once StartConnection
// succeeds, each way out must pass StopConnection, or the port stays open.
UploadReport UploadSession::Transfer(const QList<PageWrite>& pages, const QString& selectionLine,
                                     UploadReport report, bool namePages) {
    if (!StartConnection(selectionLine, report)) {
        if (namePages)
            Log(ReportLine(report));
        return report;
    }

    // Characters sent while identifying were counted as well. Only the count is reset; the bar
    // follows at the next send.
    mWriteCount = 0;
    Log(QStringLiteral(" "));
    emit ProgressTextChanged(tr("Writing..."));
    int result = ResultOk;
    for (const PageWrite& page : pages) {
        if (namePages)
            Log(tr("Writing page: %1 (%2)")
                    .arg(DestinationCaption(page.number), ShownInput(page.name)));
        // If an abort comes before page 4 sends anything, the count equals before: failed stays 0
        // and 4 stays in notTried. Once a chunk was sent, the count is higher and 4 is reported as
        // the page stopped in.
        const int before = mWriteCount;
        // Pages count from 1 and the table from 0, so page 1 uses entry 0.
        result = WritePage(DestinationPages[page.number - 1].pageId, page.block);
        if (result != ResultOk) {
            // An abort seen before the page's first chunk leaves that page untried.
            if (mWriteCount != before || result != ResultAborted) {
                report.failed = page.number;
                report.notTried.removeFirst();
            }
            break;
        }
        report.written.append(page.number);
        report.notTried.removeFirst();
    }
    // The result decides, not the abort flag: a request arriving after the last page was written
    // still gives Finished, and StopConnection then drops it.
    report.outcome = OutcomeOf(result);
    Log(OutcomeLine(result));
    if (namePages)
        Log(ReportLine(report));
    StopConnection();
    return report;
}

} // namespace zel
