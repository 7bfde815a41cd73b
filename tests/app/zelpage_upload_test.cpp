// zelpage upload against an instrument simulated on a pseudo-terminal.
#include "instrument_sim.h"
#include "model/messages.h"
#include "model/page_image.h"
#include "temp_home.h"
#include "zelpage_process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

namespace zel {
namespace {

using test::Fault;
using test::InstrumentConfig;
using test::InstrumentSim;
using test::ReadTestFile;
using test::RunZelPage;
using test::ZelPageRun;

constexpr int kPage4Id = 209; // "Page 4 Tarvex start glide"
constexpr int kChunks = 38;   // memory-write sentences of one page block

constexpr char kPage[] = R"({"elements": [
  {"kind": 26, "left": 10, "top": 10},
  {"text": "Club", "left": 0, "top": 300}
]})";

QList<QByteArray> Lines(const QString& port, const QList<QByteArray>& middle,
                        const QList<QByteArray>& end) {
    const QByteArray path = port.toUtf8();
    QList<QByteArray> lines{"Selected com port: " + path,
                            "Selected page: Page 4 Tarvex start glide"};
    lines += middle;
    lines += {"Try to connect to port " + path, "Connected on " + path,
              "Model found: ZEL BT        Serial number: 4242 Version: 1.05"};
    return lines + end;
}

const QList<QByteArray> kFinished{"PLEASE WAIT. Do not disconnect the device.", " ",
                                  "Page upload finished."};

class ZelPageUpload : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteTestFile(Path("page.json"), kPage);
        ASSERT_EQ(RunZelPage({"build", Path("page.json"), Path("page.dat")}).exitCode, 0);
        mBlock = ReadTestFile(Path("page.dat"));
        ASSERT_TRUE(QDir().mkpath(mHome.ConfigPath()));
    }

    QString Path(const QString& name) const { return mDir.filePath(name); }

    void WriteSettings(const QByteArray& application) {
        test::WriteTestFile(mHome.ConfigPath() + "/ZelPages.cfg", "[Application]\n" + application);
    }

    // A device folder holding ttyUSB0, a link to the instrument's terminal.
    QString DeviceFolderFor(const InstrumentSim& sim) {
        const QString folder = Path("dev");
        EXPECT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(QFile::link(sim.DevicePath(), folder + "/ttyUSB0"));
        return folder;
    }

    test::TempHome mHome;
    QTemporaryDir mDir;
    QByteArray mBlock;
};

TEST_F(ZelPageUpload, JsonAndPageFileReachTheInstrumentWithTheDesignersLogLines) {
    for (const char* input : {"page.json", "page.dat"}) {
        SCOPED_TRACE(input);
        InstrumentSim sim;
        ASSERT_FALSE(sim.DevicePath().isEmpty());
        const ZelPageRun run =
            RunZelPage({"upload", Path(input), "--page", "4", "--port", sim.DevicePath()});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.OutLines(), Lines(sim.DevicePath(), {}, kFinished));
        // Standard error is no terminal here: no progress bar.
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_EQ(sim.Memory(kPage4Id), mBlock);
        EXPECT_EQ(sim.MemoryWrites(), kChunks);
    }
}

TEST_F(ZelPageUpload, DefaultPortIsTheSavedOneElseASearch) {
    // The designer's versions file names newer firmware: the notice is part of the log.
    ASSERT_TRUE(QDir().mkpath(mHome.Path() + "/Documents/Brevona"));
    test::WriteTestFile(mHome.Path() + "/Documents/Brevona/brevona.inf",
                        "[Brevona]\nZelFirmware=1.06\nZelPages=1.2.0\n");
    const QList<QByteArray> finished =
        QList<QByteArray>{"NEW BREVONA ZEL FIRMWARE AVAILABLE. Please visit Brevona web site."} +
        kFinished;

    const struct {
        const char* what;
        bool saveLink; // ComPort names the link; otherwise a device that is gone
    } cases[] = {{"saved port", true}, {"saved port gone", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentSim sim;
        const QString folder = DeviceFolderFor(sim);
        const QString link = folder + "/ttyUSB0";
        const QString saved = c.saveLink ? link : folder + "/ttyUSB9";
        WriteSettings("ComPort=" + saved.toUtf8() + "\nDeviceFolder=" + folder.toUtf8() + "\n");

        const ZelPageRun run = RunZelPage({"upload", Path("page.dat"), "--page", "4"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        if (c.saveLink) {
            EXPECT_EQ(run.OutLines(), Lines(link, {}, finished));
        } else {
            QList<QByteArray> expected = Lines(link, {}, finished);
            expected[0] = "Selected com port: Autosearch";
            expected.insert(2, "Device discovery...");
            expected.insert(3, "Device found connected to " + link.toUtf8());
            EXPECT_EQ(run.OutLines(), expected);
        }
        EXPECT_EQ(sim.Memory(kPage4Id), mBlock);
        QFile::remove(link);
    }
}

class SignalAbort : public ZelPageUpload, public ::testing::WithParamInterface<int> {};

TEST_P(SignalAbort, StopsBeforeTheNextChunkAndReleasesThePort) {
    const int signal = GetParam();
    // A slow instrument, so that the signal comes in the middle of the write.
    InstrumentSim sim({.replyDelayMs = 40});
    const QStringList arguments{"upload", Path("page.dat"), "--page",
                                "4",      "--port",         sim.DevicePath()};
    int writesWhenSent = -1;
    const ZelPageRun run = RunZelPage(arguments, [&](QProcess& process) {
        if (writesWhenSent < 0 && sim.MemoryWrites() >= 3) {
            writesWhenSent = sim.MemoryWrites();
            ::kill(static_cast<pid_t>(process.processId()), signal);
        }
    });
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_FALSE(run.OutLines().isEmpty());
    EXPECT_EQ(run.OutLines().last(), "Operation aborted...");
    // The chunk on the line when the signal came may still go out; no chunk after it.
    EXPECT_GE(writesWhenSent, 3);
    EXPECT_LE(sim.MemoryWrites(), writesWhenSent + 1);

    // The port was closed: the next upload opens it and finishes.
    const ZelPageRun again = RunZelPage(arguments);
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(sim.Memory(kPage4Id), mBlock);
}

// SIGHUP (the terminal closed) aborts as SIGINT and SIGTERM do.
INSTANTIATE_TEST_SUITE_P(Zelpage, SignalAbort, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT    ? "Sigint"
                                                : info.param == SIGTERM ? "Sigterm"
                                                                        : "Sighup");
                         });

// Standard output closed by its reader (`| head -n 1`): the lines are dropped, the set goes on
// to its end and the exit status is the one it would have had.
TEST_F(ZelPageUpload, ClosedOutputNeitherEndsNorChangesTheUpload) {
    test::WriteTestFile(Path("club.zelset"), R"({"pages": {"1": "page.dat", "9": "page.json"}})");
    const struct {
        const char* what;
        InstrumentConfig config;
        const char* status;
    } cases[] = {
        {"every page taken", {}, "status 0"},
        {"the second page refused",
         {.writeFault = Fault::Silent, .writeFaultFrom = kChunks + 1},
         "status 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentSim sim(c.config);
        QProcess shell;
        shell.start("bash", {"-c", R"("$0" "$@" | head -n 1; echo "status ${PIPESTATUS[0]}" >&2)",
                             ZELPAGE_PATH, "upload", "--set", Path("club.zelset"), "--port",
                             sim.DevicePath()});
        ASSERT_TRUE(shell.waitForFinished(60000));
        EXPECT_EQ(shell.readAllStandardOutput().count('\n'), 1);
        const QList<QByteArray> errors = shell.readAllStandardError().trimmed().split('\n');
        EXPECT_EQ(errors.last(), c.status);
        EXPECT_EQ(sim.Memory(201), mBlock);
        if (QByteArray(c.status) == "status 0") {
            EXPECT_EQ(sim.Memory(206), mBlock);
        }
    }
}

// A device that keeps the link waiting (silent, trickling one character at a time, silent in the
// middle of the write) cannot hold zelpage: SIGTERM ends it before the shortest real wait (3 s of
// silence; 10 s per reply) could have run out. The abort itself takes well under a second; the
// bound leaves room for a sanitizer build's exit on a busy machine.
TEST_F(ZelPageUpload, SigtermEndsEveryWaitBeforeItRunsOut) {
    const struct {
        const char* what;
        InstrumentConfig config;
        int requestsSeen; // the signal comes once the instrument has read this many requests
    } cases[] = {
        {"silent at the identification", {.identifyFault = Fault::Silent}, 1},
        {"trickling at the identification", {.identifyFault = Fault::Trickle, .trickleMs = 50}, 1},
        {"silent during the write", {.writeFault = Fault::Silent, .writeFaultFrom = 2}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentSim sim(c.config);
        QElapsedTimer sinceSignal;
        const ZelPageRun run =
            RunZelPage({"upload", Path("page.dat"), "--page", "4", "--port", sim.DevicePath()},
                       [&](QProcess& process) {
                           if (!sinceSignal.isValid() && sim.Requests().size() >= c.requestsSeen) {
                               sinceSignal.start();
                               ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
                           }
                       });
        ASSERT_TRUE(sinceSignal.isValid());
        EXPECT_LT(sinceSignal.elapsed(), 2500);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, 1);
        ASSERT_FALSE(run.OutLines().isEmpty());
        EXPECT_EQ(run.OutLines().last(), "Operation aborted...");
    }
}

TEST_F(ZelPageUpload, SilentInstrumentAndDamagedPageFail) {
    InstrumentSim silent({.identifyFault = Fault::Silent});
    const ZelPageRun run =
        RunZelPage({"upload", Path("page.dat"), "--page", "4", "--port", silent.DevicePath()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.OutLines(),
              QList<QByteArray>({"Selected com port: " + silent.DevicePath().toUtf8(),
                                 "Selected page: Page 4 Tarvex start glide",
                                 "Try to connect to port " + silent.DevicePath().toUtf8(),
                                 "Connected on " + silent.DevicePath().toUtf8(),
                                 "Unable to connect to device..."}));
    EXPECT_EQ(silent.MemoryWrites(), 0);

    // A damaged page file never reaches the port.
    InstrumentSim sim;
    test::WriteTestFile(Path("damaged.dat"), mBlock.chopped(1));
    const ZelPageRun damaged =
        RunZelPage({"upload", Path("damaged.dat"), "--page", "4", "--port", sim.DevicePath()});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.out.isEmpty());
    EXPECT_TRUE(damaged.OneErrorLineWith({QString::fromUtf8(kCorruptedPageFileMessage)}))
        << damaged.err.toStdString();
    EXPECT_TRUE(sim.Requests().isEmpty());
}

TEST_F(ZelPageUpload, SeveralPagesAndASetInOneConnection) {
    test::WriteTestFile(Path("club.zelset"),
                        R"({"pages": {"9": "page.dat", "1": "page.json"}, "note": "club"})");
    const struct {
        const char* what;
        QStringList arguments; // the port follows
    } cases[] = {
        {"pairs", {"upload", Path("page.dat"), "--page", "9", Path("page.json"), "--page=1"}},
        {"set", {"upload", "--set", Path("club.zelset")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentSim sim;
        const ZelPageRun run = RunZelPage(c.arguments + QStringList{"--port", sim.DevicePath()});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QList<QByteArray> lines = run.OutLines();
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines[1], "Selected page set: pages 1, 9");
        EXPECT_EQ(lines.mid(lines.size() - 4),
                  (QList<QByteArray>{"Writing page: Page 1 Tarvex flight thermal (page.json)",
                                     "Writing page: Page 9 Compass (page.dat)",
                                     "Page upload finished.", "Pages written: 1, 9."}));
        EXPECT_EQ(sim.Memory(201), mBlock);
        EXPECT_EQ(sim.Memory(206), mBlock);
        EXPECT_EQ(sim.Requests().count("$PBRVVID*4D"), 1);
    }

    // A page the instrument fails to take: exit 1, and the last line says what became of each.
    InstrumentSim failing({.writeFault = Fault::Silent, .writeFaultFrom = kChunks + 1});
    const ZelPageRun failed =
        RunZelPage({"upload", "--set", Path("club.zelset"), "--port", failing.DevicePath()});
    EXPECT_EQ(failed.exitCode, 1);
    ASSERT_FALSE(failed.OutLines().isEmpty());
    EXPECT_EQ(failed.OutLines().last(), "Pages written: 1. Failed: 9.");
}

// A set that keeps its pages inside, made by zelpage and handed over on standard input, is
// written in one connection like a set that names page files.
TEST_F(ZelPageUpload, ASetKeepingItsPagesIsWrittenFromStandardInput) {
    const ZelPageRun make =
        RunZelPage({"set", "make", "-", "9=" + Path("page.dat"), "1=" + Path("page.json")});
    ASSERT_EQ(make.exitCode, 0) << make.err.toStdString();
    InstrumentSim sim;
    const ZelPageRun run =
        test::RunZelPageWithInput({"upload", "--set", "-", "--port", sim.DevicePath()}, make.out);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.OutLines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.mid(lines.size() - 4),
              (QList<QByteArray>{"Writing page: Page 1 Tarvex flight thermal (standard input)",
                                 "Writing page: Page 9 Compass (standard input)",
                                 "Page upload finished.", "Pages written: 1, 9."}));
    EXPECT_EQ(sim.Memory(201), mBlock);
    EXPECT_EQ(sim.Memory(206), mBlock);
}

TEST_F(ZelPageUpload, SetPagesAreCheckedBeforeTheInstrumentIsTouched) {
    InstrumentSim sim;
    test::WriteTestFile(Path("damaged.dat"), mBlock.chopped(1));
    test::WriteTestFile(Path("club.zelset"), R"({"pages": {"1": "page.dat", "2": "damaged.dat"}})");
    const QList<QStringList> forms{
        {"upload", "--set", Path("club.zelset")},
        {"upload", Path("page.dat"), "--page", "1", Path("damaged.dat"), "--page", "2"},
    };
    for (const QStringList& form : forms) {
        const ZelPageRun run = RunZelPage(form + QStringList{"--port", sim.DevicePath()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.OneErrorLineWith(
            {Path("damaged.dat"), QString::fromUtf8(kCorruptedPageFileMessage)}))
            << run.err.toStdString();
    }
    EXPECT_TRUE(sim.Requests().isEmpty());

    const struct {
        QStringList arguments;
        const char* problem;
    } usage[] = {
        {{"upload", Path("page.dat")}, "--page N is missing"},
        {{"upload", Path("page.dat"), "--page", "1", Path("page.dat")}, "its own --page"},
        {{"upload", Path("page.dat"), "--page", "1", Path("page.dat"), "--page", "1"},
         "page 1 is given twice"},
        {{"upload", "--set", Path("club.zelset"), Path("page.dat")}, "--set takes one set file"},
        {{"upload"}, "a page (IN) or --set"},
    };
    for (const auto& u : usage) {
        SCOPED_TRACE(u.problem);
        const ZelPageRun run = RunZelPage(u.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.OneErrorLineWith({u.problem})) << run.err.toStdString();
    }
}

TEST_F(ZelPageUpload, ProgressBarOnATerminal) {
    InstrumentSim sim;
    int master = -1;
    int slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    QProcess process;
    process.setChildProcessModifier([slave] { ::dup2(slave, STDERR_FILENO); });
    process.start(QStringLiteral(ZELPAGE_PATH),
                  {"upload", Path("page.dat"), "--page", "4", "--port", sim.DevicePath()});
    ::close(slave);
    QByteArray terminal;
    char buffer[4096];
    auto drain = [&] {
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;) {
            terminal.append(buffer, n);
        }
    };
    while (!process.waitForFinished(10)) {
        drain();
    }
    drain();
    ::close(master);

    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().endsWith("Page upload finished.\n"));
    // The bar has the designer's range, which a page write does not quite fill: it ends at 99 %.
    EXPECT_TRUE(terminal.contains("]  50%")) << terminal.toStdString();
    EXPECT_TRUE(terminal.contains("]  99%"));
    // The bar is taken away at the end: the terminal's last line is blank.
    const QByteArray lastLine = terminal.mid(terminal.lastIndexOf('\r', terminal.size() - 2));
    EXPECT_TRUE(lastLine.trimmed().isEmpty()) << lastLine.toStdString();
}

} // namespace
} // namespace zel
