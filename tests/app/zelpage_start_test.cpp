// zelpage starts only what a command needs: what neither measures text nor draws runs where no
// window system can start at all, and a label is measured as soon as a page has one.

#include "temp_home.h"
#include "zelpage_process.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::RunZelPage;
using test::ZelPageRun;

// A platform that cannot start: any command that started a graphical application would fail.
class NoWindowSystem {
public:
    NoWindowSystem() : mOld(qgetenv("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "no-such-platform");
    }
    ~NoWindowSystem() {
        if (mOld.isNull())
            qunsetenv("QT_QPA_PLATFORM");
        else
            qputenv("QT_QPA_PLATFORM", mOld);
    }
    NoWindowSystem(const NoWindowSystem&) = delete;
    NoWindowSystem& operator=(const NoWindowSystem&) = delete;

private:
    QByteArray mOld;
};

TEST(ZelPageStart, CommandsThatNeitherMeasureNorDrawNeedNoWindowSystem) {
    test::TempHome home;
    QTemporaryDir dir;
    const QString fields = dir.filePath("fields.json");
    const QString labelled = dir.filePath("labelled.json");
    test::WriteTestFile(fields, R"({"elements": [{"kind": 26, "left": 10, "top": 260}]})");
    test::WriteTestFile(labelled, R"({"elements": [{"text": "Hi", "left": 0, "top": 0}]})");
    for (const QString& json : {fields, labelled}) {
        const ZelPageRun build = RunZelPage({"build", json, json + ".dat"});
        ASSERT_EQ(build.exitCode, 0) << build.err.toStdString();
    }

    const NoWindowSystem none;
    const ZelPageRun check = RunZelPage({"check", fields + ".dat"});
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    EXPECT_EQ(check.out, "OK\n");
    const ZelPageRun ports = RunZelPage({"ports"});
    EXPECT_EQ(ports.exitCode, 0) << ports.err.toStdString();
    const ZelPageRun dump = RunZelPage({"dump", fields + ".dat"});
    EXPECT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    EXPECT_TRUE(dump.out.contains("\"kind\": 26")) << dump.out.toStdString();
    // A label is measured, which needs the fonts and so the platform.
    const ZelPageRun measured = RunZelPage({"dump", labelled + ".dat"});
    EXPECT_TRUE(measured.crashed || measured.exitCode != 0);
}

} // namespace
} // namespace zel
