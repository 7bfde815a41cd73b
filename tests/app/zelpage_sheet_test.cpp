// zelpage sheet, and the starter pages the build makes with zelpage.
#include "model/page_set.h"
#include "render/field_renderer.h"
#include "temp_home.h"
#include "zelpage_process.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::ReadTestFile;
using test::RunZelPage;
using test::ZelPageRun;

// ZEL_STARTER_DIR has to expand to a string literal, because it is joined to the file name at
// compile time. Three of the four tests read this set; the last one writes its own sets.
const QString kStarterSet = QStringLiteral(ZEL_STARTER_DIR "/starter.zelset");

// The set is read in this process first, which gives the page numbers and source paths; each page,
// and then the whole set, is handed to the zelpage program.
TEST(ZelPageSheet, StarterSetAssignsEveryDestinationAndPrintsOnOneSheet) {
    test::TempHome home;
    PageSet set;
    ASSERT_EQ(ReadPageSet(kStarterSet, set, MeasureFreeText), "");
    ASSERT_EQ(set.AssignedPages().size(), 12);
    for (int number : set.AssignedPages()) {
        const ZelPageRun check = RunZelPage({"check", set.Source(number)});
        EXPECT_EQ(check.exitCode, 0) << set.Source(number).toStdString();
    }

    QTemporaryDir dir;
    // Both runs take the same arguments except for the output's file extension, which alone
    // selects PDF or PNG.
    const ZelPageRun pdf = RunZelPage({"sheet", kStarterSet, dir.filePath("club.pdf")});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
    EXPECT_TRUE(ReadTestFile(dir.filePath("club.pdf")).startsWith("%PDF"));

    const ZelPageRun png = RunZelPage({"sheet", kStarterSet, dir.filePath("club.png")});
    ASSERT_EQ(png.exitCode, 0) << png.err.toStdString();
    // QImage gives a null image of size 0 x 0 for a missing or undecodable file, so this
    // comparison also proves that the picture was written and can be read.
    EXPECT_EQ(QImage(dir.filePath("club.png")).size(), QSize(2480, 3508));
}

// A set file that starts with a byte order mark is read whole, and a page named ":colon.dat" is
// the file beside the set; a page in JSON is taken too.
TEST(ZelPageSheet, SetWithAByteOrderMarkAndColonNamesIsReadWholeBesideIt) {
    test::TempHome home;
    PageSet starter;
    ASSERT_EQ(ReadPageSet(kStarterSet, starter, MeasureFreeText), "");
    QTemporaryDir dir;
    // Qt takes a path with a leading colon for a resource path, so the name is joined to the
    // folder by hand instead of going through filePath().
    ASSERT_TRUE(QFile::copy(starter.Source(1), dir.path() + "/:colon.dat"));
    test::WriteTestFile(dir.filePath("page.json"),
                        R"({"elements": [{"kind": 26, "left": 10, "top": 10}]})");
    test::WriteTestFile(dir.filePath("bom.zelset"),
                        "\xEF\xBB\xBF{\"pages\": {\"1\": \":colon.dat\", \"2\": \"page.json\"}}");
    const ZelPageRun run = RunZelPage({"sheet", dir.filePath("bom.zelset"), dir.filePath("s.png")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Exit code 0 alone would let a warning pass, so standard error has to be empty too.
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_FALSE(QImage(dir.filePath("s.png")).isNull());
}

TEST(ZelPageSheet, EachStarterPageShowsWhatItsDestinationIsFor) {
    test::TempHome home;
    PageSet set;
    ASSERT_EQ(ReadPageSet(kStarterSet, set, MeasureFreeText), "");
    // Thermal pages: vario, climb (integrated vario) and altitude; glide pages: ground speed, a
    // glide ratio and a distance; the graphic pages their graphic field.
    const QList<int> thermal{23, 24, 26};
    // Each row lists kinds that must be present; extra kinds, repeats and order are not checked.
    // Page 3, for example, needs 23, 24, 26, 22 and 46.
    const struct {
        int number;
        QList<int> kinds;
    } pages[] = {
        {1, thermal},
        {2, {21, 36, 33}},
        {3, thermal + QList<int>{22, 46}},
        {4, {21, 37, 22, 46}},
        {5, thermal + QList<int>{31, 34}},
        {6, {21, 38, 34}},
        {7, thermal + QList<int>{64}},
        {8, {21, 36, 64}},
        {9, {4, 56}},
        {10, {26, 23, 43}},
        {11, {6, 5, 53, 54}},
        {12, {15}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.number);
        const ZelPageRun dump = RunZelPage({"dump", set.Source(page.number)});
        ASSERT_EQ(dump.exitCode, 0) << dump.err.toStdString();
        QList<int> kinds;
        // An element without a numeric kind counts as -1, which no row asks for. Output that is
        // not valid JSON gives an empty list, so every expected kind of that page is reported.
        for (const QJsonValue& element :
             QJsonDocument::fromJson(dump.out).object().value("elements").toArray())
            kinds.append(element.toObject().value("kind").toInt(-1));
        for (int kind : page.kinds)
            EXPECT_TRUE(kinds.contains(kind)) << "kind " << kind;
    }
}

// The picture type row also has an empty set, yet expects exit code 2 and the message about the
// type: the output name is judged before the set's content.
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
        // The first two cases share club.pdf, so a file left by the first would fail the second as
        // well.
        EXPECT_FALSE(QFile::exists(dir.filePath(c.output)));
    }
}

} // namespace
} // namespace zel
