#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>

namespace zel::test {

// What the simulated instrument does with a request.
enum class Fault {
    None,    // answers as the instrument does
    Silent,  // reads the request and never answers
    Corrupt, // answers with a wrong checksum
    HangUp,  // the cable is pulled: the line goes away on receiving the request
    Flood,   // from the request on, characters without a line end as fast as the line takes them
    Trickle, // from the request on, one character every trickleMs, never a line end
};

struct InstrumentConfig {
    QByteArray idField = "00000000ZEL BT"; // field 1 of the identification reply
    QByteArray version = "1.05";
    QByteArray serialNumber = "4242";
    QByteArray extra = "0";
    Fault identifyFault = Fault::None;
    Fault writeFault = Fault::None;
    int writeFaultFrom = 1;  // the first memory-write sentence (1-based) that meets writeFault
    int replyDelayMs = 0;    // the instrument's answer time after a request's CR LF
    double charMicros = 0.0; // wire time of one character in each direction; 0 = no pacing
    int trickleMs = 100;     // pace of a Trickle fault
};

// Wire traffic so far, for working out the physical limit of a transfer.
struct WireStats {
    qint64 charsReceived = 0; // characters the instrument read
    qint64 charsSent = 0;     // characters of its replies
    int replies = 0;
    // Time the line stood idle waiting for the program's next character after the previous one
    // (or the previous reply) had gone through.
    qint64 programIdleNs = 0;
    // Time the instrument's replies ended later than planned (its own thread woken late).
    qint64 instrumentLateNs = 0;
    // CLOCK_MONOTONIC times of the first character read and the end of the last reply.
    qint64 firstReadNs = 0;
    qint64 lastReplyNs = 0;
};

// An instrument on a pseudo-terminal, answering identification and memory-write sentences from
// its own thread. Open DevicePath() with the serial port under test. The instrument keeps the
// terminal open itself, so the program may open and close it as often as it likes; only a
// HangUp fault (or HangUp()) takes the line away.
class InstrumentSim {
public:
    explicit InstrumentSim(InstrumentConfig config = {});
    ~InstrumentSim();
    InstrumentSim(const InstrumentSim&) = delete;
    InstrumentSim& operator=(const InstrumentSim&) = delete;

    // The terminal's path, e.g. /dev/pts/7; empty when no pseudo-terminal could be made.
    QString DevicePath() const { return mDevicePath; }

    QList<QByteArray> Requests() const; // every complete line read, without CR LF, in order
    int MemoryWrites() const;           // memory-write sentences read
    QByteArray Memory(int page) const;  // bytes written to a page, from address 0
    WireStats Stats() const;
    bool HungUp() const { return mHungUp; }

    // Puts bytes on the line as they are (for tests of the port's line handling).
    void SendRaw(const QByteArray& bytes);
    // Waits until the program's end of the line holds at least `bytes` characters it has not read
    // (the terminal passes what the instrument writes on a moment later), at most `timeoutMs`.
    bool WaitForUnread(int bytes, int timeoutMs);
    // Pulls the cable now; returns when the line is gone.
    void HangUp();

private:
    void Run();
    void Handle(const QByteArray& line, qint64 arrivalNs);
    void Answer(const QByteArray& bytes, qint64 startNs);
    // The poll time-out in milliseconds until the next trickled character (-1: none due).
    int StreamTimeoutMs() const;
    // Puts the flood or the trickle's next character on the line when it is due.
    void Stream(bool writable);
    void WriteAll(const char* data, qsizetype size);
    void CloseLine();

    InstrumentConfig mConfig;
    QString mDevicePath;
    int mMaster = -1;
    int mSlave = -1; // kept open so the line survives the program closing its side
    int mWake[2] = {-1, -1};
    std::thread mThread;
    std::atomic_bool mHungUp = false;
    std::atomic_bool mStopped = false; // the instrument's thread has ended
    qint64 mLineFreeNs = 0;            // when the last character on the line went through
    Fault mStream = Fault::None;       // Flood or Trickle once one has begun
    qint64 mNextTrickleNs = 0;

    mutable std::mutex mMutex; // guards everything below and writes to the line
    QList<QByteArray> mRequests;
    int mMemoryWrites = 0;
    QMap<int, QByteArray> mMemory;
    WireStats mStats;
};

} // namespace zel::test
