/*
 * Runs upload sessions on a private thread and passes their signals on as the worker's own. Start
 * posts Run to that thread; Run ends in Finished, whose queued delivery clears the busy flag on
 * the caller's side. Progress is thinned out on the way, and a held value is flushed before
 * another signal passes, so receivers see everything in order.
 */
#include "link/link_worker.h"

namespace zel {

LinkWorker::LinkWorker(PortFactory makePort, QObject* parent) : QObject(parent) {
    qRegisterMetaType<UploadReport>();
    // Registered first, so the caller's own Finished handlers already see the worker idle.
    connect(this, &LinkWorker::Finished, this, [this] {
        mBusy = false;
        emit BusyChanged(false);
    });

    mThread.setObjectName(QStringLiteral("ZelLink"));
    // No parent, because Qt refuses to move an object that has one to another thread.
    mThreadContext = new QObject;
    mThreadContext->moveToThread(&mThread);
    mThread.start();
    // Blocks until the session exists, so Start and RequestAbort can use mSession as soon as the
    // constructor returns.
    QMetaObject::invokeMethod(
        mThreadContext,
        [this, makePort] {
            mSession = std::make_unique<UploadSession>(makePort ? makePort() : nullptr);
            Relay();
        },
        Qt::BlockingQueuedConnection);
}

LinkWorker::~LinkWorker() {
    // Must come first: the blocking call below waits behind a running job, which would otherwise
    // transfer to its end.
    RequestAbort();
    // Queued behind a running connection: the session and its port go once it has ended.
    QMetaObject::invokeMethod(
        mThreadContext, [this] { mSession.reset(); }, Qt::BlockingQueuedConnection);
    mThread.quit();
    mThread.wait();
    // Deleted only after wait(), when its thread can no longer be delivering events to it.
    delete mThreadContext;
}

void LinkWorker::RequestAbort() {
    mSession->RequestAbort();
}

bool LinkWorker::Start(const LinkJob& job) {
    if (mBusy)
        return false;
    mBusy = true;
    // Cleared here rather than on the worker's thread, so an "Abort" clicked at once is kept.
    mSession->ClearAbortRequest();
    // The job is captured by value, so the caller's copy may go once Start returns.
    QMetaObject::invokeMethod(
        mThreadContext, [this, job] { Run(job); }, Qt::QueuedConnection);
    emit BusyChanged(true);
    return true;
}

// Runs on the worker's thread: every session signal becomes a signal of the worker, which Qt
// queues to the threads of its receivers.
void LinkWorker::Relay() {
    UploadSession* session = mSession.get();
    auto flush = [this] { FlushProgress(); };
    // With the session as context these handlers run directly on its thread, so the pending value
    // and clock need no lock. After a flush, values at 10 and 30 ms are held, the later replacing
    // the earlier; one at 45 ms goes out at once, as does 0.
    connect(session, &UploadSession::ProgressChanged, session, [this, flush](int value) {
        mPendingProgress = value;
        if (value == 0 || !mProgressClock.isValid() ||
            mProgressClock.hasExpired(kProgressIntervalMs))
            flush();
    });
    connect(session, &UploadSession::LogAppended, session, [this, flush](const QString& line) {
        flush();
        emit LogAppended(line);
    });
    connect(session, &UploadSession::LogCleared, session, [this, flush] {
        flush();
        emit LogCleared();
    });
    connect(session, &UploadSession::ProgressRangeChanged, session, [this, flush](int maximum) {
        flush();
        emit ProgressRangeChanged(maximum);
    });
    connect(session, &UploadSession::ProgressTextChanged, session,
            [this, flush](const QString& text) {
                flush();
                emit ProgressTextChanged(text);
            });
    connect(session, &UploadSession::ConnectionActiveChanged, session, [this, flush](bool active) {
        flush();
        emit ConnectionActiveChanged(active);
    });
    connect(session, &UploadSession::AbortShown, session, [this, flush](bool shown) {
        flush();
        emit AbortShown(shown);
    });
    connect(session, &UploadSession::FirmwareNoticeShown, session, [this, flush] {
        flush();
        emit FirmwareNoticeShown();
    });
    connect(session, &UploadSession::PortChosen, session, [this, flush](const QString& port) {
        flush();
        emit PortChosen(port);
    });
    connect(session, &UploadSession::PortListChanged, session,
            [this, flush](const QStringList& devices, const QString& chosen) {
                flush();
                emit PortListChanged(devices, chosen);
            });
}

void LinkWorker::Run(const LinkJob& job) {
    UploadSession& session = *mSession;
    session.SetSettings(job);
    // value(0) yields a default PageWrite when the list is empty, where indexing would be out of
    // range.
    const UploadReport report =
        job.asSet ? session.UploadSet(job.pages) : session.Upload(job.pages.value(0));
    // The last value may still be held back by the interval.
    FlushProgress();
    emit Finished(report);
}

void LinkWorker::FlushProgress() {
    // -1 marks nothing pending, so repeated flushes emit nothing.
    if (mPendingProgress >= 0) {
        emit ProgressChanged(mPendingProgress);
        mPendingProgress = -1;
        mProgressClock.start();
    }
}

} // namespace zel
