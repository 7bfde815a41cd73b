#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <utility>

namespace zel {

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
inline constexpr int kPortErrorStopped = 9008;     // the stop request ended a wait
inline constexpr int kPortErrorLineTooLong = 9009; // more than kMaxReplyLine without CR LF

// Line settings applied by every Open.
inline constexpr int kLineBaudRate = 115200; // 8 data bits, no parity, 1 stop bit, no flow control

// After the stop request a receive still takes a reply for this long (milliseconds): the
// acknowledgement of a chunk already sent tells what the instrument holds.
inline constexpr int kStopGraceMs = 250;

// The longest reply line taken, without its CR LF. The instrument's replies are a few dozen
// characters; a longer run without a line end is a device that is not the instrument.
inline constexpr int kMaxReplyLine = 1024;

// The serial line as the sentence commands and the upload see it. Every call is synchronous on
// the caller's thread and blocks it; a failing call never throws but sets LastError().
//
// A port never waits for long without looking at its stop request: drain and a stalled write end
// within a few milliseconds of it, a receive within kStopGraceMs, with kPortErrorStopped, so an
// abort (a click, a signal, a closing window) is seen whatever the device does.
class SerialPort {
public:
    // Runs after every send call with the characters it sent (whether or not they went out).
    using WriteHandler = std::function<void(const QByteArray& text)>;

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

    // Writes text in one write, then calls the write handler. Last error: 0 or a number.
    virtual void SendString(const QByteArray& text) = 0;

    // Clears the last error, then returns the next line ended by CR LF, without the CR LF.
    // Characters after the terminator, and an incomplete line at the time-out, stay for the next
    // call; the port never holds more than one line of kMaxReplyLine characters and its CR LF.
    // Fails with an empty result and the last error set:
    // - kPortErrorTimeout when silenceMs pass without a character, or limitMs after the call
    //   however slowly characters keep coming;
    // - kPortErrorLineTooLong when more than kMaxReplyLine characters come without a line end
    //   (they are dropped);
    // - kPortErrorStopped kStopGraceMs after the stop request is seen.
    virtual QByteArray RecvLine(int silenceMs, int limitMs) = 0;

    virtual int LastError() const = 0;
    virtual void SetLastError(int error) = 0;

    // The handler runs on the caller's thread inside SendString; it must not call the port.
    void SetWriteHandler(WriteHandler handler) { mWriteHandler = std::move(handler); }

    // The flag that stops the port's waits; it must outlive the port's use of it. nullptr: none.
    void SetStopRequest(const std::atomic_bool* stop) { mStop = stop; }

protected:
    void ReportWritten(const QByteArray& text) {
        if (mWriteHandler)
            mWriteHandler(text);
    }
    bool StopRequested() const { return mStop && mStop->load(); }

private:
    WriteHandler mWriteHandler;
    const std::atomic_bool* mStop = nullptr;
};

} // namespace zel
