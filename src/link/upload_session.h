#pragma once

#include "link/serial_port.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

namespace zel {

// The chosen port when the program should search the USB-serial devices itself.
inline constexpr char kAutosearch[] = "Autosearch";

// Characters of the memory-write sentences of one page block (38 sentences, three-digit page ID).
inline constexpr int kPageWriteCharacters = 9313;
// Characters of one identification request.
inline constexpr int kIdentifyCharacters = 13;
// Range of the progress bar: the characters of a page write plus one identification request.
inline constexpr int kProgressMaximum = kPageWriteCharacters + kIdentifyCharacters;
// Range of the progress bar over a set of pages written in one connection: the bar counts the
// write sentences only and is full when the last page is.
constexpr int SetProgressMaximum(int pages) {
    return pages * kPageWriteCharacters;
}

// Waits of a connection, in milliseconds. Tests shorten them.
struct LinkTimings {
    int replyTimeoutMs = 3000; // silence before a reply is given up (ReplyTimeout)
    int settleMs = 250;        // pause after opening a device during the search
};

enum class UploadOutcome {
    NoPageChosen, // nothing was opened; the caller shows its warning box
    NotConnected, // no instrument found, opened or identified; the log says why
    Finished,     // every chunk acknowledged: "Page upload finished."
    Aborted,      // "Operation aborted..."
    Failed,       // "Failed to write device..."
    Refused,      // a page block failed its check; nothing was opened or sent
};

// One page of an upload: the page block for destination page `number` (1 to 12), and the name
// the log gives it (the page file's name).
struct PageWrite {
    int number = 0;
    QString name;
    QByteArray block;
};

// What became of each page of an upload, by destination page number.
struct UploadReport {
    UploadOutcome outcome = UploadOutcome::NotConnected;
    QList<int> written;
    int failed = 0; // the page a failure or an abort stopped in, 0 when none
    QList<int> notTried;
};

// Finding, identifying and writing to the instrument, without any widget. A window (or the
// command-line tool) binds to the signals and forwards its clicks; every outcome is a log line.
//
// Everything runs on the caller's thread and blocks it: the session, its port and its signals
// belong to one thread (LinkWorker gives them one of their own). RequestAbort may be called from
// any thread. The settings file is never written here: PortChosen hands the port to save.
class UploadSession : public QObject {
    Q_OBJECT

public:
    // Takes ownership of port; without one the session uses a QtSerialPort.
    explicit UploadSession(std::unique_ptr<SerialPort> port = nullptr, QObject* parent = nullptr);
    ~UploadSession() override;

    SerialPort& Port() { return *mPort; }

    // Inputs from the window's settings and the versions check.
    void SetDeviceFolder(const QString& folder) { mDeviceFolder = folder; }
    void SetChosenPort(const QString& port) { mChosenPort = port; } // no log line, nothing saved
    void SetFirmwareVersion(const QString& newestFirmware);
    void SetTimings(const LinkTimings& timings) { mTimings = timings; }
    // Row of DestinationPages the next Upload writes to (-1 = none), without a log line.
    void SetChosenPage(int index) { mChosenPage = index; }

    const QString& ChosenPort() const { return mChosenPort; }
    const QStringList& Devices() const { return mDevices; } // as of the last ListSerialPorts
    int ChosenPage() const { return mChosenPage; }          // row of DestinationPages, -1 = none
    QString ChosenPageCaption() const;
    int WriteCount() const { return mWriteCount; }
    bool IsConnectionActive() const { return mConnectionActive; }

    // Identification of the last instrument that answered (empty before).
    const QByteArray& Model() const { return mModel; }
    const QByteArray& Version() const { return mVersion; }
    const QByteArray& SerialNumber() const { return mSerialNumber; }

    // Lists the devices afresh (PortListChanged); a chosen port that is gone, or none, becomes
    // "Autosearch". Nothing is saved.
    void ListSerialPorts();
    // The user picked "Autosearch" or a device path: PortChosen, then "Selected com port: ".
    void SelectPort(const QString& port);
    // The user picked row index of DestinationPages: "Selected page: ". Out of range: ignored.
    void SelectPage(int index);

    // Searches the listed devices for a known instrument: 0 found (it becomes the chosen port and
    // is closed again), -1 not found or cancelled.
    int DeviceDiscovery();
    void OpenSelectedPort();
    void ClosePortIfOpen();
    // 1: the instrument is connected and identified and the port stays open for the caller, who
    // must call StopConnection. 0: no connection; everything is already undone.
    int StartConnection();
    // Closes the port and hands the controls back.
    void StopConnection();

    // The "Start" click after the page was encoded: pageBlock (the 4112-byte page block) is
    // written to the chosen destination page. Returns after the link is closed again.
    UploadOutcome Upload(const QByteArray& pageBlock);

    // Writes several pages in one connection, in destination order: one search, identification
    // and firmware notice, a line naming each page before its write, and a last line telling
    // which pages were written, which failed and which were not tried. A block that fails its
    // check, or a destination given twice, is named before anything is opened, and nothing is
    // sent. Returns after the link is closed again.
    UploadReport UploadSet(QList<PageWrite> pages);

    // The "Abort" click: the search stops before its next device, a write before its next chunk.
    // Only sets a lock-free flag, so a signal handler or another thread may call it. A request
    // holds until the connection it stops has ended: one made before a start stops that start.
    void RequestAbort() { mAbortRequested = true; }
    void ClearAbortRequest() { mAbortRequested = false; }

signals:
    void LogAppended(const QString& line);
    void LogCleared();
    void ProgressChanged(int value);               // the progress bar's position (WriteCount)
    void ProgressRangeChanged(int maximum);        // the progress bar's range for this upload
    void ProgressTextChanged(const QString& text); // the progress label
    // true: disable "Set COM", "Set page" and "Start", refuse tab changes and closing, show the
    // progress bar. false: the reverse, with the bar back at 0.
    void ConnectionActiveChanged(bool active);
    void AbortShown(bool shown); // the "Abort" label; repaint it at once
    void FirmwareNoticeShown();  // the instrument runs older firmware than the versions file names
    // The device list was rebuilt; chosen is the port to mark ("Autosearch" or one of devices).
    void PortListChanged(const QStringList& devices, const QString& chosen);
    // The chosen port changed by the user or by a search: mark it and save it as ComPort.
    void PortChosen(const QString& port);

private:
    struct Refusal {
        QString path;
        OpenFailure failure;
    };

    void Log(const QString& line) { emit LogAppended(line); }
    void LogRefusal(const Refusal& refusal);
    void SerialStatus(PortStatus reason);
    void SetConnectionActive(bool active);
    int Identify();
    int WritePage(quint8 pageId, const QByteArray& block);
    void LogOutcome(int result);

    std::unique_ptr<SerialPort> mPort;
    LinkTimings mTimings;
    QString mDeviceFolder;
    QStringList mDevices;
    QString mChosenPort;
    int mChosenPage = -1;
    QString mSelectionLine; // the second line of a connection: the chosen page or set
    QByteArray mNewestFirmware;
    std::atomic_bool mAbortRequested = false;
    bool mConnectionActive = false;
    int mWriteCount = 0;
    QByteArray mModel;
    QByteArray mVersion;
    QByteArray mSerialNumber;
    QByteArray mExtra;
};

} // namespace zel
