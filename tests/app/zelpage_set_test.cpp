// zelpage set make and split, check and dump of a page set, and "-" for standard input and
// output in every command that names a file, run as the built executable.
#include "model/messages.h"
#include "odd_paths.h"
#include "temp_home.h"
#include "zelpage_process.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::ReadTestFile;
using test::RunZelPage;
using test::RunZelPageWithInput;
using test::ZelPageRun;

constexpr char kThermal[] = R"({"elements": [{"kind": 26, "left": 10, "top": 10},
                                             {"text": "Hi", "colour": "grey", "left": 0, "top": 0}]})";
constexpr char kCompass[] = R"({"elements": [{"kind": 3, "variant": 1, "left": 0, "top": 40}]})";

class ZelPageSet : public ::testing::Test {
protected:
    // Both pages are ready as JSON and as a page file before each test. The builds are ASSERTs, so
    // when one fails GoogleTest skips the test's body instead of comparing files that were never
    // made.
    void SetUp() override {
        test::WriteTestFile(Path("thermal.json"), kThermal);
        test::WriteTestFile(Path("compass.json"), kCompass);
        ASSERT_EQ(RunZelPage({"build", Path("thermal.json"), Path("thermal.dat")}).exitCode, 0);
        ASSERT_EQ(RunZelPage({"build", Path("compass.json"), Path("compass.dat")}).exitCode, 0);
    }
    QString Path(const QString& name) const { return mDir.filePath(name); }

    test::TempHome mHome;
    QTemporaryDir mDir;
};

// A set made of a page file and a page in JSON holds both pages inside; check, dump and split
// give them back, and a set of the earlier form is dumped in the new form.
TEST_F(ZelPageSet, MakeCheckDumpAndSplitGiveThePagesBack) {
    // Page 9 is given before page 1, and one is JSON while the other is a page file. The steps
    // below show that neither makes a difference to what comes out.
    const ZelPageRun make = RunZelPage({"set", "make", Path("club.zelset"),
                                        "9=" + Path("compass.json"), "1=" + Path("thermal.dat")});
    ASSERT_EQ(make.exitCode, 0) << make.err.toStdString();
    EXPECT_TRUE(make.out.isEmpty());
    const QByteArray set = ReadTestFile(Path("club.zelset"));
    const QJsonObject root = QJsonDocument::fromJson(set).object();
    EXPECT_EQ(root.value("format").toInt(), 2);
    EXPECT_EQ(root.value("pages").toObject().keys(), (QStringList{"1", "9"}));

    const ZelPageRun check = RunZelPage({"check", Path("club.zelset")});
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    EXPECT_EQ(check.out, "OK\n");
    // Dump prints the set as it is saved.
    const ZelPageRun dump = RunZelPage({"dump", Path("club.zelset")});
    EXPECT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    EXPECT_EQ(dump.out, set);

    // Neither out nor out/pages exists yet, so split has to create the whole path.
    const ZelPageRun split = RunZelPage({"set", "split", Path("club.zelset"), Path("out/pages")});
    ASSERT_EQ(split.exitCode, 0) << split.err.toStdString();
    EXPECT_EQ(split.OutLines(),
              (QList<QByteArray>{Path("out/pages/01-tarvex-flight-thermal.dat").toUtf8(),
                                 Path("out/pages/09-compass.dat").toUtf8()}));
    EXPECT_EQ(ReadTestFile(Path("out/pages/01-tarvex-flight-thermal.dat")),
              ReadTestFile(Path("thermal.dat")));
    // Page 9 went in as JSON, yet it comes out as the bytes build gives for the same JSON.
    EXPECT_EQ(ReadTestFile(Path("out/pages/09-compass.dat")), ReadTestFile(Path("compass.dat")));

    // The earlier form, naming the same files, dumps to the same set.
    test::WriteTestFile(Path("old.zelset"),
                        R"({"pages": {"9": "compass.dat", "1": "thermal.json"}})");
    // The names in the earlier form are relative, and the tool is not started in the test's
    // folder, so they count from the folder of the set file. Each page is named here in its other
    // form, the .dat where the set took JSON and the reverse, and the result is still the same.
    const ZelPageRun old = RunZelPage({"dump", Path("old.zelset")});
    EXPECT_EQ(old.exitCode, 0) << old.err.toStdString();
    EXPECT_EQ(old.out, set);
}

TEST_F(ZelPageSet, RefusalsOfTheSetVerbsAndOfBadSets) {
    // 4112 bytes is the size of a page file, so the length passes and it is the content that gets
    // this file refused.
    test::WriteTestFile(Path("damaged.dat"), QByteArray(4112, 'x'));
    // The set that make writes has format 2, so 3 is the first number the tool must leave to a
    // later release.
    test::WriteTestFile(Path("later.zelset"), R"({"format": 3, "pages": {}})");
    test::WriteTestFile(Path("empty.zelset"), R"({"format": 2, "pages": {}})");
    test::WriteTestFile(Path("file"), "not a folder");
    ASSERT_TRUE(QDir().mkpath(Path("split")));
    // The pipe stands where split would write page 1. A plain open for writing would block, as
    // nothing reads from it, so split has to see what it is before opening it.
    ASSERT_TRUE(test::MakeNamedPipe(Path("split/01-tarvex-flight-thermal.dat")));
    const QString pipe = test::DescribeNode(Path("split/01-tarvex-flight-thermal.dat"));
    test::WriteTestFile(Path("one.zelset"), R"({"pages": {"1": "thermal.dat"}})");
    const QString page = "1=" + Path("thermal.dat");
    // Exit code 2 marks a command line that is refused, 1 a page, set or folder that is. Two pages
    // from "-" fall under 2, since standard input can be read only once. In the case with
    // damaged.dat page 1 is good, and still no new.zelset may appear: a set is written whole or
    // not at all.
    const struct {
        QStringList arguments;
        int exitCode;
        QStringList parts; // of the one error line
    } cases[] = {
        {{"set"}, 2, {"set expects make or split"}},
        {{"set", "merge", "a.zelset"}, 2, {"set expects make or split, not \"merge\""}},
        {{"set", "make", Path("new.zelset")}, 2, {"N=PAGE at least once"}},
        {{"set", "make", Path("new.json"), page}, 2, {"must end in .zelset"}},
        {{"set", "make", Path("new.zelset"), Path("thermal.dat")}, 2, {"N=PAGE expected"}},
        {{"set", "make", Path("new.zelset"), "13=" + Path("thermal.dat")},
         2,
         {"must be 1 to 12, not \"13\""}},
        {{"set", "make", Path("new.zelset"), page, page}, 2, {"page 1 is given twice"}},
        {{"set", "make", Path("new.zelset"), "1=-", "2=-"}, 2, {"standard input (-)"}},
        {{"set", "split", Path("one.zelset")}, 2, {"SET.zelset and FOLDER"}},
        {{"set", "make", Path("new.zelset"), page, "2=" + Path("damaged.dat")},
         1,
         {Path("damaged.dat"), QString::fromUtf8(kCorruptedPageFileMessage)}},
        {{"set", "split", Path("empty.zelset"), Path("out")}, 1, {"the set assigns no page"}},
        {{"set", "split", Path("one.zelset"), Path("file")}, 1, {"is not a folder"}},
        {{"set", "split", Path("one.zelset"), Path("split")},
         1,
         {"01-tarvex-flight-thermal.dat\" is not a regular file"}},
        {{"check", Path("later.zelset")}, 1, {Path("later.zelset"), "written by a later release"}},
        {{"dump", Path("later.zelset")}, 1, {"written by a later release"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ZelPageRun run = RunZelPage(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.count('\n') == 1) << run.err.toStdString();
        for (const QString& part : c.parts)
            EXPECT_TRUE(run.err.contains(part.toUtf8())) << run.err.toStdString();
    }
    // A refused set writes nothing, and the pipe is left as it was.
    EXPECT_FALSE(QFile::exists(Path("new.zelset")));
    EXPECT_EQ(test::DescribeNode(Path("split/01-tarvex-flight-thermal.dat")), pipe);
}

// "-" reads standard input and writes standard output, as the files would be.
TEST_F(ZelPageSet, StandardInputAndOutputStandForFiles) {
    const QByteArray thermal = ReadTestFile(Path("thermal.dat"));
    // dump a.dat | zelpage build - b.dat
    const ZelPageRun dump = RunZelPage({"dump", Path("thermal.dat")});
    ASSERT_EQ(dump.exitCode, 0);
    // The dump of thermal.dat goes in on standard input and must give the bytes of thermal.dat
    // again.
    const ZelPageRun build = RunZelPageWithInput({"build", "-", Path("back.dat")}, dump.out);
    EXPECT_EQ(build.exitCode, 0) << build.err.toStdString();
    EXPECT_EQ(ReadTestFile(Path("back.dat")), thermal);
    const ZelPageRun toOutput = RunZelPage({"build", Path("thermal.json"), "-"});
    EXPECT_EQ(toOutput.out, thermal);
    EXPECT_EQ(RunZelPageWithInput({"check", "-"}, thermal).out, "OK\n");
    // The dump is the same as the one made from the file, so it holds nothing about where the page
    // came from.
    EXPECT_EQ(RunZelPageWithInput({"dump", "-"}, thermal).out, dump.out);

    // A picture on standard output is PNG, or what --format says.
    ASSERT_EQ(RunZelPage({"export", Path("thermal.dat"), Path("thermal.png")}).exitCode, 0);
    // With "-" for both names there is no file ending to choose the format by, so PNG is the
    // default. The bytes must equal those of the export to a named .png file.
    const ZelPageRun png = RunZelPageWithInput({"export", "-", "-"}, thermal);
    EXPECT_EQ(png.exitCode, 0) << png.err.toStdString();
    EXPECT_EQ(png.out, ReadTestFile(Path("thermal.png")));
    const ZelPageRun bmp = RunZelPage({"export", Path("thermal.json"), "-", "--format", "bmp"});
    EXPECT_TRUE(bmp.out.startsWith("BM"));
    EXPECT_EQ(QImage::fromData(bmp.out).size(), QSize(240, 320));
    // The ending .out names no picture format, so --format alone decides, and it takes its word in
    // upper case too.
    const ZelPageRun named =
        RunZelPage({"export", Path("thermal.json"), Path("picture.out"), "--format=BMP"});
    EXPECT_EQ(named.exitCode, 0) << named.err.toStdString();
    EXPECT_TRUE(ReadTestFile(Path("picture.out")).startsWith("BM"));

    // A set: made on standard output from a page on standard input, read back from it.
    const ZelPageRun make =
        RunZelPageWithInput({"set", "make", "-", "4=-", "9=" + Path("compass.dat")}, kThermal);
    // Page 4 came from the JSON on standard input and page 9 from a file. The output of this run
    // is the input of the ones below.
    ASSERT_EQ(make.exitCode, 0) << make.err.toStdString();
    EXPECT_EQ(RunZelPageWithInput({"check", "-"}, make.out).out, "OK\n");
    EXPECT_EQ(RunZelPageWithInput({"dump", "-"}, make.out).out, make.out);
    const ZelPageRun sheet = RunZelPageWithInput({"sheet", "-", "-"}, make.out);
    EXPECT_EQ(sheet.exitCode, 0) << sheet.err.toStdString();
    EXPECT_TRUE(sheet.out.startsWith("%PDF"));
    const ZelPageRun split = RunZelPageWithInput({"set", "split", "-", Path("split")}, make.out);
    EXPECT_EQ(split.exitCode, 0) << split.err.toStdString();
    // The thermal page had another name as page 1 in the split test above, so the part after the
    // number follows from the page's number and not from its content.
    EXPECT_EQ(ReadTestFile(Path("split/04-tarvex-start-glide.dat")), thermal);

    // Standard input is held to the bounds of what it stands for; a named pipe or a device
    // named as a path stays refused.
    const struct {
        QStringList arguments;
        QByteArray input;
        QStringList parts;
    } refusals[] = {
        {{"build", "-", Path("big.dat")},
         QByteArray(1024 * 1024 + 1, ' '),
         {"standard input", "larger than 1048576 bytes"}},
        {{"check", "-"},
         thermal.chopped(1),
         {"standard input", QString::fromUtf8(kCorruptedPageFileMessage), "4111 bytes"}},
        {{"export", "-", Path("x.png")},
         R"({"elements": [{"kind": 26}]})",
         {"standard input: element 1"}},
        {{"check", "/dev/stdin"}, thermal, {"/dev/stdin", "not a file"}},
    };
    // Errors name "standard input" where a path would stand, and the limits are those for files:
    // 1048577 bytes are one too many for JSON, 4111 one too few for a page. In the last case the
    // same bytes that pass through "-" are refused under the path /dev/stdin, because that leads
    // to a pipe and not to a regular file.
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.arguments.join(' ').toStdString());
        const ZelPageRun run = RunZelPageWithInput(r.arguments, r.input);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.OneErrorLineWith(r.parts)) << run.err.toStdString();
    }
    // The refused build must not leave even an empty output behind.
    EXPECT_FALSE(QFile::exists(Path("big.dat")));
}

} // namespace
} // namespace zel
