// Uploads through the link worker (the window's road) to an instrument simulated on a
// pseudo-terminal that runs at the speed of the real line (115200 baud, 10 bits per character)
// and answers each sentence after 20 ms, and compares the time taken with the physical limit:
// the wire time of every character in both directions plus the instrument's answer times.
//
// Cases: one page through the blocking core on this thread (as zelpage runs it) and through the
// worker; a set of twelve pages in one connection; the same set while the window thread is busy
// (it sleeps 300 ms at a time between passes of its event loop, as under a modal box that
// ignores the link), which must not slow the transfer.
//
// The machine's other work shows in the figures (a late wake-up of either side idles the line),
// so several runs are made and the median is the figure to quote.
//
//   zel_bench_upload [runs]     (default 3)
#include "instrument_sim.h"
#include "link/destination_pages.h"
#include "link/link_worker.h"
#include "model/page_image.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr double kCharMicros = 1e6 * 10 / 115200; // start bit, 8 data bits, stop bit
constexpr int kAnswerMs = 20;
constexpr int kBusySliceMs = 300;

qint64 MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

QByteArray PageBlock(int seed) {
    QByteArray image(4096, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 37) ^ (i >> 5) ^ seed);
    return image + zel::PageDigest(image);
}

struct Figures {
    double measuredMs = 0; // start to the instrument's last reply
    double limitMs = 0;
    double idleMs = 0;    // the line waited for the program
    double openingMs = 0; // start to the first character the instrument read
    double net = 0;       // ratio without the simulator's own lateness
    bool intact = false;
};

// blocking: the session's blocking core on this thread (as zelpage drives it), no worker.
Figures RunOnce(int pages, bool busyWindow, bool lineSpeed, bool blocking = false) {
    zel::test::InstrumentConfig config;
    if (lineSpeed) {
        config.replyDelayMs = kAnswerMs;
        config.charMicros = kCharMicros;
    }
    zel::test::InstrumentSim sim(config);
    Figures figures;
    if (sim.DevicePath().isEmpty())
        return figures;

    zel::LinkJob job;
    job.chosenPort = sim.DevicePath();
    job.asSet = pages > 1;
    for (int number = 1; number <= pages; ++number)
        job.pages.append({number, QStringLiteral("page%1.dat").arg(number), PageBlock(number)});

    qint64 startNs = 0;
    if (blocking) {
        zel::UploadSession session;
        session.SetSettings(job);
        startNs = MonotonicNs();
        session.Upload(job.pages[0]);
    } else {
        zel::LinkWorker worker;
        // The window thread waits in its event loop as a window does; a busy one is held up
        // for kBusySliceMs at every pass.
        QEventLoop loop;
        QObject::connect(&worker, &zel::LinkWorker::Finished, &loop, &QEventLoop::quit);
        QTimer busy;
        busy.setInterval(0);
        QObject::connect(&busy, &QTimer::timeout, [] { QThread::msleep(kBusySliceMs); });
        if (busyWindow)
            busy.start();
        startNs = MonotonicNs();
        worker.Start(job);
        loop.exec();
    }

    const zel::test::WireStats wire = sim.Stats();
    figures.measuredMs = (wire.lastReplyNs - startNs) / 1e6;
    figures.limitMs =
        (wire.charsReceived + wire.charsSent) * (lineSpeed ? kCharMicros : 0) / 1000.0 +
        wire.replies * (lineSpeed ? kAnswerMs : 0);
    figures.idleMs = wire.programIdleNs / 1e6;
    figures.openingMs = (wire.firstReadNs - startNs) / 1e6;
    figures.net = (figures.measuredMs - wire.instrumentLateNs / 1e6) / figures.limitMs;
    figures.intact = true;
    for (const zel::PageWrite& page : job.pages) {
        const int pageId = zel::DestinationPages[page.number - 1].pageId;
        figures.intact = figures.intact && sim.Memory(pageId) == page.block;
    }
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;

    std::printf("uploads of 4112-byte page blocks at 115200 baud 8N1, %d ms answer time\n",
                kAnswerMs);
    std::printf("%-22s %3s %10s %10s %7s %7s %7s %8s\n", "case", "run", "measured", "limit",
                "ratio", "net", "idle", "opening");
    const struct {
        const char* name;
        int pages;
        bool busy;
        bool blocking;
    } cases[] = {{"one page, blocking", 1, false, true},
                 {"one page", 1, false, false},
                 {"set of twelve", 12, false, false},
                 {"set of twelve, busy", 12, true, false}};
    for (const auto& c : cases) {
        std::vector<double> ratios;
        std::vector<double> nets;
        for (int run = 1; run <= runs; ++run) {
            const Figures f = RunOnce(c.pages, c.busy, true, c.blocking);
            if (!f.intact) {
                std::fprintf(stderr, "%s, run %d: the upload did not finish intact\n", c.name, run);
                return 1;
            }
            const double ratio = f.measuredMs / f.limitMs;
            ratios.push_back(ratio);
            nets.push_back(f.net);
            std::printf("%-22s %3d %10.1f %10.1f %7.4f %7.4f %7.1f %8.1f\n", c.name, run,
                        f.measuredMs, f.limitMs, ratio, f.net, f.idleMs, f.openingMs);
        }
        std::sort(ratios.begin(), ratios.end());
        std::sort(nets.begin(), nets.end());
        std::printf("%-22s median ratio %.4f (best %.4f, worst %.4f), median net %.4f; "
                    "target <= 1.02\n",
                    c.name, ratios[ratios.size() / 2], ratios.front(), ratios.back(),
                    nets[nets.size() / 2]);
    }
    std::printf(
        "times in ms, from the start to the instrument's last reply; limit: wire time of every\n"
        "character both ways plus the answer times; net: the ratio without the simulator's own\n"
        "lateness (its thread woken late), which is no part of the program; idle: the line\n"
        "waited for the program; opening: start to the first character read (open, identify)\n");

    // The program's own cost: a set to an instrument without line speed or answer time.
    const Figures fast = RunOnce(12, false, false);
    std::printf("set of twelve without line speed: %.1f ms\n", fast.measuredMs);
    return 0;
}
