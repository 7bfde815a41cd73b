// Start-up and idle memory of the designer against a bare Qt Widgets window of the same size,
// measured side by side in one run: the two programs take turns, each started afresh, timed from
// the start of its process to its first painted frame, and weighed (resident memory) after a
// second of idling. Both run in one temporary home, whose settings point the versions check at a
// closed port on this machine, so no network is involved.
//
//   zel_bench_startup [rounds] [designer] [bare window]    (default 15, beside this program)
//
// Run it in a release build under a display (Xvfb, as bench/startup.sh does). Prints the median
// and the spread of each figure and the designer's ratios to the bare window.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Start {
    double firstFrameMs = 0;
    double firstFrameCpuMs = 0;
    double idleRssMb = 0;
};

std::optional<Start> RunOnce(const QString& program, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    Start start;
    QByteArray output;
    bool framed = false;
    while (process.waitForReadyRead(20000)) {
        output += process.readAllStandardOutput();
        const int frame = output.indexOf("first-frame cpu-ms=");
        if (!framed && frame >= 0 && output.indexOf('\n', frame) > 0) {
            start.firstFrameMs = clock.nsecsElapsed() / 1e6;
            start.firstFrameCpuMs = output.mid(frame + 19).split('\n').value(0).toDouble();
            framed = true;
        }
        const int idle = output.indexOf("idle rss-kb=");
        if (idle >= 0 && output.indexOf('\n', idle) > 0) {
            start.idleRssMb = output.mid(idle + 12).trimmed().toDouble() / 1024.0;
            process.waitForFinished(5000);
            return framed ? std::optional<Start>(start) : std::nullopt;
        }
    }
    process.kill();
    process.waitForFinished();
    return std::nullopt;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintRow(const char* name, const std::vector<double>& values, const char* unit) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::printf("  %-22s median %7.1f %s   (%.1f to %.1f)\n", name, Median(values), unit, *low,
                *high);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rounds = args.size() > 1 ? std::max(1, args[1].toInt()) : 15;
    const QString here = QCoreApplication::applicationDirPath();
    const QString designer =
        args.size() > 2 ? args[2] : QDir(here).filePath(QStringLiteral("../src/app/zelpages"));
    const QString bare =
        args.size() > 3 ? args[3] : QDir(here).filePath(QStringLiteral("zel_bench_bare_window"));

    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral(".config"));
    QFile settings(home.filePath(QStringLiteral(".config/ZelPages.cfg")));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("[Application]\nVersionsUrl=http://127.0.0.1:9/versions.inf\n");
    settings.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("ZEL_FIRST_FRAME_PROBE"), QStringLiteral("1000"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());

    // One start of each first, unmeasured: it fills the file cache and makes the folders.
    if (!RunOnce(designer, environment) || !RunOnce(bare, environment)) {
        std::fprintf(stderr, "A program did not show its window: %s, %s\n", qPrintable(designer),
                     qPrintable(bare));
        return 1;
    }
    std::vector<double> designerMs, bareMs, designerCpu, bareCpu, designerMb, bareMb, timeRatios,
        cpuRatios;
    for (int round = 0; round < rounds; ++round) {
        // Taking turns in both orders keeps a slow spell of the machine from favouring one.
        const bool designerFirst = round % 2 == 0;
        std::optional<Start> first = RunOnce(designerFirst ? designer : bare, environment);
        std::optional<Start> second = RunOnce(designerFirst ? bare : designer, environment);
        if (!first || !second) {
            std::fprintf(stderr, "A start failed in round %d\n", round + 1);
            return 1;
        }
        const Start& d = designerFirst ? *first : *second;
        const Start& b = designerFirst ? *second : *first;
        designerMs.push_back(d.firstFrameMs);
        bareMs.push_back(b.firstFrameMs);
        designerCpu.push_back(d.firstFrameCpuMs);
        bareCpu.push_back(b.firstFrameCpuMs);
        cpuRatios.push_back(d.firstFrameCpuMs / b.firstFrameCpuMs);
        designerMb.push_back(d.idleRssMb);
        bareMb.push_back(b.idleRssMb);
        timeRatios.push_back(d.firstFrameMs / b.firstFrameMs);
    }
    std::printf("Start-up to the first frame and resident memory after 1 s idle, %d rounds\n",
                rounds);
    PrintRow("designer start-up", designerMs, "ms");
    PrintRow("bare window start-up", bareMs, "ms");
    PrintRow("start-up ratio", timeRatios, "x ");
    PrintRow("designer processor", designerCpu, "ms");
    PrintRow("bare window processor", bareCpu, "ms");
    PrintRow("processor ratio", cpuRatios, "x ");
    PrintRow("designer idle memory", designerMb, "MB");
    PrintRow("bare window idle memory", bareMb, "MB");
    std::printf("  start-up: %.2f x the bare window (median of the rounds' ratios)\n",
                Median(timeRatios));
    std::printf("  processor time to the first frame: %.2f x the bare window (median of ratios)\n",
                Median(cpuRatios));
    std::printf("  idle memory: %.2f x the bare window (medians)\n",
                Median(designerMb) / Median(bareMb));
    return 0;
}
