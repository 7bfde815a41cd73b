// What zelpage writes to and reads its settings from: an output that is not a regular file is
// refused and left alone; a settings file that is not one is warned about and not read.
#include "odd_paths.h"
#include "temp_home.h"
#include "zelpage_process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::RunZelPage;
using test::ZelPageRun;

constexpr char kPage[] = R"({"elements": [{"text": "Hi", "left": 0, "top": 0}]})";

// Each test gets a fresh folder for its pages and outputs; the settings file is placed under the
// configuration path of mHome.
class ZelPageOutputs : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return mDir.filePath(name); }

    test::TempHome mHome;
    QTemporaryDir mDir;
};

// Tries every command on each kind of odd output that applies to it. Each run must fail with one
// error line naming the path, and the nodes must be described the same before and after it.
TEST_F(ZelPageOutputs, AnOutputThatIsNotARegularFileIsRefusedAndLeftAlone) {
    test::WriteTestFile(Path("page.json"), kPage);
    // Without the right to make device nodes only the "to-null" row is skipped; the others still
    // run.
    const bool devices = test::MakeNullDevice(Path("null"));
    if (!devices)
        std::printf("[ SKIPPED  ] device nodes: only root may make them here\n");
    // Two pipes are needed: "pipe" is what a link points to, while "pipe.dat" is itself given as
    // the output.
    ASSERT_TRUE(test::MakeNamedPipe(Path("pipe")));
    ASSERT_TRUE(test::MakeNamedPipe(Path("pipe.dat")));
    const struct {
        const char* output; // made as `link` says, for each command's extension
        const char* link;   // where the output links to; nullptr: the pipe itself
        const char* detail;
        bool needsDevice;
    } outputs[] = {
        {"pipe.dat", nullptr, "(it is a named pipe)", false},
        {"to-pipe", "pipe", "(it links to a named pipe, ", false},
        {"to-null", "null", "(it links to a device, ", true},
        {"loop", "loop", "(its links go round in a loop)", false},
    };
    // The extension is added to the link's name, as in "to-pipe.png", so that export is refused
    // for the kind of node and not for an unknown picture type.
    const struct {
        QStringList arguments; // the output is appended, with the extension
        const char* extension;
    } commands[] = {
        {{"build", Path("page.json")}, ".dat"},
        {{"export", Path("page.json")}, ".bmp"},
        {{"export", Path("page.json")}, ".png"},
        {{"sheet", Path("club.zelset")}, ".pdf"},
    };
    // The set names page.dat, which the next line builds. The sheet command thus has its input,
    // and its failure can be put down to the output.
    test::WriteTestFile(Path("club.zelset"), R"({"pages": {"1": "page.dat"}})");
    ASSERT_EQ(RunZelPage({"build", Path("page.json"), Path("page.dat")}).exitCode, 0);

    for (const auto& command : commands) {
        for (const auto& output : outputs) {
            if (output.needsDevice && !devices)
                continue;
            QString path = Path(output.output);
            if (output.link) {
                path += command.extension;
                QFile::remove(path);
                // A loop is a link whose target is its own path, for example "loop.pdf" pointing
                // to "loop.pdf"; the other links lead to the shared pipe or device.
                const QString target =
                    output.link == QLatin1String("loop") ? path : Path(output.link);
                ASSERT_TRUE(test::MakeLink(target, path));
            } else if (command.extension != QLatin1String(".dat")) {
                // A row without a link has a fixed name ending in .dat, so only the build command
                // can be tried on it.
                continue; // the named pipe is called *.dat
            }
            SCOPED_TRACE((command.arguments.first() + ' ' + path).toStdString());
            const QString before = test::DescribeNode(path);
            // The targets are described as well as the output, because writing through a link
            // could change the target while the link itself stays the same.
            const QString pipe = test::DescribeNode(Path("pipe"));
            const QString null = test::DescribeNode(Path("null"));
            const ZelPageRun run = RunZelPage(QStringList(command.arguments) << path);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_TRUE(
                run.OneErrorLineWith({'"' + path + "\" is not a regular file " + output.detail}))
                << run.err.toStdString();
            EXPECT_EQ(test::DescribeNode(path), before);
            EXPECT_EQ(test::DescribeNode(Path("pipe")), pipe);
            EXPECT_EQ(test::DescribeNode(Path("null")), null);
        }
    }
}

// Uses the output of the ports command to tell whether the settings were read: the saved device
// folder holds a made-up port, which is listed only if that setting took effect.
TEST_F(ZelPageOutputs, ASettingsFileThatIsNotARegularFileWithinItsLimitIsNotRead) {
    ASSERT_TRUE(QDir().mkpath(mHome.ConfigPath()));
    const QString settings = mHome.ConfigPath() + "/ZelPages.cfg";
    const QString devices = Path("dev");
    ASSERT_TRUE(QDir().mkpath(devices));
    // An empty regular file is enough here, since the first case expects the command to list it by
    // its path.
    test::WriteTestFile(devices + "/ttyUSB0", {});
    const QByteArray saved = "[Application]\nDeviceFolder=" + devices.toUtf8() + "\n";
    // The oversized case puts 65536 newlines after the valid settings, so the file exceeds the
    // limit by the length of those settings. Its content would otherwise be usable, which leaves
    // size as the reason for refusal.
    const struct {
        const char* what;
        std::function<void()> make;
        const char* reason; // empty: read
    } cases[] = {
        {"a regular file", [&] { test::WriteTestFile(settings, saved); }, ""},
        // Opened for reading, a pipe without a writer would hold zelpage for good.
        {"a named pipe", [&] { test::MakeNamedPipe(settings); },
         "it is a device, pipe or socket, not a file"},
        {"larger than the limit",
         [&] { test::WriteTestFile(settings, saved + QByteArray(64 * 1024, '\n')); },
         "it is larger than 65536 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The node of the case before must go first: otherwise the oversized file would be written
        // into the named pipe, where opening for writing can wait for a reader.
        QFile::remove(settings);
        c.make();
        const QString before = test::DescribeNode(settings);
        const ZelPageRun run = RunZelPage(
            {"ports"}, [](QProcess&) {}, 5000);
        EXPECT_FALSE(run.crashed);
        // Settings that cannot be read bring a warning, not a failure, so the exit code is 0 in
        // all cases.
        EXPECT_EQ(run.exitCode, 0);
        if (*c.reason) {
            EXPECT_TRUE(run.OneErrorLineWith(
                {"The settings file \"" + settings + "\" was not read: " + c.reason}))
                << run.err.toStdString();
            EXPECT_FALSE(run.out.contains(devices.toUtf8())) << "the saved folder is not used";
        } else {
            // The regular file is the control case: no warning, and exactly one line with the
            // made-up port.
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
            EXPECT_EQ(run.out, devices.toUtf8() + "/ttyUSB0\n");
        }
        // Read or refused, the settings node must be left as it was.
        EXPECT_EQ(test::DescribeNode(settings), before);
    }
}

} // namespace
} // namespace zel
