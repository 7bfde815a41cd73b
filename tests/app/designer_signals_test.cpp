// The designer ended by a signal, run as the built executable.
#include "temp_home.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace zel {
namespace {

class DesignerSignal : public ::testing::TestWithParam<int> {};

// SIGTERM, SIGINT and SIGHUP end the designer as its last window would: the temporary copy of
// the settings goes with it, and the settings file is whole or untouched. The sender still sees
// that the signal ended it.
TEST_P(DesignerSignal, EndsItAndLeavesNoTemporaryFolder) {
    test::TempHome home;
    QTemporaryDir temporary;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", temporary.path());
    QProcess designer;
    designer.setProcessEnvironment(environment);
    designer.start(QStringLiteral(ZELPAGES_PATH), {});
    ASSERT_TRUE(designer.waitForStarted());

    auto copies = [&temporary] {
        return QDir(temporary.path()).entryList({"ZelPages-*"}, QDir::Dirs);
    };
    auto copyMade = [&] {
        return copies().size() == 1 &&
               QFileInfo::exists(temporary.filePath(copies()[0] + "/settings.cfg"));
    };
    QDeadlineTimer deadline(30000);
    while (!copyMade() && !deadline.hasExpired()) {
        QThread::msleep(20);
    }
    ASSERT_TRUE(copyMade());
    // Let the window come up, as a pilot's would have.
    QThread::msleep(500);

    ::kill(static_cast<pid_t>(designer.processId()), GetParam());
    ASSERT_TRUE(designer.waitForFinished(20000));
    EXPECT_EQ(designer.exitStatus(), QProcess::CrashExit);
    // Qt may leave its runtime folder there when XDG_RUNTIME_DIR is unset; the copy goes.
    EXPECT_EQ(copies(), QStringList());
    const QStringList config =
        QDir(home.ConfigPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_TRUE(config.isEmpty() || config == QStringList{"ZelPages.cfg"})
        << config.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Designer, DesignerSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGINT    ? "Sigint"
                                                : info.param == SIGTERM ? "Sigterm"
                                                                        : "Sighup");
                         });

} // namespace
} // namespace zel
