// zelpage starts only what a command needs: what neither measures text nor draws runs where no
// window system can start at all, and a label is measured as soon as a page has one.

#include "temp_home.h"
#include "zelpage_process.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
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

// An installed zelpage looks for its drawing module in its own installation only. Without a
// sound module there, what draws or measures fails with one clear line and writes nothing, and
// what does neither works as before.
TEST(ZelPageStart, WithoutItsDrawingModuleOnlyWhatDrawsFailsAndSaysWhy) {
    test::TempHome home;
    QTemporaryDir dir;
    const QString fields = dir.filePath("fields.dat");
    const QString labelled = dir.filePath("labelled.dat");
    for (const auto& [json, page] :
         {std::pair{R"({"elements": [{"kind": 26, "left": 10, "top": 260}]})", fields},
          std::pair{R"({"elements": [{"text": "Hi", "left": 0, "top": 0}]})", labelled}}) {
        test::WriteTestFile(page + ".json", json);
        const ZelPageRun build = RunZelPage({"build", page + ".json", page});
        ASSERT_EQ(build.exitCode, 0) << build.err.toStdString();
    }
    // The program alone, as if installed without its module, then with a broken one.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("bin")) && QDir().mkpath(dir.filePath("lib/zelpages")));
    const QString program = dir.filePath("bin/zelpage");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZELPAGE_PATH), program));
    const struct {
        const char* junk;
        const char* why;
    } cases[] = {{nullptr, "was not found"}, {"not a library", "could not be loaded"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.junk)
            test::WriteTestFile(dir.filePath("lib/zelpages/libzelpages_drawing.so"), c.junk);
        const auto run = [&](const QStringList& arguments) {
            QProcess process;
            process.start(program, arguments);
            EXPECT_TRUE(process.waitForFinished(20000));
            return std::tuple{process.exitCode(), process.readAllStandardOutput(),
                              process.readAllStandardError()};
        };
        const auto [checkCode, checkOut, checkErr] = run({"check", fields});
        EXPECT_EQ(checkCode, 0) << checkErr.toStdString();
        EXPECT_EQ(checkOut, "OK\n");
        for (const QStringList& drawing : {QStringList{"dump", labelled},
                                           QStringList{"export", fields, dir.filePath("p.png")}}) {
            const auto [code, out, err] = run(drawing);
            EXPECT_EQ(code, 1) << drawing.join(' ').toStdString();
            EXPECT_TRUE(err.startsWith("zelpage: ") && err.count('\n') == 1 &&
                        err.contains("libzelpages_drawing.so") && err.contains(c.why))
                << err.toStdString();
        }
        EXPECT_FALSE(QFile::exists(dir.filePath("p.png")));
    }
}

} // namespace
} // namespace zel
