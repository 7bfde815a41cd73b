// The designer's command line: the file it opens, --help and --version, which answer on a machine
// without a display, and the refusal of what it does not know.

#include "app/designer_command_line.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zel {
namespace {

using Outcome = DesignerCommandLine::Outcome;

TEST(DesignerCommandLine, FilesHelpVersionAndRefusals) {
    const struct {
        QStringList arguments;
        Outcome outcome;
        QStringList files;
        const char* textStart;
    } cases[] = {
        {{}, Outcome::Run, {}, ""},
        {{"thermal.dat"}, Outcome::Run, {"thermal.dat"}, ""},
        {{"a.zelset", "b.dat"}, Outcome::Run, {"a.zelset", "b.dat"}, ""},
        // After "--" a name may start with a dash.
        {{"--", "-odd.dat"}, Outcome::Run, {"-odd.dat"}, ""},
        {{"--help"}, Outcome::Print, {}, "Usage: zelpages [FILE]\n"},
        {{"-h", "thermal.dat"}, Outcome::Print, {}, "Usage: zelpages [FILE]\n"},
        {{"--version"}, Outcome::Print, {}, "zelpages " ZEL_PROGRAM_VERSION "\n"},
        {{"--bogus"}, Outcome::Usage, {}, "zelpages: Unknown option 'bogus'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const DesignerCommandLine line = ParseDesignerCommandLine(c.arguments);
        EXPECT_EQ(line.outcome, c.outcome);
        EXPECT_EQ(line.files, c.files);
        if (*c.textStart == '\0')
            EXPECT_TRUE(line.text.isEmpty()) << line.text.toStdString();
        else
            EXPECT_TRUE(line.text.startsWith(QString::fromUtf8(c.textStart)))
                << line.text.toStdString();
    }
}

// Run as the built program with no display to reach: the answers come all the same.
TEST(DesignerCommandLine, HelpAndVersionNeedNoDisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const struct {
        QStringList arguments;
        int exitCode;
        const char* out;
        const char* err;
    } cases[] = {
        {{"--version"}, 0, "zelpages " ZEL_PROGRAM_VERSION "\n", ""},
        {{"--help"}, 0, "Usage: zelpages [FILE]\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess designer;
        designer.setProcessEnvironment(environment);
        designer.start(QStringLiteral(ZELPAGES_PATH), c.arguments);
        ASSERT_TRUE(designer.waitForFinished(20000));
        EXPECT_EQ(designer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(designer.exitCode(), c.exitCode);
        EXPECT_TRUE(designer.readAllStandardOutput().startsWith(c.out));
        EXPECT_EQ(designer.readAllStandardError(), QByteArray(c.err));
    }
}

// An option it does not know ends it with one line on standard error, before any window.
TEST(DesignerCommandLine, AnUnknownOptionIsAUsageError) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Without a runtime folder Qt warns of it on standard error, which is not the designer's line.
    QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess designer;
    designer.setProcessEnvironment(environment);
    designer.start(QStringLiteral(ZELPAGES_PATH), {QStringLiteral("--bogus")});
    ASSERT_TRUE(designer.waitForFinished(20000));
    EXPECT_EQ(designer.exitCode(), kDesignerExitUsage);
    EXPECT_EQ(designer.readAllStandardOutput(), QByteArray());
    const QByteArray err = designer.readAllStandardError();
    EXPECT_EQ(err.count('\n'), 1) << err.constData();
    EXPECT_TRUE(err.startsWith("zelpages: ")) << err.constData();
}

} // namespace
} // namespace zel
