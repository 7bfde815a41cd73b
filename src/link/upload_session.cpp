#include "link/upload_session.h"

#include "link/commands.h"
#include "link/destination_pages.h"
#include "link/instrument_identity.h"
#include "link/port_discovery.h"
#include "link/qt_serial_port.h"
#include "link/sentence.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <algorithm>

namespace zel {

namespace {

constexpr int kPauseSliceMs = 10;
constexpr int kEventIntervalMs = 2;

QString Text(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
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
    // A pass of the event loop costs far more than a character on the line; a few hundred passes
    // a second keep the window painted and the "Abort" click (read before each chunk) prompt.
    if (!mEventClock.isValid() || mEventClock.hasExpired(kEventIntervalMs)) {
        ProcessEvents();
        mEventClock.start();
    }
    if (reason == PortStatus::Written) {
        ++mWriteCount;
        emit ProgressChanged(mWriteCount);
    }
}

void UploadSession::ProcessEvents() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void UploadSession::RepaintNow() {
    // Paints only: a click taken here would reach controls that are not disabled yet.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void UploadSession::Pause(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    for (qint64 left = milliseconds; left > 0; left = milliseconds - clock.elapsed()) {
        ProcessEvents();
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, kPauseSliceMs)));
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
    return CommandVID(*mPort, mModel, mVersion, mSerialNumber, mExtra, found,
                      mTimings.replyTimeoutMs);
}

int UploadSession::DeviceDiscovery() {
    const QString autosearch = QString::fromLatin1(kAutosearch);
    Log("Device discovery...");
    ListSerialPorts();
    emit AbortShown(true);
    RepaintNow();
    mAbortRequested = false;

    QList<Refusal> refusals;
    for (const QString& path : std::as_const(mDevices)) {
        ProcessEvents();
        if (mAbortRequested) {
            Log("Device discovery cancelled.");
            break;
        }
        emit ProgressTextChanged("Connection search: " + path);
        mPort->Open(path);
        const OpenFailure failure = mPort->LastOpenFailure();
        Pause(mTimings.settleMs);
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
    if (mConnectionActive)
        return 0; // a nested start from an event processed while waiting
    emit LogCleared();
    Log("Selected com port: " + mChosenPort);
    Log("Selected page: " + ChosenPageCaption());
    emit AbortShown(true);
    RepaintNow();
    mAbortRequested = false;
    SetConnectionActive(true);
    ProcessEvents();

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
    SetConnectionActive(false);
}

UploadOutcome UploadSession::Upload(const QByteArray& pageBlock) {
    if (mConnectionActive)
        return UploadOutcome::NotConnected; // a nested start from an event processed while waiting
    Log("Selected com port: " + mChosenPort);
    if (mChosenPage < 0)
        return UploadOutcome::NoPageChosen;
    Log("Selected page: " + ChosenPageCaption());
    if (StartConnection() == 0)
        return UploadOutcome::NotConnected;

    mWriteCount = 0;
    QByteArray block = pageBlock;
    QBuffer stream(&block);
    stream.open(QIODevice::ReadOnly);
    const QByteArray hex = StreamToHex(stream);
    const quint8 pageId = DestinationPages[mChosenPage].pageId;
    Log(QStringLiteral(" "));
    emit ProgressTextChanged(QStringLiteral("Writing..."));

    const int result = CommandWMM(*mPort, kPageMemoryType, pageId, kPageStartAddress, hex,
                                  mAbortRequested, mTimings.replyTimeoutMs);
    UploadOutcome outcome = UploadOutcome::Failed;
    if (result == ResultAborted) {
        outcome = UploadOutcome::Aborted;
        Log("Operation aborted...");
    } else if (result == ResultOk) {
        outcome = UploadOutcome::Finished;
        Log("Page upload finished.");
    } else {
        Log("Failed to write device...");
    }
    StopConnection();
    return outcome;
}

} // namespace zel
