// Uploads a page block to an instrument simulated on a pseudo-terminal that runs at the speed of
// the real line (115200 baud, 10 bits per character) and answers each sentence after 20 ms, and
// compares the time taken with the physical limit: the wire time of every character in both
// directions plus the instrument's answer times.
//
// The machine's other work shows in the figures (a late wake-up of either side idles the line),
// so several runs are made and the median is the figure to quote.
//
//   zel_bench_upload [runs]     (default 5)
#include "instrument_sim.h"
#include "link/upload_session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr double kCharMicros = 1e6 * 10 / 115200; // start bit, 8 data bits, stop bit
constexpr int kAnswerMs = 20;
constexpr int kPage4 = 3;

qint64 MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

QByteArray PageBlock() {
    QByteArray block(4112, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 37) ^ (i >> 5));
    return block;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    const QByteArray block = PageBlock();

    std::printf("upload of a %lld-byte page block at 115200 baud 8N1, %d ms answer time\n",
                static_cast<long long>(block.size()), kAnswerMs);
    std::printf("%3s %9s %9s %7s %5s %9s %8s %7s %7s %8s %8s %7s\n", "run", "measured", "limit",
                "ratio", "sent", "answered", "replies", "idle", "late", "opening", "closing",
                "net");
    std::vector<double> ratios;
    std::vector<double> nets; // without the simulator's own lateness
    for (int run = 1; run <= runs; ++run) {
        zel::test::InstrumentConfig config;
        config.replyDelayMs = kAnswerMs;
        config.charMicros = kCharMicros;
        zel::test::InstrumentSim sim(config);
        if (sim.DevicePath().isEmpty()) {
            std::fprintf(stderr, "no pseudo-terminal available\n");
            return 1;
        }
        zel::UploadSession session;
        session.SetChosenPort(sim.DevicePath());
        session.SelectPage(kPage4);

        const qint64 startNs = MonotonicNs();
        const zel::UploadOutcome outcome = session.Upload(block);
        const qint64 endNs = MonotonicNs();
        const double measuredMs = (endNs - startNs) / 1e6;
        if (outcome != zel::UploadOutcome::Finished || sim.Memory(209) != block) {
            std::fprintf(stderr, "run %d: the upload did not finish intact\n", run);
            return 1;
        }

        const zel::test::WireStats wire = sim.Stats();
        const double limitMs =
            (wire.charsReceived + wire.charsSent) * kCharMicros / 1000.0 + wire.replies * kAnswerMs;
        const double ratio = measuredMs / limitMs;
        const double net = (measuredMs - wire.instrumentLateNs / 1e6) / limitMs;
        ratios.push_back(ratio);
        nets.push_back(net);
        std::printf("%3d %9.1f %9.1f %7.4f %5lld %9lld %8d %7.1f %7.1f %8.1f %8.1f %7.4f\n", run,
                    measuredMs, limitMs, ratio, static_cast<long long>(wire.charsReceived),
                    static_cast<long long>(wire.charsSent), wire.replies, wire.programIdleNs / 1e6,
                    wire.instrumentLateNs / 1e6, (wire.firstReadNs - startNs) / 1e6,
                    (endNs - wire.lastReplyNs) / 1e6, net);
    }
    std::printf(
        "times in ms; sent / answered: characters written by the program / by the instrument\n"
        "idle: the line waited for the program between characters and sentences\n"
        "late: the simulated instrument answered later than planned (its own thread woken late)\n"
        "opening: start to the first character read; closing: last reply to the end\n"
        "net: the ratio without the simulator's lateness, which is no part of the program\n");
    std::sort(ratios.begin(), ratios.end());
    std::sort(nets.begin(), nets.end());
    std::printf("ratio: best %.4f, median %.4f, worst %.4f (target <= 1.05)\n", ratios.front(),
                ratios[ratios.size() / 2], ratios.back());
    std::printf("net:   best %.4f, median %.4f, worst %.4f\n", nets.front(), nets[nets.size() / 2],
                nets.back());

    // The program's own cost: the same upload to an instrument without line speed or answer time.
    zel::test::InstrumentSim fast;
    zel::UploadSession session;
    session.SetChosenPort(fast.DevicePath());
    session.SelectPage(kPage4);
    QElapsedTimer clock;
    clock.start();
    session.Upload(block);
    const double fastMs = clock.nsecsElapsed() / 1e6;
    const zel::test::WireStats wire = fast.Stats();
    std::printf("without line speed: %.1f ms, %.2f us per character sent\n", fastMs,
                fastMs * 1000.0 / double(wire.charsReceived));
    return 0;
}
