/*
 * Plays the device in memory: SendString gathers text until it ends a request, passes that to
 * responder and queues the answer, from which RecvLine cuts one line per call. Failures are chosen
 * by path for Open and by call number for Drain and SendString.
 */
#include "scripted_port.h"

namespace zel::test {

void ScriptedPort::Open(const QString& path) {
    Close();
    mPath = path;
    opened.append(path);
    mOpenFailure = refusedPaths.value(path, OpenFailure::None);
    mOpen = !refusedPaths.contains(path);
    mLastError = mOpen ? 0 : kPortErrorOpen;
}

void ScriptedPort::Close() {
    mOpen = false;
    mReceived.clear();
    mLine.clear();
    mLastError = 0;
}

void ScriptedPort::Drain() {
    ++drainCalls;
    if (!mOpen)
        mLastError = kPortErrorNotOpen;
    else
        mLastError = drainCalls == failDrainAt ? kInjectedDrainError : 0;
}

void ScriptedPort::SendString(const QByteArray& text) {
    ++sendCalls;
    if (!mOpen) {
        mLastError = kPortErrorNotOpen;
    } else if (sendCalls == failWriteAt) {
        mLastError = kInjectedWriteError;
    } else {
        mLastError = 0;
        sent += text;
        mLine += text;
        // The end is looked for only at the tail, so two requests sent in one text become a single
        // entry.
        if (mLine.endsWith("\r\n")) {
            mLine.chop(2);
            requests.append(mLine);
            if (responder)
                mReceived += responder(mPath, mLine);
            mLine.clear();
        }
    }
    // Reached after refused and failed sends too.
    ReportWritten(text);
}

QByteArray ScriptedPort::RecvLine(int, int) {
    mLastError = 0;
    const qsizetype end = mReceived.indexOf("\r\n");
    if (end < 0) {
        mLastError = StopRequested() ? kPortErrorStopped : kPortErrorTimeout;
        return {};
    }
    QByteArray line = mReceived.left(end);
    mReceived.remove(0, end + 2);
    return line;
}

} // namespace zel::test
