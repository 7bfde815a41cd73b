#include "app/first_frame_probe.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <vector>

namespace zel {

namespace {

// Resident memory of this process, as the kernel counts it.
long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc have no size, so the whole text is read at once.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

qint64 Nanos(clockid_t clock) {
    timespec now{};
    if (clock_gettime(clock, &now) != 0)
        return -1;
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A moment of the run: processor time this process has used so far, user and system (unlike the
// wall clock, it does not grow when other programs hold the processor), and the monotonic clock.
struct Moment {
    qint64 processor = Nanos(CLOCK_PROCESS_CPUTIME_ID);
    qint64 wall = Nanos(CLOCK_MONOTONIC);
};

class FirstFrameProbe : public QObject {
public:
    FirstFrameProbe(QWidget& window, int idleMs) : QObject(&window), mIdleMs(idleMs) {
        bool ok = false;
        mStart = qEnvironmentVariable("ZEL_PROBE_START_NS").toLongLong(&ok);
        if (!ok)
            mStart = -1;
        mWaits.reserve(4096);
        if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance()) {
            connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
                if (mWaits.size() < mWaits.capacity())
                    mWaits.push_back(Moment());
            });
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !mPainted) {
            mPainted = true;
            // Runs once the paint in progress has reached the screen.
            QTimer::singleShot(0, this, [this] {
                Print("first-frame", Moment());
                std::printf("\n");
                std::fflush(stdout);
                QTimer::singleShot(mIdleMs, this, [this] { End(); });
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Print(const char* what, const Moment& at) const {
        std::printf("%s cpu-ms=%.1f wall-ms=%.1f", what, at.processor / 1e6,
                    mStart < 0 ? -1.0 : (at.wall - mStart) / 1e6);
    }

    void End() {
        const Moment end;
        Moment settled = end;
        for (auto wait = mWaits.rbegin(); wait != mWaits.rend(); ++wait) {
            if (end.processor - wait->processor >= 2'000'000)
                break;
            settled = *wait;
        }
        Print("idle", settled);
        std::printf(" rss-kb=%ld\n", ResidentKilobytes());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    int mIdleMs;
    qint64 mStart = -1;
    bool mPainted = false;
    std::vector<Moment> mWaits;
};

} // namespace

void ArmFirstFrameProbe(QWidget& window) {
    bool ok = false;
    const int idleMs = qEnvironmentVariableIntValue("ZEL_FIRST_FRAME_PROBE", &ok);
    if (!ok || idleMs < 0)
        return;
    window.installEventFilter(new FirstFrameProbe(window, idleMs));
}

} // namespace zel
