#include "app/first_frame_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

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

// Processor time this process has used so far, user and system, in milliseconds: unlike the
// wall clock, it does not grow when other programs hold the processor.
long ProcessorMilliseconds() {
    timespec used{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) != 0)
        return -1;
    return used.tv_sec * 1000L + used.tv_nsec / 1000000L;
}

class FirstFrameProbe : public QObject {
public:
    FirstFrameProbe(QWidget& window, int idleMs) : QObject(&window), mIdleMs(idleMs) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !mPainted) {
            mPainted = true;
            // Runs once the paint in progress has reached the screen.
            QTimer::singleShot(0, this, [this] {
                std::printf("first-frame cpu-ms=%ld\n", ProcessorMilliseconds());
                std::fflush(stdout);
                QTimer::singleShot(mIdleMs, this, [] {
                    std::printf("idle rss-kb=%ld\n", ResidentKilobytes());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int mIdleMs;
    bool mPainted = false;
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
