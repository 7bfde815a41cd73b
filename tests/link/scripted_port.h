#pragma once

#include "link/serial_port.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace zel::test {

// Error numbers the scripted port injects; any value the commands do not use themselves.
inline constexpr int kInjectedWriteError = 7001;
inline constexpr int kInjectedDrainError = 7002;

// A serial port driven by a script, for the command and session tests: it records every call,
// answers each complete request through responder and fails where a test asks it to. It never
// waits: a receive without a complete line in store times out at once (or reports the stop
// request).
class ScriptedPort final : public SerialPort {
public:
    // Bytes the device puts on the line after a request (CR LF removed); empty means silence.
    std::function<QByteArray(const QString& path, const QByteArray& request)> responder;
    QMap<QString, OpenFailure> refusedPaths; // paths that do not open, and why
    int failWriteAt = 0;                     // the n-th send call (1-based) fails; 0 = never
    int failDrainAt = 0;                     // the n-th drain call (1-based) fails; 0 = never

    // What happened.
    QStringList opened;
    QByteArray sent;            // every character sent, in order
    QList<QByteArray> requests; // complete request lines, without CR LF
    int sendCalls = 0;
    int drainCalls = 0;

    void Open(const QString& path) override;
    bool IsOpen() const override { return mOpen; }
    OpenFailure LastOpenFailure() const override { return mOpenFailure; }
    void Close() override;
    void Purge() override { mReceived.clear(); }
    void Drain() override;
    void SendString(const QByteArray& text) override;
    QByteArray RecvLine(int silenceMs, int limitMs) override;
    int LastError() const override { return mLastError; }
    void SetLastError(int error) override { mLastError = error; }

    const QString& Path() const { return mPath; }

private:
    bool mOpen = false;
    OpenFailure mOpenFailure = OpenFailure::None;
    QString mPath;
    QByteArray mLine;
    QByteArray mReceived;
    int mLastError = 0;
};

} // namespace zel::test
