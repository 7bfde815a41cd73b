// zelpage check, dump and build, and its command line, run as the built executable.
#include "model/messages.h"
#include "model/page_image.h"
#include "temp_home.h"
#include "zelpage_process.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zel {
namespace {

using test::ReadTestFile;
using test::RunZelPage;
using test::ZelPageRun;

const QString kCorrupted = QString::fromUtf8(kCorruptedPageFileMessage);

// Gives bytes as text such as "0A 04", so a failed comparison prints a readable record. A range
// that runs past the end yields a shorter string, because mid() stops there, and the comparison
// then fails.
std::string Hex(const QByteArray& bytes, int offset, int length) {
    return bytes.mid(offset, length).toHex(' ').toUpper().toStdString();
}

// A page block whose digest matches its image.
QByteArray Sealed(QByteArray image) {
    // Growing with resize() leaves the new bytes unset, so callers pass an image that already has
    // its full size. The digest is taken after this step because it must cover the very bytes that
    // stand before it in the block.
    image.resize(kImageSize);
    return image + PageDigest(image);
}

// GoogleTest makes a new fixture object for each test, hence a new empty folder that QTemporaryDir
// deletes with it. Names such as page.dat can recur between tests without one seeing another's
// files.
class ZelPageFiles : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return mDir.filePath(name); }
    // Writing to a name again replaces the earlier content, which the loops over cases rely on.
    // When the write fails, the ASSERT inside WriteTestFile leaves only that function, so the path
    // is still returned and the test runs on with the failure recorded.
    QString Write(const QString& name, const QByteArray& bytes) const {
        test::WriteTestFile(Path(name), bytes);
        return Path(name);
    }

    test::TempHome mHome; // zelpage reads no settings of the real user
    QTemporaryDir mDir;
};

// Every sort of element and option, with records whose bytes are known.
constexpr char kFullPage[] = R"({"elements": [
  {"kind": 26, "left": 10, "top": 260},
  {"kind": 15, "left": 40, "top": 100, "width": 168, "height": 120},
  {"kind": 3, "variant": 1, "left": 0, "top": 40},
  {"kind": 19, "left": 0, "top": 150, "size": "72px", "reverse": true, "border": "squared",
   "label": "left"},
  {"kind": 20, "left": 150, "top": 0, "border": "none"},
  {"text": "Hi", "colour": "grey", "left": 0, "top": 0},
  {"text": "Zel", "textSize": 2, "left": 100, "top": 290}
]})";

TEST_F(ZelPageFiles, JsonPageIsBuiltDumpedAndRebuiltToTheSameBytes) {
    const QString json = Write("page.json", kFullPage);
    const ZelPageRun build = RunZelPage({"build", json, Path("page.dat")});
    ASSERT_EQ(build.exitCode, 0) << build.err.toStdString();
    EXPECT_TRUE(build.out.isEmpty() && build.err.isEmpty());

    const QByteArray block = ReadTestFile(Path("page.dat"));
    // An ASSERT, because the comparisons below presume a full block. A field record starts with
    // left in one byte and top in two, low byte first: top 260 is 0x0104 and appears as 04 01.
    ASSERT_EQ(block.size(), kBlockSize);
    // Altimeter 1 with its kind's digits 7, 4, 0, 2, 2 and a top above 255.
    EXPECT_EQ(Hex(block, KindRecordOffset(26), 8), "0A 04 01 07 04 00 02 02");
    // The map: 0, then height, then width.
    EXPECT_EQ(Hex(block, KindRecordOffset(15), 10), "28 64 00 00 78 A8 00 00 00 00");
    // The narrow compass keeps its fixed left 42 whatever the JSON says.
    EXPECT_EQ(Hex(block, KindRecordOffset(3), 8), "2A 28 00 01 00 00 00 00");
    // Every option of the property panel.
    EXPECT_EQ(Hex(block, KindRecordOffset(19), 8), "00 96 00 04 04 01 01 01");
    // Border "none" turns the legend and the reversed colours off.
    EXPECT_EQ(Hex(block, KindRecordOffset(20), 8), "96 00 00 06 04 00 00 00");
    // A label record has eight bytes before its text: left, top in two bytes, text size, colour,
    // FF, the text's length and FF. Here grey is 03 and the length of "Hi" is 02.
    EXPECT_EQ(Hex(block, LabelRecordOffset(1), 10), "00 00 00 00 03 FF 02 FF 48 69");
    // Top 290 is 0x0122, stored as 22 01. The colour is 00 because the JSON names none.
    EXPECT_EQ(Hex(block, LabelRecordOffset(2), 11), "64 22 01 02 00 FF 03 FF 5A 65 6C");
    // Nothing else is written, and the digest seals the image.
    QByteArray rest = block.first(kImageSize);
    // Offset and length of each record compared above. A label takes 8 bytes plus its text: 10 for
    // "Hi", 11 for "Zel". An element added to kFullPage needs an entry here, or the comparison
    // with the blank image fails.
    const std::pair<int, int> written[] = {{KindRecordOffset(26), 8}, {KindRecordOffset(15), 10},
                                           {KindRecordOffset(3), 8},  {KindRecordOffset(19), 8},
                                           {KindRecordOffset(20), 8}, {LabelRecordOffset(1), 10},
                                           {LabelRecordOffset(2), 11}};
    for (const auto& [offset, length] : written) {
        rest.replace(offset, length, QByteArray(length, char(0xFF)));
    }
    // Bytes that belong to no element hold FF, so with the known records blanked the whole image
    // must be FF.
    EXPECT_EQ(rest, QByteArray(kImageSize, char(0xFF)));
    EXPECT_TRUE(CheckPageFile(block));

    const ZelPageRun check = RunZelPage({"check", Path("page.dat")});
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_EQ(check.out, "OK\n");

    const ZelPageRun dump = RunZelPage({"dump", Path("page.dat")});
    ASSERT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    const QJsonArray elements = QJsonDocument::fromJson(dump.out).object()["elements"].toArray();
    QStringList names;
    for (const QJsonValue& element : elements) {
        names << element["name"].toString();
    }
    // Fields in kind order, then the labels.
    EXPECT_EQ(names, QStringList({"AF01", "AF02", "AF03", "AF04", "AF05", "AT01", "AT02"}));
    // The JSON lists kinds 26, 15, 3, 19 and 20, but the dump gives them as 3, 15, 19, 20 and 26.
    // Kind 19 is thus at index 2, and the first label follows the five fields at index 5.
    const QJsonObject field = elements[2].toObject(); // kind 19
    EXPECT_EQ(field["kind"].toInt(), 19);
    EXPECT_EQ(field["size"].toString(), "72px");
    EXPECT_TRUE(field["reverse"].toBool());
    EXPECT_EQ(field["border"].toString(), "squared");
    EXPECT_EQ(field["label"].toString(), "left");
    EXPECT_EQ(field["caption"].toString(), "Pressure in MB");
    // The digits are the last five bytes of the record compared above, 04 04 01 01 01.
    EXPECT_EQ(field["attributes"].toString(), "44111");
    EXPECT_GT(field["width"].toInt(), 0);
    const QJsonObject label = elements[5].toObject();
    EXPECT_EQ(label["text"].toString(), "Hi");
    EXPECT_EQ(label["colour"].toString(), "grey");
    EXPECT_EQ(label["textSize"].toInt(), 0);
    EXPECT_EQ(label["caption"].toString(), "");
    EXPECT_EQ(label["attributes"].toString(), "030020Hi");

    // The dump adds keys the first JSON did not have, such as name, caption and attributes. Build
    // refuses keys it does not know, so this step also shows that it accepts those of a dump.
    const QString dumped = Write("dumped.json", dump.out);
    const ZelPageRun rebuild = RunZelPage({"build", dumped, Path("again.dat")});
    ASSERT_EQ(rebuild.exitCode, 0) << rebuild.err.toStdString();
    // The blocks are equal although the elements now come in another order: a field's place in the
    // block follows from its kind, not from its place in the list.
    EXPECT_EQ(ReadTestFile(Path("again.dat")), block);
}

// One list of elements that build must refuse. The name becomes part of a test's name, so it must
// be unique and hold no spaces or punctuation.
struct Refusal {
    const char* name;    // the case's name in the test list
    QByteArray elements; // the list inside {"elements": [...]}
    QStringList parts;   // what the one error line must contain
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Refusal. Without it a parameter would be printed as raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* os) {
    *os << refusal.name;
}

// The labels stand 15 apart, so the last of 21 has top 300, still above the page's bottom edge at
// 320. What build refuses is then their number, not a position.
QByteArray Labels(int count) {
    QByteArrayList labels;
    for (int i = 0; i < count; ++i) {
        labels << R"({"text": "L", "left": 0, "top": )" + QByteArray::number(i * 15) + "}";
    }
    return labels.join(", ");
}

class BuildRefusal : public ZelPageFiles, public ::testing::WithParamInterface<Refusal> {};

// Each refusal exits 1 with one error line naming the element and leaves OUT as it was.
TEST_P(BuildRefusal, NamesTheElementAndWritesNothing) {
    const Refusal& refusal = GetParam();
    const QString json = Write("page.json", R"({"elements": [)" + refusal.elements + "]}");
    // OUT exists beforehand with known text, so a build that emptied it before refusing would be
    // noticed too.
    const QString out = Write("out.dat", "the page before");
    const ZelPageRun run = RunZelPage({"build", json, out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.OneErrorLineWith(refusal.parts)) << run.err.toStdString();
    EXPECT_EQ(ReadTestFile(out), "the page before");
}

// An element's number counts the whole list from 1, while AF counts the fields and AT the labels:
// a field after twenty labels is element 21 (AF01). The twenty W's keep within the limit on bytes
// that the 21 letters exceed, so it is their width at text size 2 that is refused. The lambda at
// the end makes each case's name the suffix of its test's name.
INSTANTIATE_TEST_SUITE_P(
    Zelpage, BuildRefusal,
    ::testing::Values(
        // What the designer refuses, with its messages.
        Refusal{"SecondFieldOfAKind",
                R"({"kind": 26, "left": 0, "top": 0}, {"kind": 26, "left": 0, "top": 100})",
                {"element 2 (AF02)", kOnePerKindMessage}},
        Refusal{"OtherBatteryVariant",
                R"({"kind": 10, "left": 0, "top": 0},
                   {"kind": 10, "variant": 1, "left": 50, "top": 0})",
                {"element 2 (AF02)", kOnePerKindMessage}},
        Refusal{"TwentyFirstLabel", Labels(21), {"element 21", kMaxLabelsMessage}},
        Refusal{"FieldAfterTwentyLabels",
                Labels(20) + R"(, {"kind": 26, "left": 0, "top": 0})",
                {"element 21 (AF01)", kMaxLabelsMessage}},
        Refusal{"TextOf21Bytes",
                R"({"text": "abcdefghijklmnopqrstu", "left": 0, "top": 0})",
                {"element 1 (AT01)", kTextLengthMessage}},
        Refusal{"TextWiderThanThePage",
                R"({"text": "WWWWWWWWWWWWWWWWWWWW", "textSize": 2, "left": 0, "top": 0})",
                {"element 1 (AT01)", kTextWidthDoubleClickMessage}},
        Refusal{"UnknownKind",
                R"({"kind": 16, "left": 0, "top": 0})",
                {"element 1 (AF01)", "Definition: 16 not found in definition unit."}},
        Refusal{"UnknownVariant",
                R"({"kind": 4, "variant": 1, "left": 0, "top": 0})",
                {"element 1 (AF01)", "Definition: 4 option: 1 not found in definition unit."}},
        // What the designer's editors never let happen.
        Refusal{"PastTheRightEdge",
                R"({"kind": 21, "left": 0, "top": 0}, {"kind": 26, "left": 200, "top": 0})",
                {"element 2 (AF02)", "outside the 240 x 320 page"}},
        Refusal{"AboveTheTop",
                R"({"text": "Hi", "left": 0, "top": -1})",
                {"element 1 (AT01)", "outside the 240 x 320 page"}},
        Refusal{"MapWiderThanItsDefinition",
                R"({"kind": 15, "left": 0, "top": 0, "width": 241, "height": 168})",
                {"element 1 (AF01)", "120 to 240", "241"}},
        Refusal{"ThermalAssistantNotSquare",
                R"({"kind": 60, "left": 0, "top": 0, "width": 50, "height": 60})",
                {"element 1 (AF01)", "square"}}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(ZelPageFiles, BuildRefusesJsonItCannotRead) {
    // Each case needs its own words in the error line, so that a refusal for another reason does
    // not pass. In the last one the echoed key is cut after 80 characters: the escape character,
    // "[", "2" and "J" are four of them, which leaves 76 of the 500000 k's. The escape character
    // counts once although it is printed as the four characters \x1b.
    const struct {
        const char* what;
        QByteArray json;
        QStringList parts;
    } cases[] = {
        {"no JSON", "{\"elements\": [", {"page.json", "no valid JSON"}},
        {"no element list", R"({"elements": {}})", {"\"elements\" must be a list"}},
        {"a misspelt option",
         R"({"elements": [{"kind": 26, "left": 0, "top": 0, "revers": true}]})",
         {"element 1 (AF01)", "unknown key \"revers\""}},
        {"a missing position",
         R"({"elements": [{"kind": 26, "left": 0}]})",
         {"element 1 (AF01)", "\"top\" is missing"}},
        {"an option out of its words",
         R"({"elements": [{"kind": 26, "left": 0, "top": 0, "size": "huge"}]})",
         {"element 1 (AF01)", "\"size\" must be one of"}},
        // Half of a surrogate pair is no character: it would be saved as "?abc".
        {"invalid Unicode in a text",
         R"({"elements": [{"text": "\ud800abc", "left": 0, "top": 0}]})",
         {"element 1 (AT01)", "\"text\" is no valid Unicode", "\\ud800abc"}},
        // Echoed input shows its control characters escaped and stops after 80 characters.
        {"a huge key with a control character",
         "{\"elements\": [{\"kind\": 26, \"left\": 0, \"top\": 0, \"\\u001b[2J" +
             QByteArray(500000, 'k') + "\": 1}]}",
         {"element 1 (AF01)", "unknown key \"\\x1b[2J" + QString(76, 'k') + "…\""}},
    };
    for (const auto& c : cases) {
        // The checks are the same lines for all cases, so the trace is what tells in a failure
        // message which case it was.
        SCOPED_TRACE(c.what);
        const QString json = Write("page.json", c.json);
        const ZelPageRun run = RunZelPage({"build", json, Path("out.dat")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.OneErrorLineWith(c.parts)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(Path("out.dat")));
    }
}

TEST_F(ZelPageFiles, CheckTellsSoundFromDamagedFiles) {
    const QByteArray sound = Sealed(QByteArray(kImageSize, char(0xFF)));
    const ZelPageRun ok = RunZelPage({"check", Write("sound.dat", sound)});
    EXPECT_EQ(ok.exitCode, 0);
    EXPECT_EQ(ok.out, "OK\n");
    EXPECT_TRUE(ok.err.isEmpty());

    QByteArray lastByteChanged = sound;
    // This byte lies in the digest. XOR with 1 flips one bit, so the byte differs whatever the
    // digest was.
    lastByteChanged[kBlockSize - 1] = char(lastByteChanged[kBlockSize - 1] ^ 1);
    QByteArray imageByteChanged = sound;
    imageByteChanged[100] = 0;
    // The appended byte leaves a sound block in front of it, so that case passes only when the
    // file's length is checked as well as the digest.
    const struct {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        {"last byte changed", lastByteChanged},
        {"image byte changed", imageByteChanged},
        {"a byte appended", sound + 'x'},
        {"a byte removed", sound.chopped(1)},
        {"empty", QByteArray()},
    };
    for (const auto& file : damaged) {
        SCOPED_TRACE(file.what);
        const ZelPageRun run = RunZelPage({"check", Write("damaged.dat", file.bytes)});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.OneErrorLineWith({"damaged.dat", kCorrupted})) << run.err.toStdString();
    }

    const ZelPageRun missing = RunZelPage({"check", Path("missing.dat")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.OneErrorLineWith({"Unable to open", "missing.dat"}))
        << missing.err.toStdString();
}

// Dump shows every page the designer opens, as it opens it; only a file that is no sound page
// file is refused.
TEST_F(ZelPageFiles, DumpShowsEveryPageTheDesignerOpensWithWarnings) {
    const ZelPageRun damaged =
        RunZelPage({"dump", Write("page.dat", Sealed(QByteArray(kImageSize, char(0xFF))) + 'x')});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.out.isEmpty());
    EXPECT_TRUE(damaged.OneErrorLineWith({kCorrupted})) << damaged.err.toStdString();

    // The image is put together by hand because build refuses the values that follow.
    QByteArray image(kImageSize, char(0xFF));
    // Kind 16 has a place in the block but no definition, so dump warns of it and leaves it out:
    // three records give two elements.
    image.replace(KindRecordOffset(16), 8, QByteArray::fromHex("0A0A000000000000"));
    // Altimeter 1 with size code 6, which is not its normal size and has no word.
    image.replace(KindRecordOffset(26), 8, QByteArray::fromHex("0A0A000604000202"));
    // A legend on a field without border.
    image.replace(KindRecordOffset(23), 8, QByteArray::fromHex("0A64000604000001"));
    // Sealing comes after the last change to the image. Otherwise the digest would not match, and
    // dump would refuse the file instead of warning.
    const ZelPageRun run = RunZelPage({"dump", Write("page.dat", Sealed(image))});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray elements = QJsonDocument::fromJson(run.out).object()["elements"].toArray();
    // Kind order puts 23 first and 26 second, though the records were set the other way round.
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(elements[0]["border"].toString(), "none");
    EXPECT_EQ(elements[0]["label"].toString(), "left");
    // A size code without a word is given as a number; toInt() on a string would yield 0.
    EXPECT_EQ(elements[1]["size"].toInt(), 6);
    // Standard error ends with a newline, and the empty piece after it must not count as a
    // warning.
    const QStringList warnings = QString::fromUtf8(run.err).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(warnings.size(), 3) << run.err.toStdString();
    for (const QString& warning : warnings) {
        EXPECT_TRUE(warning.startsWith("zelpage: warning: " + Path("page.dat") + ": "))
            << warning.toStdString();
    }
    EXPECT_TRUE(warnings[0].contains("Definition: 16 not found in definition unit."));
    EXPECT_TRUE(warnings[1].contains("element 1 (AF01): build refuses it: \"label\""));
    EXPECT_TRUE(warnings[2].contains("element 2 (AF02): build refuses it: \"size\""));
}

// Nothing but a regular file within its size is read: the answer comes at once, without the
// memory a huge file would take, and a pipe without a writer does not hold it up.
TEST_F(ZelPageFiles, FilesThatAreNoPageAreRefusedUnread) {
    QFile big(Path("big.dat"));
    // The cast makes the shift a 64-bit one: the result, 2147483648, is one more than a 32-bit int
    // can hold.
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(qint64(2) << 30)); // sparse
    big.close();
    // A plain open of a pipe for reading blocks until another process opens it for writing, which
    // none does here. A tool that opened it so would run into the time limit of RunZelPage.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("pipe.dat")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(mDir.path()).mkdir("folder.dat"));
    const struct {
        QString path;
        const char* why;
    } cases[] = {{Path("big.dat"), "2147483648 bytes"},
                 {"/dev/zero", "not a file"},
                 {Path("pipe.dat"), "not a file"},
                 {Path("folder.dat"), "a folder"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const ZelPageRun run = RunZelPage({"check", c.path});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.OneErrorLineWith({c.path, kCorrupted, c.why})) << run.err.toStdString();
    }

    // A page in JSON may be large, but not without end.
    const QString json = Write("page.json", QByteArray(1024 * 1024 + 1, ' '));
    // The input is 1048577 spaces, one byte over the limit. The message must speak of the size,
    // not of text that is no JSON.
    const ZelPageRun build = RunZelPage({"build", json, Path("out.dat")});
    EXPECT_EQ(build.exitCode, 1);
    EXPECT_TRUE(build.OneErrorLineWith({json, "larger than 1048576 bytes"}))
        << build.err.toStdString();
}

TEST_F(ZelPageFiles, HelpForTheToolAndEachCommand) {
    const ZelPageRun tool = RunZelPage({"--help"});
    EXPECT_EQ(tool.exitCode, 0);
    for (const char* command : {"check", "dump", "build", "export", "ports", "upload"}) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(tool.out.contains("  " + QByteArray(command) + " "));
        const ZelPageRun help = RunZelPage({command, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith("Usage: zelpage " + QByteArray(command)));
        EXPECT_TRUE(help.err.isEmpty());
    }
}

TEST_F(ZelPageFiles, CommandLinesThatCannotBeUnderstood) {
    // Exit code 2 stands for a command line that is refused as such, 1 for a failure in the work
    // itself. The test creates none of the files named here, so the answer has to come from the
    // arguments alone, before a file is opened.
    const struct {
        QStringList arguments;
        QStringList parts;
    } cases[] = {
        {{}, {"Usage: zelpage"}},
        {{"frobnicate"}, {"unknown command \"frobnicate\""}},
        {{"check"}, {"check expects one page file", "zelpage check --help"}},
        {{"build", "page.json"}, {"build expects FILE.json and OUT.dat"}},
        {{"upload", "page.dat", "--page", "13"}, {"--page must be 1 to 12"}},
        {{"upload", "page.dat", "--page", "1", "--speed", "9600"}, {"unknown option \"--speed\""}},
        {{"check", "--\x1b[31m"}, {"unknown option \"--\\x1b[31m\""}},
        // An unknown command runs nothing and shows the usage.
        {{"nosuchcommand", "page.dat"}, {"unknown command \"nosuchcommand\"", "Commands:"}},
        {{"help", "nosuchcommand"}, {"unknown command", "Commands:"}},
        {{"--version", "check"}, {"--version takes no argument"}},
        {{"--version=2"}, {"--version"}},
        // Page numbers are written as a set file writes them.
        {{"upload", "page.dat", "--page", "04"}, {"--page must be 1 to 12, not \"04\""}},
        {{"upload", "page.dat", "--page", " 1"}, {"not \" 1\""}},
        {{"upload", "page.dat", "--page", "+1"}, {"not \"+1\""}},
        {{"upload", "page.dat", "--page=1", "--port", "/dev/a", "--port=/dev/b"},
         {"--port is given twice"}},
        {{"upload", "--set", "a.zelset", "--set", "b.zelset"}, {"--set is given twice"}},
        {{"build", "page.json", "page.json"}, {"the page file must end in .dat: page.json"}},
        {{"export", "page.json", "page.jpg"}, {"must end in .bmp or .png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ZelPageRun run = RunZelPage(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        // The parts are looked for in the whole of standard error, not with OneErrorLineWith,
        // since some answers add the usage over several lines.
        for (const QString& part : c.parts) {
            EXPECT_TRUE(run.err.contains(part.toUtf8())) << run.err.toStdString();
        }
    }
}

// Build never writes over what it reads, however the output names the input.
TEST_F(ZelPageFiles, BuildRefusesAnOutputThatIsItsInput) {
    const QByteArray json = R"({"elements": [{"text": "Hi", "left": 0, "top": 0}]})";
    // Build accepts only an output that ends in .dat. The input bears that ending so that its own
    // path can be given as OUT and reaches the comparison with the input, instead of ending as a
    // bad command line with exit code 2.
    const QString input = Write("page.dat", json); // a page in JSON, whatever its name says
    ASSERT_TRUE(QFile::link(input, Path("link.dat")));
    // A hard link is a second name for the same file, and resolving its path does not lead back to
    // the first name. Only the identity of the file itself shows that both are one, unlike the
    // symbolic link above.
    ASSERT_EQ(::link(QFile::encodeName(input).constData(),
                     QFile::encodeName(Path("hard.dat")).constData()),
              0);
    for (const QString& output : {input, Path("link.dat"), Path("hard.dat")}) {
        SCOPED_TRACE(output.toStdString());
        const ZelPageRun run = RunZelPage({"build", input, output});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.OneErrorLineWith({output, "is the input", input})) << run.err.toStdString();
        EXPECT_EQ(ReadTestFile(input), json);
    }
}

// Dump warns of each value reading changed, naming the element and both values; build then
// gives other bytes, and only then.
TEST_F(ZelPageFiles, DumpWarnsOfEveryValueReadingChanges) {
    QByteArray image(kImageSize, char(0xFF));
    // A label "Hi" whose text size and colour bytes are 200.
    image.replace(LabelRecordOffset(1), 10, QByteArray::fromHex("0A0A00C8C8FF02FF4869"));
    const ZelPageRun dump = RunZelPage({"dump", Write("page.dat", Sealed(image))});
    ASSERT_EQ(dump.exitCode, 0);
    // Both changed values belong to one label and share one warning line. OneErrorLineWith would
    // fail if each had a line of its own.
    EXPECT_TRUE(dump.OneErrorLineWith(
        {"warning:", "AT01 (free text label): text size 200 read as 0, colour 200 read as 0"}))
        << dump.err.toStdString();
    const ZelPageRun build = RunZelPage({"build", Write("dumped.json", dump.out), Path("out.dat")});
    ASSERT_EQ(build.exitCode, 0) << build.err.toStdString();
    // The dump holds the values as read, so build writes 0 where the image had 200 (C8). The
    // digest is cut off before comparing, so the difference is shown in the page's own bytes.
    EXPECT_NE(ReadTestFile(Path("out.dat")).first(kImageSize), image);
}

TEST_F(ZelPageFiles, PortsListsTheDevicesOfTheSavedFolderInMenuOrder) {
    const QString devices = Path("dev");
    ASSERT_TRUE(QDir().mkpath(devices + "/serial"));
    // Empty plain files serve as devices here, and they are created out of order so that the order
    // of the output is the tool's own. Neither ttyS0 nor notes may be listed.
    for (const char* name : {"ttyUSB1", "ttyACM0", "ttyS0", "ttyUSB0", "serial/ttyUSB2", "notes"}) {
        test::WriteTestFile(devices + "/" + name, {});
    }
    ASSERT_TRUE(QDir().mkpath(mHome.ConfigPath()));
    test::WriteTestFile(mHome.ConfigPath() + "/ZelPages.cfg",
                        "[Application]\nDeviceFolder=" + devices.toUtf8() + "\n");

    const ZelPageRun run = RunZelPage({"ports"});
    EXPECT_EQ(run.exitCode, 0);
    const QByteArray folder = devices.toUtf8();
    // The entry from the serial subfolder comes first, then those of the folder itself sorted by
    // name.
    EXPECT_EQ(run.OutLines(), QList<QByteArray>({folder + "/serial/ttyUSB2", folder + "/ttyACM0",
                                                 folder + "/ttyUSB0", folder + "/ttyUSB1"}));
}

} // namespace
} // namespace zel
