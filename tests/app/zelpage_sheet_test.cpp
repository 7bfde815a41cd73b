// zelpage sheet, and the starter pages the build makes with zelpage.
#include "model/page_set.h"
#include "temp_home.h"
#include "zelpage_process.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::ReadTestFile;
using test::RunZelPage;
using test::ZelPageRun;

const QString kStarterSet = QStringLiteral(ZEL_STARTER_DIR "/starter.zelset");

TEST(ZelPageSheet, StarterSetAssignsEveryDestinationAndPrintsOnOneSheet) {
    test::TempHome home;
    PageSet set;
    ASSERT_EQ(ReadPageSet(kStarterSet, set), "");
    ASSERT_EQ(set.AssignedPages().size(), 12);
    for (int number : set.AssignedPages()) {
        const ZelPageRun check = RunZelPage({"check", set.PageFile(number)});
        EXPECT_EQ(check.exitCode, 0) << set.PageFile(number).toStdString();
    }

    QTemporaryDir dir;
    const ZelPageRun pdf = RunZelPage({"sheet", kStarterSet, dir.filePath("club.pdf")});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
    EXPECT_TRUE(ReadTestFile(dir.filePath("club.pdf")).startsWith("%PDF"));

    const ZelPageRun png = RunZelPage({"sheet", kStarterSet, dir.filePath("club.png")});
    ASSERT_EQ(png.exitCode, 0) << png.err.toStdString();
    EXPECT_EQ(QImage(dir.filePath("club.png")).size(), QSize(2480, 3508));
}

TEST(ZelPageSheet, RefusesAnEmptySetAMissingPageAndOtherPictureTypes) {
    test::TempHome home;
    QTemporaryDir dir;
    const struct {
        const char* what;
        QByteArray set;
        const char* output;
        int exitCode;
        const char* problem;
    } cases[] = {
        {"no page", R"({"pages": {}})", "club.pdf", 1, "the set assigns no page"},
        {"missing page file", R"({"pages": {"3": "gone.dat"}})", "club.pdf", 1, "gone.dat"},
        {"picture type", R"({"pages": {}})", "club.jpg", 2, ".pdf or .png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteTestFile(dir.filePath("club.zelset"), c.set);
        const ZelPageRun run =
            RunZelPage({"sheet", dir.filePath("club.zelset"), dir.filePath(c.output)});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.OneErrorLineWith({c.problem})) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(c.output)));
    }
}

} // namespace
} // namespace zel
