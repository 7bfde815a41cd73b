/*
 * Plays the instrument on a pseudo-terminal from a thread of its own. The constructor sets up the
 * terminal pair and starts Run, which gathers characters into lines and passes each complete one
 * to Handle; that records it, updates the page memory and picks a reply or a fault, and Answer
 * writes the reply at the configured pace. Other threads reach the running loop through a pipe,
 * one byte meaning stop or hang up. One mutex guards the records and the writes to the line, and
 * it is not recursive, so nothing that writes or closes the line may be called while holding it.
 */
#include "instrument_sim.h"

#include "link/sentence.h"

#include <QDeadlineTimer>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

namespace zel::test {

namespace {

// The same clock as SleepUntilNs, so times taken here can be turned into deadlines there; changes
// to the wall clock do not disturb them.
qint64 NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void SleepUntilNs(qint64 deadline) {
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(deadline / 1'000'000'000);
    ts.tv_nsec = static_cast<long>(deadline % 1'000'000'000);
    // The deadline is absolute, so going back to sleep after a signal does not lengthen the wait,
    // and a deadline already past returns at once. The error is the return value here, not errno.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

QByteArray Sentence(const QByteArray& body) {
    return AddFrame(body) + "\r\n";
}

QByteArray CorruptSentence(const QByteArray& body) {
    // A checksum that is valid hex but one off.
    const QByteArray good = Checksum(body);
    // Adding one keeps the digits well formed but wrong: 6B becomes 6C, and FF wraps to 00, which
    // the padding keeps at two digits.
    const int value = (good.toInt(nullptr, 16) + 1) & 0xFF;
    return '$' + body + '*' + QByteArray::number(value, 16).toUpper().rightJustified(2, '0') +
           "\r\n";
}

} // namespace

// Every early return leaves the device path empty and no thread running, which is how callers
// recognise a failed setup. The destructor closes whatever was opened up to then.
InstrumentSim::InstrumentSim(InstrumentConfig config) : mConfig(std::move(config)) {
    mMaster = posix_openpt(O_RDWR | O_NOCTTY);
    if (mMaster < 0 || grantpt(mMaster) != 0 || unlockpt(mMaster) != 0)
        return;
    char name[128] = {};
    if (ptsname_r(mMaster, name, sizeof name) != 0)
        return;
    mSlave = ::open(name, O_RDWR | O_NOCTTY);
    if (mSlave < 0)
        return;
    // Raw from the start: no echo of replies, no line editing, no CR LF translation.
    termios tio{};
    tcgetattr(mSlave, &tio);
    cfmakeraw(&tio);
    tcsetattr(mSlave, TCSANOW, &tio);
    // With a non-blocking master a full line yields EAGAIN instead of holding the thread inside
    // write while it owns the mutex.
    fcntl(mMaster, F_SETFL, fcntl(mMaster, F_GETFL) | O_NONBLOCK);
    if (pipe(mWake) != 0)
        return;
    mDevicePath = QString::fromLocal8Bit(name);
    // Started last, because Run uses the descriptors and the pipe from its first round on.
    mThread = std::thread([this] {
        Run();
        // Lets HangUp stop waiting if Run ended for another reason than a hang-up.
        mStopped = true;
    });
}

InstrumentSim::~InstrumentSim() {
    if (mThread.joinable()) {
        const char stop = 'q';
        [[maybe_unused]] const auto ignored = ::write(mWake[1], &stop, 1);
        // The thread must be gone before the descriptors are closed, or it could still poll or
        // read them. If it ended earlier, the byte just stays in the pipe.
        mThread.join();
    }
    CloseLine();
    for (int fd : mWake)
        if (fd >= 0)
            ::close(fd);
}

void InstrumentSim::CloseLine() {
    std::lock_guard lock(mMutex);
    if (mMaster >= 0)
        ::close(mMaster);
    if (mSlave >= 0)
        ::close(mSlave);
    // Setting both to -1 makes a second call harmless and tells WriteAll that the line is gone.
    mMaster = mSlave = -1;
}

void InstrumentSim::HangUp() {
    // The instrument's thread owns the line while it runs; it pulls the cable itself.
    const char hangUp = 'h';
    if (mThread.joinable() && ::write(mWake[1], &hangUp, 1) == 1) {
        // Run closes the line before it sets mHungUp, so the line is really gone when this loop
        // ends that way. After an earlier hang-up the flag is already set and the loop ends at
        // once.
        while (!mHungUp && !mStopped)
            std::this_thread::yield();
        return;
    }
    mHungUp = true;
    CloseLine();
}

QList<QByteArray> InstrumentSim::Requests() const {
    std::lock_guard lock(mMutex);
    return mRequests;
}

int InstrumentSim::MemoryWrites() const {
    std::lock_guard lock(mMutex);
    return mMemoryWrites;
}

QByteArray InstrumentSim::Memory(int page) const {
    std::lock_guard lock(mMutex);
    // A page that was never written comes back as an empty array.
    return mMemory.value(page);
}

WireStats InstrumentSim::Stats() const {
    std::lock_guard lock(mMutex);
    return mStats;
}

void InstrumentSim::SendRaw(const QByteArray& bytes) {
    WriteAll(bytes.constData(), bytes.size());
}

bool InstrumentSim::WaitForUnread(int bytes, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        int unread = 0;
        // FIONREAD counts what waits in the terminal without taking it, and this descriptor shares
        // its input queue with the one the program opened. The count is checked before the
        // deadline, so a time-out of 0 still gets one look.
        if (::ioctl(mSlave, FIONREAD, &unread) == 0 && unread >= bytes)
            return true;
        if (deadline.hasExpired())
            return false;
        pollfd pfd{mSlave, POLLIN, 0};
        poll(&pfd, 1, 1);
    }
}

// Repeats until everything is written, as one write may take just a part. The mutex stays held
// throughout, so the getters wait meanwhile. On a closed line it does nothing.
void InstrumentSim::WriteAll(const char* data, qsizetype size) {
    std::lock_guard lock(mMutex);
    while (size > 0 && mMaster >= 0) {
        const ssize_t n = ::write(mMaster, data, static_cast<size_t>(size));
        if (n > 0) {
            data += n;
            size -= n;
        } else if (n < 0 && errno == EAGAIN) {
            pollfd pfd{mMaster, POLLOUT, 0};
            poll(&pfd, 1, 10);
        } else if (n < 0 && errno != EINTR) {
            return;
        }
    }
}

void InstrumentSim::Run() {
    // At 1e6 / 11520 microseconds per character this gives 86806 ns.
    const qint64 charNs = std::llround(mConfig.charMicros * 1000.0);
    if (charNs > 0) {
        // A real line keeps its pace whatever else the computer does: wake up close to the
        // deadlines and, where the system allows it, ahead of other work. This thread sleeps
        // between characters, so it never holds a processor for long.
        prctl(PR_SET_TIMERSLACK, 1UL);
        sched_param param{};
        param.sched_priority = 1;
        pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
    }
    QByteArray line;
    qint64 lastArrival = 0;
    while (!mHungUp) {
        // POLLOUT is asked for just during a flood: an idle line is nearly always writable, so
        // poll would otherwise return at once and the loop would spin.
        const short events = mStream == Fault::Flood ? POLLIN | POLLOUT : POLLIN;
        pollfd fds[2] = {{mMaster, events, 0}, {mWake[0], POLLIN, 0}};
        // Only a wait for characters not yet written counts as the line waiting for the program.
        int ready = poll(fds, 2, 0);
        const bool waited = ready == 0;
        // The first poll did not wait. Finding nothing there proves that the program had not yet
        // written its next character.
        if (waited)
            ready = poll(fds, 2, StreamTimeoutMs());
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Called in every round, since a due trickle shows up as a poll time-out and not as an
        // event.
        Stream((fds[0].revents & POLLOUT) != 0);
        if (fds[1].revents != 0) {
            char command = 'q';
            [[maybe_unused]] const auto ignored = ::read(mWake[0], &command, 1);
            if (command == 'h') {
                CloseLine();
                mHungUp = true;
            }
            return;
        }
        if ((fds[0].revents & (POLLIN | POLLHUP)) == 0)
            continue;
        char buffer[512];
        const ssize_t n = ::read(mMaster, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        const qint64 readAt = NowNs();
        // The line is free once the last character in either direction has gone through, a
        // request's or a reply's.
        mLineFreeNs = std::max(mLineFreeNs, lastArrival);
        {
            std::lock_guard lock(mMutex);
            mStats.charsReceived += n;
            if (mStats.firstReadNs == 0)
                mStats.firstReadNs = readAt;
            // Idle time needs earlier traffic and a real wait. If the line was free at 1,000,000
            // ns and the read came at 1,250,000 ns, 250,000 ns are added.
            if (waited && mLineFreeNs > 0 && readAt > mLineFreeNs)
                mStats.programIdleNs += readAt - mLineFreeNs;
        }
        // Three characters read together on an idle line arrive one, two and three character times
        // after the read. Handle may hang up in the middle of a batch; the rest is then dropped.
        for (ssize_t i = 0; i < n && !mHungUp; ++i) {
            // A character is complete one wire time after the previous one, or after it was
            // handed to the line, whichever is later.
            lastArrival = std::max(lastArrival, readAt) + charNs;
            line.append(buffer[i]);
            if (line.endsWith("\r\n")) {
                line.chop(2);
                Handle(line, lastArrival);
                line.clear();
            }
        }
        // Nothing more can come through before the characters read so far have; reading in
        // batches also spares the program a wake-up of this thread per character.
        if (charNs > 0 && !line.isEmpty())
            SleepUntilNs(lastArrival);
    }
}

void InstrumentSim::Handle(const QByteArray& line, qint64 arrivalNs) {
    const QList<QByteArray> fields = SplitFields(line);
    const QByteArray address = fields.value(0);
    Fault fault = Fault::Silent; // anything not understood goes unanswered
    QByteArray reply;
    {
        // The lock covers just the bookkeeping. It is released before the switch below, because
        // Answer and CloseLine take it themselves.
        std::lock_guard lock(mMutex);
        mRequests.append(line);
        if (address == "PBRVVID") {
            fault = mConfig.identifyFault;
            reply = "PBRVVID," + mConfig.idField + ',' + mConfig.version + ',' +
                    mConfig.serialNumber + ',' + mConfig.extra;
        } else if (address == "PBRVWMM" && fields.size() >= 6) {
            ++mMemoryWrites;
            // The sentence is counted first, so writeFaultFrom = 43 makes the 43rd write the first
            // to fail.
            fault = mMemoryWrites >= mConfig.writeFaultFrom ? mConfig.writeFault : Fault::None;
            // A hang-up loses the data, while the other faults store it: a corrupt acknowledgement
            // still means that the bytes arrived.
            if (fault != Fault::HangUp) {
                const int page = fields[2].toInt();
                const int at = fields[3].toInt();
                const QByteArray data = QByteArray::fromHex(fields[5]);
                QByteArray& memory = mMemory[page];
                // Grows the page with zeros up to the end of this chunk, for example to 220 bytes
                // for 110 bytes at address 110. The replacement then overwrites in place and keeps
                // the size.
                if (memory.size() < at + data.size())
                    memory.resize(at + data.size(), '\0');
                memory.replace(at, data.size(), data);
            }
            reply = "PBRVWMM,OK";
        }
    }
    switch (fault) {
    case Fault::None:
        Answer(Sentence(reply), arrivalNs);
        break;
    case Fault::Corrupt:
        Answer(CorruptSentence(reply), arrivalNs);
        break;
    case Fault::HangUp:
        CloseLine();
        mHungUp = true;
        break;
    case Fault::Flood:
    case Fault::Trickle:
        // Nothing is sent here; the next rounds of Run keep the stream going.
        mStream = fault;
        mNextTrickleNs = NowNs() + qint64(mConfig.trickleMs) * 1'000'000;
        break;
    case Fault::Silent:
        break;
    }
}

int InstrumentSim::StreamTimeoutMs() const {
    if (mStream != Fault::Trickle)
        return -1;
    // The division drops fractions, so 1 is added to avoid waking early: 2.5 ms to go gives 3. A
    // character overdue by a millisecond or more gives 0.
    return static_cast<int>(std::max<qint64>(0, (mNextTrickleNs - NowNs()) / 1'000'000 + 1));
}

void InstrumentSim::Stream(bool writable) {
    if (mStream == Fault::Flood && writable) {
        static const QByteArray kFlood(4096, 'F');
        std::lock_guard lock(mMutex);
        const ssize_t n = ::write(mMaster, kFlood.constData(), size_t(kFlood.size()));
        if (n > 0)
            mStats.charsSent += n;
    } else if (mStream == Fault::Trickle && NowNs() >= mNextTrickleNs) {
        WriteAll("T", 1);
        // Counted on from the planned time, not from now, so a late wake-up does not slow the
        // average pace.
        mNextTrickleNs += qint64(mConfig.trickleMs) * 1'000'000;
        std::lock_guard lock(mMutex);
        ++mStats.charsSent;
    }
}

void InstrumentSim::Answer(const QByteArray& bytes, qint64 arrivalNs) {
    const qint64 charNs = std::llround(mConfig.charMicros * 1000.0);
    const qint64 start = arrivalNs + qint64(mConfig.replyDelayMs) * 1'000'000;
    if (charNs == 0) {
        SleepUntilNs(start);
        WriteAll(bytes.constData(), bytes.size());
    } else {
        // Each character reaches the program when its last bit has been sent.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            // Each deadline is worked out from the start, so one late character does not delay the
            // following ones. A 16-character acknowledgement at 86806 ns each ends 1,388,896 ns
            // after the start.
            SleepUntilNs(start + (i + 1) * charNs);
            WriteAll(bytes.constData() + i, 1);
        }
    }
    const qint64 planned = start + bytes.size() * charNs;
    const qint64 done = NowNs();
    // If the reply ended late, the program's idle time is counted from its real end, so the
    // simulator's own delay is not charged to the program.
    mLineFreeNs = std::max(planned, done);
    std::lock_guard lock(mMutex);
    mStats.charsSent += bytes.size();
    ++mStats.replies;
    mStats.instrumentLateNs += std::max<qint64>(0, done - planned);
    mStats.lastReplyNs = done;
}

} // namespace zel::test
