#pragma once

#include "link/reply_line.h"
#include "link/serial_port.h"

#include <QSerialPort>

namespace zel {

// The serial line on QSerialPort (USB-serial adapters and pseudo-terminals alike).
//
// Waits poll the device in slices of at most kWaitSliceMs and look at the stop request after each.
// QSerialPort's own read buffer is held to one reply line, so a flooding device fills neither it
// nor the line buffer.
// While a device is open QSerialPort holds a lock file for it in the system's lock folder, so a
// second program (or port) cannot open it: Open then fails with OpenFailure::Busy.
class QtSerialPort final : public SerialPort {
public:
    static constexpr int kWaitSliceMs = 10;
    // A drain that sees no progress for this long gives up with kPortErrorDrain.
    static constexpr int kDrainTimeoutMs = 3000;

    QtSerialPort();
    ~QtSerialPort() override;
    QtSerialPort(const QtSerialPort&) = delete;
    QtSerialPort& operator=(const QtSerialPort&) = delete;

    void Open(const QString& path) override;
    bool IsOpen() const override;
    OpenFailure LastOpenFailure() const override { return mOpenFailure; }
    void Close() override;
    void Purge() override;
    void Drain() override;
    void SendString(const QByteArray& text) override;
    QByteArray RecvLine(int silenceMs, int limitMs) override;
    int LastError() const override { return mLastError; }
    void SetLastError(int error) override { mLastError = error; }

private:
    // True when QSerialPort reports a failure of the device itself (unplugged, hung up, I/O error)
    // rather than a time-out or an unsupported control line.
    bool DeviceFailed() const;
    // Moves what the device sent into the line buffer, as much as it has room for.
    bool TakeReceived();
    bool WriteNow(const QByteArray& text);

    QSerialPort mPort;
    ReplyLineBuffer mReceived; // characters read from the device and not yet returned as a line
    int mLastError = 0;
    OpenFailure mOpenFailure = OpenFailure::None;
};

} // namespace zel
