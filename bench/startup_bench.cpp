// Start-up and idle memory of the designer against two yardsticks, measured side by side in one
// run: the fair floor (a plain Qt Widgets window with a widget tree like the designer's) and a
// bare window of the same size. The three programs take turns, each started afresh, and report
// through the first-frame probe: processor and wall time to the first painted frame and to idle
// (where the program last settled), and resident memory after a second of idling. All run in one
// temporary home, whose settings point the versions check at a closed port on this machine, so
// no network is involved.
//
//   zel_bench_startup [rounds] [designer] [fair floor] [bare window]
//       (default 15 rounds, the programs beside this one)
//
// Run it in a release build under a display (Xvfb, as bench/startup.sh does). Prints the median
// and the 90th percentile of each figure and the designer's ratios to both yardsticks (medians
// of the rounds' ratios).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace {

constexpr int kFigures = 5;
constexpr const char* kFigureNames[kFigures] = {"processor to first frame", "wall to first frame",
                                                "processor to idle", "wall to idle",
                                                "memory at idle"};
constexpr const char* kUnits[kFigures] = {"ms", "ms", "ms", "ms", "MB"};
using Start = std::array<double, kFigures>;

// The number after `key` in the probe's line `line`.
double ValueOf(const QByteArray& line, const char* key) {
    const int at = line.indexOf(key);
    return at < 0 ? -1 : line.mid(at + qstrlen(key)).split(' ').value(0).trimmed().toDouble();
}

std::optional<Start> RunOnce(const QString& program, QProcessEnvironment environment) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    environment.insert(QStringLiteral("ZEL_PROBE_START_NS"),
                       QString::number(qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {});
    QByteArray output;
    while (process.waitForReadyRead(20000)) {
        output += process.readAllStandardOutput();
        const int frame = output.indexOf("first-frame ");
        const int idle = output.indexOf("idle ");
        if (frame >= 0 && idle >= 0 && output.indexOf('\n', idle) > 0) {
            process.waitForFinished(5000);
            const QByteArray first = output.mid(frame).split('\n').value(0);
            const QByteArray last = output.mid(idle).split('\n').value(0);
            return Start{ValueOf(first, "cpu-ms="), ValueOf(first, "wall-ms="),
                         ValueOf(last, "cpu-ms="), ValueOf(last, "wall-ms="),
                         ValueOf(last, "rss-kb=") / 1024.0};
        }
    }
    process.kill();
    process.waitForFinished();
    return std::nullopt;
}

double Percentile(std::vector<double> values, double part) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(values.size() * part))];
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rounds = args.size() > 1 ? std::max(1, args[1].toInt()) : 15;
    const QDir here(QCoreApplication::applicationDirPath());
    const QString programs[3] = {
        args.size() > 2 ? args[2] : here.filePath(QStringLiteral("../src/app/zelpages")),
        args.size() > 3 ? args[3] : here.filePath(QStringLiteral("zel_bench_fair_floor")),
        args.size() > 4 ? args[4] : here.filePath(QStringLiteral("zel_bench_bare_window"))};
    const char* names[3] = {"designer", "fair floor", "bare window"};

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
    for (const QString& program : programs) {
        if (!RunOnce(program, environment)) {
            std::fprintf(stderr, "%s did not show its window\n", qPrintable(program));
            return 1;
        }
    }
    std::vector<double> figures[3][kFigures];
    std::vector<double> ratios[2][kFigures];
    for (int round = 0; round < rounds; ++round) {
        // Taking turns in a changing order keeps a slow spell of the machine from favouring one.
        Start starts[3];
        for (int turn = 0; turn < 3; ++turn) {
            const int which = (round + turn) % 3;
            const std::optional<Start> start = RunOnce(programs[which], environment);
            if (!start) {
                std::fprintf(stderr, "%s failed in round %d\n", names[which], round + 1);
                return 1;
            }
            starts[which] = *start;
        }
        for (int f = 0; f < kFigures; ++f) {
            for (int p = 0; p < 3; ++p)
                figures[p][f].push_back(starts[p][f]);
            ratios[0][f].push_back(starts[0][f] / starts[1][f]);
            ratios[1][f].push_back(starts[0][f] / starts[2][f]);
        }
    }
    std::printf("Start-up, %d rounds: median (90th percentile)\n", rounds);
    std::printf("%-26s %20s %20s %20s   designer / fair floor, / bare window\n", "", names[0],
                names[1], names[2]);
    for (int f = 0; f < kFigures; ++f) {
        std::printf("%-26s", kFigureNames[f]);
        for (int p = 0; p < 3; ++p)
            std::printf(" %9.1f (%6.1f) %s", Median(figures[p][f]), Percentile(figures[p][f], 0.9),
                        kUnits[f]);
        std::printf("   %.2f x, %.2f x\n", Median(ratios[0][f]), Median(ratios[1][f]));
    }
    return 0;
}
