#pragma once

#include "link/upload_session.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>

namespace zel {

// One connection handed to the worker: where to find the instrument and what to write.
struct LinkJob : LinkSettings {
    // false: the "Start" click, the first of pages with the single-page log (none, or a number
    // outside 1 to 12: NoPageChosen). true: a set, written in one connection.
    bool asSet = false;
    QList<PageWrite> pages;
};

// The instrument link on a thread of its own. The upload session and its serial port are created,
// used and destroyed on that thread; the caller's thread only receives queued signals, so a
// window that is busy, or shows a modal box, never holds up the transfer, and a transfer never
// waits on the window. Progress reaches the caller at most every kProgressIntervalMs (always its
// last value before any other signal). Abort is a lock-free flag the worker reads before each
// chunk, between devices of a search and throughout every wait for the device. Connect with a
// receiver or context object on the caller's thread: a functor connected without one runs on the
// worker's thread.
class LinkWorker : public QObject {
    Q_OBJECT

public:
    static constexpr int kProgressIntervalMs = 40;
    using PortFactory = std::function<std::unique_ptr<SerialPort>()>;

    // makePort runs on the worker's thread; without one the worker uses a QtSerialPort.
    explicit LinkWorker(PortFactory makePort = {}, QObject* parent = nullptr);
    // Aborts a running connection and waits until its port is closed (within a second whatever
    // the device does).
    ~LinkWorker() override;
    LinkWorker(const LinkWorker&) = delete;
    LinkWorker& operator=(const LinkWorker&) = delete;

    // Starts the connection and returns at once; false (nothing done) while one still runs.
    bool Start(const LinkJob& job);
    // The "Abort" click; also safe from another thread.
    void RequestAbort();
    // Whether a connection is running: from Start until Finished has been delivered. The one
    // answer for everything that must wait for the link (the tabs, closing the window, the set).
    bool IsBusy() const { return mBusy; }

signals:
    // As UploadSession's, queued to the caller's thread in the order they happened.
    void LogAppended(const QString& line);
    void LogCleared();
    void ProgressChanged(int value);
    void ProgressRangeChanged(int maximum);
    void ProgressTextChanged(const QString& text);
    void ConnectionActiveChanged(bool active);
    // IsBusy changed: true inside Start, false when Finished is delivered, before the caller's
    // own Finished handlers run.
    void BusyChanged(bool busy);
    void AbortShown(bool shown);
    void FirmwareNoticeShown();
    void PortChosen(const QString& port); // a search found the instrument here: save it
    // A search listed the devices afresh; chosen is the port to mark.
    void PortListChanged(const QStringList& devices, const QString& chosen);
    // The connection has ended and its port is closed. For a single page, report.written holds
    // the page when it was written.
    void Finished(const zel::UploadReport& report);

private:
    void Relay();
    void FlushProgress();
    void Run(const LinkJob& job);

    QThread mThread;
    QObject* mThreadContext = nullptr;       // lives on mThread; jobs run in its events
    std::unique_ptr<UploadSession> mSession; // created and destroyed on mThread
    bool mBusy = false;
    // Progress of the worker's thread waiting to be passed on.
    int mPendingProgress = -1;
    QElapsedTimer mProgressClock;
};

} // namespace zel

Q_DECLARE_METATYPE(zel::UploadReport)
