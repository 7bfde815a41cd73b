#pragma once

#include "base/program_settings.h"
#include "link/commands.h"
#include "link/port_choice.h"
#include "link/serial_port.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

namespace zel {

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
    int replyTimeoutMs = ReplyTimeout; // silence before a reply is given up
    int settleMs = 250;                // pause after opening a device during the search
    int replyLimitMs = ReplyLimit;     // a reply's whole time, however slowly it trickles
};

// What a connection needs to know besides its pages.
struct LinkSettings {
    QString chosenPort = QString::fromLatin1(kAutosearch); // "Autosearch" or a device path
    QString deviceFolder = QString::fromLatin1(kDefaultDeviceFolderPath); // searched by Autosearch
    QString newestFirmware; // of the versions file, for the firmware notice; empty: no notice
    LinkTimings timings;
};

enum class UploadOutcome {
    NoPageChosen, // nothing was opened; the caller shows its warning box
    NotConnected, // no instrument found, opened or identified; the log says why
    Finished,     // every chunk acknowledged: "Page upload finished."
    Aborted,      // stopped by an abort request, during the connection or the write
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

// Finding, identifying and writing to the instrument, without any widget: the one road of an
// upload, for the window (through LinkWorker) and for `zelpage upload`. The caller binds to the
// signals; every outcome is a log line.
//
// Everything runs on the caller's thread and blocks it: the session, its port and its signals
// belong to one thread (LinkWorker gives them one of their own). RequestAbort may be called from
// any thread or a signal handler. The settings file is never written here: PortChosen hands the
// port to save.
class UploadSession : public QObject {
    Q_OBJECT

public:
    // Takes ownership of port; without one the session uses a QtSerialPort.
    explicit UploadSession(std::unique_ptr<SerialPort> port = nullptr, QObject* parent = nullptr);
    ~UploadSession() override;

    // For the uploads to come; a search that finds the instrument changes the chosen port.
    void SetSettings(const LinkSettings& settings);

    // The "Start" click after the page was encoded: page.block (the 4112-byte page block) is
    // written to destination page page.number. A number outside 1 to 12 means none was chosen:
    // the port line is logged and nothing is opened (NoPageChosen). Returns after the link is
    // closed again; report.written holds the page once it was written.
    UploadReport Upload(const PageWrite& page);

    // Writes several pages in one connection, in destination order: one search, identification
    // and firmware notice, a line naming each page before its write, and a last line telling
    // which pages were written, which failed and which were not tried. A block that fails its
    // check, or a destination given twice, is named before anything is opened, and nothing is
    // sent. Returns after the link is closed again.
    UploadReport UploadSet(QList<PageWrite> pages);

    // The "Abort" click, Ctrl-C, SIGTERM or a closing window: the search stops before its next
    // device, a write before its next chunk, and every wait for the device (the settle pause,
    // a reply, the identification) ends within a few milliseconds. Only sets a lock-free flag.
    // A request holds until the connection it stops has ended: one made before a start stops
    // that start.
    void RequestAbort() { mAbortRequested = true; }
    void ClearAbortRequest() { mAbortRequested = false; }

signals:
    void LogAppended(const QString& line);
    void LogCleared();
    void ProgressChanged(int value);               // the progress bar's position
    void ProgressRangeChanged(int maximum);        // the progress bar's range for this upload
    void ProgressTextChanged(const QString& text); // the progress label
    // true: the port is about to be searched or opened; false: it is closed again, the bar back
    // at 0.
    void ConnectionActiveChanged(bool active);
    void AbortShown(bool shown); // the "Abort" label; repaint it at once
    void FirmwareNoticeShown();  // the instrument runs older firmware than the versions file names
    // A search listed the devices afresh; chosen is the port to mark ("Autosearch" or one of
    // devices).
    void PortListChanged(const QStringList& devices, const QString& chosen);
    // A search found the instrument here: mark it and save it as ComPort.
    void PortChosen(const QString& port);

private:
    struct Refusal {
        QString path;
        OpenFailure failure;
    };

    void Log(const QString& line) { emit LogAppended(line); }
    void LogRefusal(const Refusal& refusal);
    void SetConnectionActive(bool active);
    ReplyWait Wait() const;
    // Waits settleMs after opening a device, or less when an abort comes; false after an abort.
    bool Settle();
    std::optional<Identification> Identify();
    // false: not found or cancelled; true: found, the chosen port and closed again.
    bool DeviceDiscovery();
    void OpenSelectedPort();
    void ClosePortIfOpen();
    // true: the instrument is connected and identified and the port stays open for the caller,
    // who must call StopConnection. false: no connection (report.outcome says why); everything is
    // already undone. selectionLine is the connection's second log line.
    bool StartConnection(const QString& selectionLine, UploadReport& report);
    // Closes the port and hands the controls back.
    void StopConnection();
    // The pages, already checked and in destination order, in one connection. namePages: a set,
    // with a line naming each page and the report line at the end.
    UploadReport Transfer(const QList<PageWrite>& pages, const QString& selectionLine,
                          UploadReport report, bool namePages);
    int WritePage(quint8 pageId, const QByteArray& block);

    std::unique_ptr<SerialPort> mPort;
    LinkSettings mSettings;
    std::atomic_bool mAbortRequested = false;
    int mWriteCount = 0; // characters written since the bar last started at 0
    QByteArray mNewestFirmware;
};

} // namespace zel
