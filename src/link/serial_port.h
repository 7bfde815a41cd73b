#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>

namespace zel {

// Why a port called its status handler.
enum class PortStatus {
    Written, // one send call finished; the value holds the characters it sent
    Read,    // characters arrived while a receive was waiting
    Waiting, // a receive or drain is still waiting; nothing arrived during the last slice
};

// Why the last Open failed, as far as the system told.
enum class OpenFailure {
    None,
    NotFound,         // no such device
    PermissionDenied, // the user may not open it (on Linux: not in the dialout group)
    Busy,             // another program holds it
    Other,
};

// Error numbers a port reports through LastError(). The commands pass them through unchanged, so
// they stay clear of the command results 0, 10099 and -100.
inline constexpr int kPortErrorNotOpen = 9001;
inline constexpr int kPortErrorOpen = 9002;
inline constexpr int kPortErrorWrite = 9003;
inline constexpr int kPortErrorRead = 9004;
inline constexpr int kPortErrorTimeout = 9005;
inline constexpr int kPortErrorDrain = 9006;
inline constexpr int kPortErrorPurge = 9007;

// Line settings applied by every Open.
inline constexpr int kLineBaudRate = 115200; // 8 data bits, no parity, 1 stop bit, no flow control

// The serial line as the sentence commands and the upload see it. Every call is synchronous on
// the caller's thread; a failing call never throws but sets LastError(). Long waits call the
// status handler in short slices, so the caller can keep its window alive from there.
class SerialPort {
public:
    using StatusHandler = std::function<void(PortStatus reason, const QByteArray& value)>;

    virtual ~SerialPort() = default;

    // Opens the device at path (a full path) with the line settings, raises DTR and RTS where the
    // device allows it and discards anything pending. Afterwards IsOpen() tells whether it worked
    // and LastOpenFailure() why not. An open port is closed first.
    virtual void Open(const QString& path) = 0;
    virtual bool IsOpen() const = 0;
    virtual OpenFailure LastOpenFailure() const = 0;

    // Discards pending data, drops RTS and DTR and closes; harmless when not open. Clears the
    // last error.
    virtual void Close() = 0;

    // Discards received and unsent data, including received characters not yet returned.
    virtual void Purge() = 0;

    // Returns when every written character has left the port. Last error: 0 or a number.
    virtual void Drain() = 0;

    // Writes text in one write, then reports PortStatus::Written. Last error: 0 or a number.
    virtual void SendString(const QByteArray& text) = 0;

    // Clears the last error, then returns the next line ended by CR LF, without the CR LF.
    // Characters after the terminator, and an incomplete line at the time-out, stay for the next
    // call. The time-out (milliseconds) starts again whenever characters arrive; when it strikes
    // the result is empty and the last error is kPortErrorTimeout.
    virtual QByteArray RecvLine(int timeoutMs) = 0;

    virtual int LastError() const = 0;
    virtual void SetLastError(int error) = 0;

    // The handler runs for every status event of the port; it may process window events but must
    // not call the port.
    void SetStatusHandler(StatusHandler handler) { mStatusHandler = std::move(handler); }

protected:
    void ReportStatus(PortStatus reason, const QByteArray& value = {}) {
        if (mStatusHandler)
            mStatusHandler(reason, value);
    }

private:
    StatusHandler mStatusHandler;
};

} // namespace zel
