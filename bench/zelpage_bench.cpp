// What zelpage's commands cost to run, against a Qt console program that reads the same page
// file: processor time (user and system, as the kernel counts it for the finished process) and
// wall time of each run, the programs taking turns.
//
//   zel_bench_zelpage ZELPAGE PAGE.dat LABELLED.dat SET.zelset [rounds]    (default 15)
//
// PAGE.dat holds no label, LABELLED.dat at least one. The yardstick is zel_bench_console_floor
// beside this program. Prints the median and the 90th percentile of each, and each command's
// processor time as a multiple of the yardstick's (median of the rounds' ratios).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double processorMs = -1;
    double wallMs = -1;
};

// Runs `arguments` (the program first) with its output thrown away.
Run RunOnce(const QStringList& arguments) {
    std::vector<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer clock;
    clock.start();
    pid_t child = 0;
    Run run;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage used{};
        if (wait4(child, &status, 0, &used) == child && WIFEXITED(status) &&
            WEXITSTATUS(status) == 0) {
            run.wallMs = clock.nsecsElapsed() / 1e6;
            run.processorMs = (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1e3 +
                              (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e3;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

double Percentile(std::vector<double> values, double part) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(values.size() * part))];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(
            stderr, "usage: zel_bench_zelpage ZELPAGE PAGE.dat LABELLED.dat SET.zelset [rounds]\n");
        return 2;
    }
    const QString& zelpage = args[1];
    const int rounds = args.size() > 5 ? std::max(1, args[5].toInt()) : 15;
    const QString floor =
        QDir(QCoreApplication::applicationDirPath()).filePath("zel_bench_console_floor");
    QTemporaryDir out;
    const struct {
        const char* name;
        QStringList arguments;
    } runs[] = {
        {"console program", {floor, args[2]}},
        {"check PAGE.dat", {zelpage, "check", args[2]}},
        {"dump PAGE.dat", {zelpage, "dump", args[2]}},
        {"dump LABELLED.dat", {zelpage, "dump", args[3]}},
        {"ports", {zelpage, "ports"}},
        {"sheet to PNG", {zelpage, "sheet", args[4], out.filePath("sheet.png")}},
        {"sheet to PDF", {zelpage, "sheet", args[4], out.filePath("sheet.pdf")}},
    };
    constexpr int kRuns = std::size(runs);
    std::vector<double> processor[kRuns], wall[kRuns], ratio[kRuns];
    for (const auto& run : runs)
        RunOnce(run.arguments); // the file cache
    for (int round = 0; round < rounds; ++round) {
        double floorMs = 0;
        for (int i = 0; i < kRuns; ++i) {
            const Run run = RunOnce(runs[i].arguments);
            if (run.processorMs < 0) {
                std::fprintf(stderr, "%s failed\n", runs[i].name);
                return 1;
            }
            if (i == 0)
                floorMs = run.processorMs;
            processor[i].push_back(run.processorMs);
            wall[i].push_back(run.wallMs);
            ratio[i].push_back(run.processorMs / std::max(0.5, floorMs));
        }
    }
    std::printf("%d rounds, ms: processor median (p90), wall median (p90), processor / console "
                "program\n",
                rounds);
    for (int i = 0; i < kRuns; ++i) {
        std::printf("%-20s %8.1f (%6.1f)  %8.1f (%6.1f)  %5.2f x\n", runs[i].name,
                    Percentile(processor[i], 0.5), Percentile(processor[i], 0.9),
                    Percentile(wall[i], 0.5), Percentile(wall[i], 0.9), Percentile(ratio[i], 0.5));
    }
    return 0;
}
