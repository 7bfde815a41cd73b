#include "link/qt_serial_port.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace zel {

namespace {

OpenFailure ClassifyOpenFailure(QSerialPort::SerialPortError error, const QString& path) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return OpenFailure::NotFound;
    case QSerialPort::PermissionError:
#ifdef Q_OS_UNIX
        // QSerialPort reports a refused access and a device held by someone else (exclusive
        // mode, lock file) alike; the file's own permissions tell them apart.
        if (::access(QFile::encodeName(path).constData(), R_OK | W_OK) != 0 && errno == EACCES)
            return OpenFailure::PermissionDenied;
        return OpenFailure::Busy;
#else
        Q_UNUSED(path);
        return OpenFailure::PermissionDenied;
#endif
    default:
        return OpenFailure::Other;
    }
}

} // namespace

QtSerialPort::QtSerialPort() = default;

QtSerialPort::~QtSerialPort() {
    Close();
}

void QtSerialPort::Open(const QString& path) {
    Close();
    mOpenFailure = OpenFailure::None;
    mPort.setPortName(path);
    mPort.setBaudRate(kLineBaudRate);
    mPort.setDataBits(QSerialPort::Data8);
    mPort.setParity(QSerialPort::NoParity);
    mPort.setStopBits(QSerialPort::OneStop);
    mPort.setFlowControl(QSerialPort::NoFlowControl);
    mPort.setReadBufferSize(kMaxReplyLine + 2);
    mPort.clearError();
    if (!mPort.open(QIODevice::ReadWrite)) {
        mOpenFailure = ClassifyOpenFailure(mPort.error(), path);
        mLastError = kPortErrorOpen;
        mPort.clearError();
        return;
    }
    // Pseudo-terminals and some adapters refuse the modem lines; the instrument answers without
    // them, so a refusal is not a failed open.
    mPort.setDataTerminalReady(true);
    mPort.setRequestToSend(true);
    mPort.clear(QSerialPort::AllDirections);
    mPort.clearError();
    mReceived.Clear();
    mLastError = 0;
}

bool QtSerialPort::IsOpen() const {
    return mPort.isOpen();
}

void QtSerialPort::Close() {
    if (mPort.isOpen()) {
        mPort.clear(QSerialPort::AllDirections);
        mPort.setRequestToSend(false);
        mPort.setDataTerminalReady(false);
        mPort.close();
    }
    mPort.clearError();
    mReceived.Clear();
    mLastError = 0;
}

void QtSerialPort::Purge() {
    if (!mPort.isOpen()) {
        mLastError = kPortErrorNotOpen;
        return;
    }
    mPort.clearError();
    const bool cleared = mPort.clear(QSerialPort::AllDirections);
    mPort.readAll();
    mReceived.Clear();
    mLastError = cleared ? 0 : kPortErrorPurge;
}

void QtSerialPort::Drain() {
    if (!mPort.isOpen()) {
        mLastError = kPortErrorNotOpen;
        return;
    }
    QElapsedTimer quiet;
    quiet.start();
    qint64 pending = mPort.bytesToWrite();
    while (pending > 0) {
        mPort.clearError();
        mPort.waitForBytesWritten(kWaitSliceMs);
        if (DeviceFailed()) {
            mLastError = kPortErrorDrain;
            return;
        }
        const qint64 now = mPort.bytesToWrite();
        if (now < pending)
            quiet.restart();
        else if (quiet.hasExpired(kDrainTimeoutMs)) {
            mLastError = kPortErrorDrain;
            return;
        }
        pending = now;
        if (StopRequested()) {
            mLastError = kPortErrorStopped;
            return;
        }
    }
#ifdef Q_OS_UNIX
    // Characters handed to the system may still sit in the adapter's queue; wait until they
    // have been sent on the line.
    while (::tcdrain(static_cast<int>(mPort.handle())) != 0) {
        if (errno != EINTR) { // a signal (the command-line tool's Ctrl+C) is no failure
            mLastError = kPortErrorDrain;
            return;
        }
    }
#endif
    mLastError = 0;
}

void QtSerialPort::SendString(const QByteArray& text) {
    if (!mPort.isOpen()) {
        mLastError = kPortErrorNotOpen;
    } else {
        mLastError = WriteNow(text) ? 0 : kPortErrorWrite;
    }
    ReportWritten(text);
}

bool QtSerialPort::WriteNow(const QByteArray& text) {
#ifdef Q_OS_UNIX
    // Straight to the device: a request goes out one character per call, and QSerialPort's
    // buffered path (a poll and a notifier per write) would cost several times the system call.
    const int fd = static_cast<int>(mPort.handle());
    const char* data = text.constData();
    qsizetype left = text.size();
    QElapsedTimer stalled;
    stalled.start();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n > 0) {
            data += n;
            left -= n;
            stalled.restart();
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN && !stalled.hasExpired(kDrainTimeoutMs) &&
                   !StopRequested()) {
            // The system's queue is full; it empties at line speed.
            pollfd pfd{fd, POLLOUT, 0};
            ::poll(&pfd, 1, kWaitSliceMs);
        } else {
            return false;
        }
    }
    return true;
#else
    mPort.clearError();
    bool written = mPort.write(text) == text.size();
    while (written && mPort.bytesToWrite() > 0) {
        mPort.waitForBytesWritten(kDrainTimeoutMs);
        if (DeviceFailed() || mPort.error() == QSerialPort::TimeoutError)
            written = false;
    }
    return written;
#endif
}

bool QtSerialPort::TakeReceived() {
    // QSerialPort fills its buffer only while it waits: look at the device without waiting.
    if (mPort.bytesAvailable() == 0)
        mPort.waitForReadyRead(0);
    const QByteArray fresh = mPort.read(mReceived.Room());
    mReceived.Append(fresh.constData(), fresh.size());
    return !fresh.isEmpty();
}

QByteArray QtSerialPort::RecvLine(int silenceMs, int limitMs) {
    mLastError = 0;
    if (!mPort.isOpen()) {
        mLastError = kPortErrorNotOpen;
        return {};
    }
    mPort.clearError();
    QElapsedTimer quiet;
    quiet.start();
    QElapsedTimer whole;
    whole.start();
    QElapsedTimer stopped; // since the stop request was seen
    for (;;) {
        QByteArray line;
        switch (mReceived.TakeLine(line)) {
        case ReplyLineBuffer::Take::Line:
            return line;
        case ReplyLineBuffer::Take::TooLong:
            mLastError = kPortErrorLineTooLong;
            return {};
        case ReplyLineBuffer::Take::Incomplete:
            break;
        }
        // What has arrived is taken before any time-out is judged: a thread that was held up
        // must not give up on a reply that is waiting. A device that never pauses ends up in a
        // line or a line too long within kMaxReplyLine characters.
        if (TakeReceived()) {
            quiet.restart();
            continue;
        }
        if (DeviceFailed()) {
            mLastError = kPortErrorRead;
            return {};
        }
        if (StopRequested() && !stopped.isValid())
            stopped.start();
        if (stopped.isValid() && stopped.hasExpired(kStopGraceMs)) {
            mLastError = kPortErrorStopped;
            return {};
        }
        // Characters restart the silence but never the whole reply's limit.
        qint64 left = std::min<qint64>(silenceMs - quiet.elapsed(), limitMs - whole.elapsed());
        if (left <= 0) {
            mLastError = kPortErrorTimeout;
            return {};
        }
        if (stopped.isValid())
            left = std::min<qint64>(left, kStopGraceMs - stopped.elapsed() + 1);
        mPort.clearError();
        mPort.waitForReadyRead(static_cast<int>(std::min<qint64>(left, kWaitSliceMs)));
    }
}

bool QtSerialPort::DeviceFailed() const {
    switch (mPort.error()) {
    case QSerialPort::NoError:
    case QSerialPort::TimeoutError:
    case QSerialPort::UnsupportedOperationError:
        return false;
    default:
        return true;
    }
}

} // namespace zel
