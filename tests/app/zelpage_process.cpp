/*
 * Runs the built zelpage executable as a child process and gathers its exit code, both output
 * streams and whether it crashed into one result for the tests to examine. The runners start the
 * process, wait for it and then collect the result, in that order, because the output is complete
 * only once the process has ended. A process that outlives its time limit is killed and recorded
 * as a test failure, yet its result is still returned.
 */
#include "zelpage_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace zel::test {

namespace {

constexpr int kRunTimeoutMs = 20000;
constexpr int kPollMs = 5;

ZelPageRun Finish(QProcess& process) {
    ZelPageRun run;
    run.crashed =
        process.state() != QProcess::NotRunning || process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

QList<QByteArray> ZelPageRun::OutLines() const {
    QList<QByteArray> lines = out.split('\n');
    // Text that ends in a newline splits into its lines and one empty piece, which is dropped.
    // Empty output gives an empty list in the same way.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

bool ZelPageRun::OneErrorLineWith(const QStringList& parts) const {
    if (err.count('\n') != 1 || !err.endsWith('\n')) {
        return false;
    }
    const QString line = QString::fromUtf8(err);
    for (const QString& part : parts) {
        if (!line.contains(part)) {
            return false;
        }
    }
    return true;
}

ZelPageRun RunZelPage(const QStringList& arguments) {
    return RunZelPageWithInput(arguments, {});
}

ZelPageRun RunZelPageWithInput(const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(QStringLiteral(ZELPAGE_PATH), arguments);
    process.write(input);
    // Without this, a command that reads standard input to its end would wait until the time
    // limit.
    process.closeWriteChannel();
    process.waitForFinished(kRunTimeoutMs);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "zelpage did not end: " << arguments.join(' ').toStdString();
    }
    return Finish(process);
}

ZelPageRun RunZelPage(const QStringList& arguments,
                      const std::function<void(QProcess&)>& whileRunning, int timeoutMs) {
    QProcess process;
    process.start(QStringLiteral(ZELPAGE_PATH), arguments);
    // The callback may signal the process, which needs it to have started.
    process.waitForStarted();
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs) {
        whileRunning(process);
        // This wait also lets QProcess notice the end of the process, as no event loop runs here.
        process.waitForFinished(kPollMs);
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "zelpage did not end: " << arguments.join(' ').toStdString();
    }
    return Finish(process);
}

void WriteTestFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadTestFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace zel::test
