#include "link/upload_session.h"

#include "link/commands.h"
#include "link/destination_pages.h"
#include "link/instrument_identity.h"
#include "link/port_discovery.h"
#include "link/qt_serial_port.h"
#include "link/sentence.h"
#include "model/messages.h"
#include "model/page_image.h"
#include "model/shown_input.h"

#include <QBuffer>
#include <QThread>
#include <algorithm>

namespace zel {

namespace {

// Text the instrument sent, as a log line may show it: no control characters, not too long.
QString Text(const QByteArray& bytes) {
    return ShownInput(bytes);
}

QString Caption(int number) {
    return QString::fromLatin1(DestinationPages[number - 1].caption);
}

QString Numbers(const QList<int>& numbers) {
    if (numbers.isEmpty())
        return QStringLiteral("none");
    QStringList texts;
    for (int number : numbers)
        texts.append(QString::number(number));
    return texts.join(QStringLiteral(", "));
}

// The last line of a set upload: "Pages written: 1, 4. Failed: 5. Not tried: 9."
QString ReportLine(const UploadReport& report) {
    QString line = QStringLiteral("Pages written: ") + Numbers(report.written) + '.';
    if (report.failed != 0) {
        line += (report.outcome == UploadOutcome::Aborted ? QStringLiteral(" Aborted: ")
                                                          : QStringLiteral(" Failed: ")) +
                QString::number(report.failed) + '.';
    }
    if (!report.notTried.isEmpty())
        line += QStringLiteral(" Not tried: ") + Numbers(report.notTried) + '.';
    return line;
}

} // namespace

UploadSession::UploadSession(std::unique_ptr<SerialPort> port, QObject* parent)
    : QObject(parent), mPort(port ? std::move(port) : std::make_unique<QtSerialPort>()),
      mDeviceFolder(QString::fromLatin1(kDefaultDeviceFolder)) {
    mPort->SetStatusHandler([this](PortStatus reason, const QByteArray&) { SerialStatus(reason); });
}

UploadSession::~UploadSession() {
    mPort->SetStatusHandler(nullptr);
    mPort->Close();
}

void UploadSession::SetFirmwareVersion(const QString& newestFirmware) {
    mNewestFirmware = newestFirmware.toUtf8();
}

QString UploadSession::ChosenPageCaption() const {
    if (mChosenPage < 0)
        return {};
    return QString::fromLatin1(DestinationPages[mChosenPage].caption);
}

void UploadSession::SerialStatus(PortStatus reason) {
    if (reason == PortStatus::Written) {
        ++mWriteCount;
        emit ProgressChanged(mWriteCount);
    }
}

void UploadSession::SetConnectionActive(bool active) {
    mConnectionActive = active;
    emit ConnectionActiveChanged(active);
}

void UploadSession::ListSerialPorts() {
    mDevices = FindSerialDevices(mDeviceFolder);
    if (!mDevices.contains(mChosenPort))
        mChosenPort.clear();
    if (mChosenPort.isEmpty())
        mChosenPort = QString::fromLatin1(kAutosearch);
    emit PortListChanged(mDevices, mChosenPort);
}

void UploadSession::SelectPort(const QString& port) {
    mChosenPort = port;
    emit PortChosen(port);
    Log("Selected com port: " + mChosenPort);
}

void UploadSession::SelectPage(int index) {
    if (index < 0 || index >= static_cast<int>(DestinationPages.size()))
        return;
    mChosenPage = index;
    Log("Selected page: " + ChosenPageCaption());
}

void UploadSession::LogRefusal(const Refusal& refusal) {
    switch (refusal.failure) {
    case OpenFailure::PermissionDenied:
        Log("The system refused access to " + refusal.path +
            " (permission denied). On Linux, add your user to the dialout group "
            "(sudo usermod -a -G dialout $USER), then log out and in again.");
        break;
    case OpenFailure::Busy:
        Log("The device " + refusal.path +
            " is busy: another program is using it. Close that program and try again.");
        break;
    default:
        break;
    }
}

int UploadSession::Identify() {
    bool found = false;
    return IdentifyInstrument(*mPort, mModel, mVersion, mSerialNumber, mExtra, found,
                              mTimings.replyTimeoutMs);
}

int UploadSession::DeviceDiscovery() {
    const QString autosearch = QString::fromLatin1(kAutosearch);
    Log("Device discovery...");
    ListSerialPorts();
    emit AbortShown(true);

    QList<Refusal> refusals;
    for (const QString& path : std::as_const(mDevices)) {
        if (mAbortRequested) {
            Log("Device discovery cancelled.");
            break;
        }
        emit ProgressTextChanged("Connection search: " + path);
        mPort->Open(path);
        const OpenFailure failure = mPort->LastOpenFailure();
        QThread::msleep(static_cast<unsigned long>(std::max(0, mTimings.settleMs)));
        mPort->Purge();
        mPort->Drain();
        if (mPort->IsOpen()) {
            const int result = Identify();
            if (result != ResultOk) {
                Log("Communication error on " + path);
            } else if (IsKnownModel(mModel)) {
                Log("Device found connected to " + path);
                mChosenPort = path;
                emit PortChosen(path);
                mPort->Close();
                emit AbortShown(false);
                break;
            } else {
                // The port stays open; StopConnection closes it.
                Log("Device connected but the response is not understood.");
                break;
            }
        } else if (failure == OpenFailure::PermissionDenied || failure == OpenFailure::Busy) {
            refusals.append({path, failure});
        }
        mPort->Close();
        emit ProgressTextChanged(QString());
    }

    int result = 0;
    if (mChosenPort == autosearch) {
        Log("Device not found. Please verify the connection cable.");
        for (const Refusal& refusal : std::as_const(refusals))
            LogRefusal(refusal);
        result = -1;
    }
    emit ProgressTextChanged(QString());
    emit AbortShown(false);
    return result;
}

void UploadSession::ClosePortIfOpen() {
    if (mPort->IsOpen())
        mPort->Close();
}

void UploadSession::OpenSelectedPort() {
    ClosePortIfOpen();
    mPort->Open(mChosenPort);
    Log("Try to connect to port " + mChosenPort);
    mPort->Purge();
    mPort->Drain();
    mPort->SetLastError(0);
}

int UploadSession::StartConnection() {
    emit LogCleared();
    Log("Selected com port: " + mChosenPort);
    Log(mSelectionLine.isEmpty() ? "Selected page: " + ChosenPageCaption() : mSelectionLine);
    emit AbortShown(true);
    // Each connection starts its bar at 0. An abort requested before the start is kept: it
    // stops this connection.
    mWriteCount = 0;
    emit ProgressChanged(0);
    SetConnectionActive(true);

    if (mChosenPort == QLatin1String(kAutosearch) && DeviceDiscovery() == -1) {
        StopConnection();
        return 0;
    }

    OpenSelectedPort();
    if (!mPort->IsOpen()) {
        const OpenFailure failure = mPort->LastOpenFailure();
        Log("Not connected...");
        Log("Please verify the connection cable and set instrument to ZelTools mode.");
        LogRefusal({mChosenPort, failure});
        StopConnection();
        return 0;
    }
    emit AbortShown(true);
    Log("Connected on " + mChosenPort);

    if (Identify() != ResultOk) {
        Log("Unable to connect to device...");
        StopConnection();
        return 0;
    }
    if (!IsKnownModel(mModel)) {
        Log("Device connected but the response is not understood.");
        StopConnection();
        return 0;
    }
    mPort->Drain();
    Log("Model found: " + Text(mModel) + " Serial number: " + Text(mSerialNumber) +
        " Version: " + Text(mVersion));
    if (NewerFirmwareAvailable(mVersion, mNewestFirmware)) {
        Log("NEW BREVONA ZEL FIRMWARE AVAILABLE. Please visit Brevona web site.");
        emit FirmwareNoticeShown();
    }
    Log("PLEASE WAIT. Do not disconnect the device.");
    return 1;
}

void UploadSession::StopConnection() {
    ClosePortIfOpen();
    emit ProgressTextChanged(QString());
    emit ProgressChanged(0);
    emit AbortShown(false);
    mAbortRequested = false;
    SetConnectionActive(false);
}

int UploadSession::WritePage(quint8 pageId, const QByteArray& block) {
    QByteArray bytes = block;
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    const QByteArray hex = StreamToHex(stream);
    return WriteMemory(*mPort, kPageMemoryType, pageId, kPageStartAddress, hex, mAbortRequested,
                       mTimings.replyTimeoutMs);
}

void UploadSession::LogOutcome(int result) {
    if (result == ResultAborted)
        Log("Operation aborted...");
    else if (result == ResultOk)
        Log("Page upload finished.");
    else
        Log("Failed to write device...");
}

UploadOutcome UploadSession::Upload(const QByteArray& pageBlock) {
    Log("Selected com port: " + mChosenPort);
    if (mChosenPage < 0)
        return UploadOutcome::NoPageChosen;
    Log("Selected page: " + ChosenPageCaption());
    mSelectionLine.clear();
    emit ProgressRangeChanged(kProgressMaximum);
    if (StartConnection() == 0)
        return UploadOutcome::NotConnected;

    mWriteCount = 0;
    Log(QStringLiteral(" "));
    emit ProgressTextChanged(QStringLiteral("Writing..."));
    const int result = WritePage(DestinationPages[mChosenPage].pageId, pageBlock);
    LogOutcome(result);
    StopConnection();
    return result == ResultAborted ? UploadOutcome::Aborted
           : result == ResultOk    ? UploadOutcome::Finished
                                   : UploadOutcome::Failed;
}

UploadReport UploadSession::UploadSet(QList<PageWrite> pages) {
    UploadReport report;
    Log("Selected com port: " + mChosenPort);
    if (pages.isEmpty()) {
        report.outcome = UploadOutcome::NoPageChosen;
        return report;
    }
    std::stable_sort(pages.begin(), pages.end(),
                     [](const PageWrite& a, const PageWrite& b) { return a.number < b.number; });
    for (const PageWrite& page : std::as_const(pages))
        report.notTried.append(page.number);

    // Every page is checked before the port is touched: a set is written whole or not begun.
    bool refused = false;
    const int pageCount = static_cast<int>(DestinationPages.size());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const PageWrite& page = pages[i];
        if (page.number < 1 || page.number > pageCount) {
            Log(QStringLiteral("No destination page %1 for %2. Nothing was sent.")
                    .arg(page.number)
                    .arg(page.name));
            refused = true;
        } else if (i > 0 && pages[i - 1].number == page.number) {
            Log(QStringLiteral("%1 is given twice (%2). Nothing was sent.")
                    .arg(Caption(page.number), page.name));
            refused = true;
        } else if (!CheckPageFile(page.block)) {
            Log(QString::fromUtf8(kCorruptedPageFileMessage) +
                QStringLiteral(": %1 (%2). Nothing was sent.")
                    .arg(page.name, Caption(page.number)));
            refused = true;
        }
    }
    if (refused) {
        report.outcome = UploadOutcome::Refused;
        Log(ReportLine(report));
        return report;
    }

    mSelectionLine = QStringLiteral("Selected page set: pages ") + Numbers(report.notTried);
    emit ProgressRangeChanged(SetProgressMaximum(static_cast<int>(pages.size())));
    const bool connected = StartConnection() != 0;
    mSelectionLine.clear();
    if (!connected) {
        Log(ReportLine(report));
        return report;
    }

    mWriteCount = 0;
    Log(QStringLiteral(" "));
    emit ProgressTextChanged(QStringLiteral("Writing..."));
    int result = ResultOk;
    for (const PageWrite& page : std::as_const(pages)) {
        Log(QStringLiteral("Writing page: %1 (%2)")
                .arg(Caption(page.number), ShownInput(page.name)));
        const int before = mWriteCount;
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
    report.outcome = result == ResultAborted ? UploadOutcome::Aborted
                     : result == ResultOk    ? UploadOutcome::Finished
                                             : UploadOutcome::Failed;
    LogOutcome(result);
    Log(ReportLine(report));
    StopConnection();
    return report;
}

} // namespace zel
