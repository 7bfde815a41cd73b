#include "model/catalogue.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_json.h"
#include "model/page_set.h"
#include "model/placement.h"
#include "model_test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::kFakeMeasure;

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<Element> Built(const QByteArray& json) {
    Page page;
    EXPECT_EQ(BuildPageFromJson(json, page, kFakeMeasure), "");
    return page.Elements();
}

const QByteArray kThermal = R"({"elements": [{"kind": 26, "left": 10, "top": 250},
                                             {"text": "Hi", "colour": "grey", "left": 0, "top": 0}]})";
const QByteArray kGlide = R"({"elements": [{"kind": 15, "left": 40, "top": 100, "width": 168,
                                            "height": 168}]})";

TEST(PageSet, KeepsItsPagesInsideAndReadsThemBack) {
    QTemporaryDir dir;
    PageSet set;
    set.SetPage(10, Built(kGlide));
    set.SetPage(1, Built(kThermal));
    set.SetPage(2, {}); // a page without elements is still a page
    set.SetPageKeys(1, QJsonObject{{"note", "club"}});
    set.SetOtherKeys(QJsonDocument::fromJson(R"({"later": [1, {"a": null}]})").object());
    const QString path = dir.filePath("club.zelset");
    ASSERT_EQ(WritePageSet(path, set), "");

    // Format first, the pages in destination order (not QJsonObject's "10" before "2"), each as
    // zelpage dump prints it with its kept keys, then the other keys.
    const QByteArray text = Read(path);
    EXPECT_TRUE(text.startsWith("{\n    \"format\": 2,\n    \"pages\": {\n        \"1\": {\n"))
        << text.toStdString();
    EXPECT_LT(text.indexOf("\"2\": {"), text.indexOf("\"10\": {"));
    EXPECT_TRUE(text.endsWith("\n    },\n    \"later\": [1,{\"a\":null}]\n}\n"))
        << text.toStdString();
    const QJsonObject pages = QJsonDocument::fromJson(text).object().value("pages").toObject();
    QJsonObject first = pages.value("1").toObject();
    EXPECT_EQ(first.take("note"), QJsonValue("club"));
    Page thermal;
    thermal.SetElements(Built(kThermal));
    EXPECT_EQ(first, QJsonDocument::fromJson(PageToJson(thermal)).object());

    PageSet again;
    ASSERT_EQ(ReadPageSet(path, again, kFakeMeasure), "");
    EXPECT_EQ(again, set);
    EXPECT_EQ(again.AssignedPages(), (QList<int>{1, 2, 10}));
    EXPECT_TRUE(again.Elements(2).isEmpty());
    EXPECT_EQ(again.Source(10), path);
    // Written again, the text is the same to the byte.
    ASSERT_EQ(WritePageSet(path, again), "");
    EXPECT_EQ(Read(path), text);

    // An empty set is a valid set.
    ASSERT_EQ(WritePageSet(path, PageSet()), "");
    EXPECT_EQ(Read(path), "{\n    \"format\": 2,\n    \"pages\": {}\n}\n");
    ASSERT_EQ(ReadPageSet(path, again, kFakeMeasure), "");
    EXPECT_TRUE(again.IsEmpty());
}

// A set of the earlier form names its page files beside it; read, it holds the pages, and saved
// it keeps them inside, so the set file alone opens anywhere. The page files stay as they were.
TEST(PageSet, SetOfTheEarlierFormReadsItsPageFilesAndIsSavedWithThePagesInside) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("club/pages"));
    Page glide;
    ASSERT_EQ(BuildPageFromJson(kGlide, glide, kFakeMeasure), "");
    const QByteArray block = EncodePage(glide);
    Write(dir.filePath("glide.dat"), block);
    Write(dir.filePath("club/pages/:thermal.json"), kThermal);
    const QString setPath = dir.filePath("club/club.zelset");
    // A byte order mark is read as the JSON parser reads it: as nothing. A name starting with ":"
    // is a file beside the set, never a resource.
    Write(setPath, "\xEF\xBB\xBF{\"name\": \"Club\", \"pages\": {\"9\": \"pages/:thermal.json\", "
                   "\"4\": \"../glide.dat\"}}");

    PageSet set;
    ASSERT_EQ(ReadPageSet(setPath, set, kFakeMeasure), "");
    EXPECT_EQ(set.AssignedPages(), (QList<int>{4, 9}));
    EXPECT_EQ(set.Elements(4), glide.Elements());
    EXPECT_EQ(set.Elements(9), Built(kThermal));
    EXPECT_EQ(set.Source(4), dir.filePath("glide.dat"));
    EXPECT_EQ(set.Source(9), dir.filePath("club/pages/:thermal.json"));
    EXPECT_EQ(set.OtherKeys(), (QJsonObject{{"name", "Club"}}));

    ASSERT_EQ(WritePageSet(setPath, set), "");
    EXPECT_EQ(Read(dir.filePath("glide.dat")), block);
    EXPECT_EQ(Read(dir.filePath("club/pages/:thermal.json")), kThermal);
    EXPECT_EQ(QDir(dir.filePath("club")).entryList(QDir::Files), QStringList{"club.zelset"});
    ASSERT_TRUE(QFile::rename(setPath, dir.filePath("moved.zelset")));
    ASSERT_TRUE(QDir(dir.filePath("club")).removeRecursively());
    PageSet moved;
    ASSERT_EQ(ReadPageSet(dir.filePath("moved.zelset"), moved, kFakeMeasure), "");
    EXPECT_EQ(moved, set);
}

// Keys this release does not know survive, at the top and in each page; even a text Qt's own
// comparison would tell from itself read back (found by fuzzing).
TEST(PageSet, UnknownKeysSurviveARoundTrip) {
    QTemporaryDir dir;
    const QString path = dir.filePath("later.zelset");
    Write(path, "{\"format\": 2, \"colour\": {\"sky\": [1, 2]}, \"note\": \"\xEF\xBB\xBF"
                "club\", \"pages\": {\"3\": {\"title\": \"Climb\", \"elements\": [], "
                "\"shown\": false}}}");
    PageSet set;
    ASSERT_EQ(ReadPageSet(path, set, kFakeMeasure), "");
    EXPECT_EQ(set.PageKeys(3), (QJsonObject{{"title", "Climb"}, {"shown", false}}));
    EXPECT_EQ(set.OtherKeys().keys(), (QStringList{"colour", "note"}));
    ASSERT_EQ(WritePageSet(path, set), "");
    PageSet again;
    ASSERT_EQ(ReadPageSet(path, again, kFakeMeasure), "");
    EXPECT_EQ(again, set);
    EXPECT_TRUE(Read(path).contains("\"title\": \"Climb\""));
}

TEST(PageSet, RefusalsNameTheSetAndWhyAndLeaveTheSetAlone) {
    QTemporaryDir dir;
    Write(dir.filePath("damaged.dat"), QByteArray(4112, 'x'));
    Write(dir.filePath("sound.json"), kThermal);
    const struct {
        const char* what;
        QByteArray text; // null: no file at all
        const char* reason;
    } cases[] = {
        {"missing file", QByteArray(), "Unable to open"},
        {"too large", QByteArray(kMaxPageSetSize + 1, ' '), "larger than 1048576 bytes"},
        {"bad JSON", R"({"format": 2, "pages": {"1": {},}})", "not a page set: "},
        {"no object", R"([{"elements": []}])", "must hold a JSON object"},
        {"no pages", R"({"format": 2, "page": {}})", "\"pages\" must be an object"},
        {"later format", R"({"format": 3, "pages": {}})",
         "of format 3, written by a later release; this one reads format 2"},
        {"format as text", R"({"format": "2", "pages": {}})", "\"format\" must be 2"},
        {"format 1", R"({"format": 1, "pages": {}})", "\"format\" must be 2"},
        {"page 0", R"({"format": 2, "pages": {"0": {"elements": []}}})",
         "destination page \"0\" is not 1 to 12"},
        {"page 13", R"({"pages": {"13": "sound.json"}})", "destination page \"13\" is not 1 to 12"},
        {"not a number", R"({"pages": {"one": "sound.json"}})", "\"one\" is not 1 to 12"},
        {"leading zero", R"({"format": 2, "pages": {"04": {"elements": []}}})",
         "\"04\" is not 1 to 12"},
        {"duplicate destination",
         R"({"format": 2, "pages": {"4": {"elements": []}, "5": {"elements": []},
                                    "4": {"elements": []}}})",
         "destination page 4 is given twice"},
        {"escaped duplicate", R"({"pages": {"4": "sound.json", "\u0034": "sound.json"}})",
         "destination page 4 is given twice"},
        {"kept page no object", R"({"format": 2, "pages": {"4": "sound.json"}})",
         "destination page 4: must be a page"},
        {"kept page without elements", R"({"format": 2, "pages": {"4": {"element": []}}})",
         "destination page 4: \"elements\" must be a list"},
        {"kept page refused by build",
         R"({"format": 2, "pages": {"7": {"elements": [{"kind": 26, "left": 10}]}}})",
         "destination page 7: element 1"},
        {"kept page without format", R"({"pages": {"4": {"elements": []}}})",
         "destination page 4: a page kept in the set needs \"format\": 2"},
        {"empty path", R"({"pages": {"4": ""}})", "destination page 4: needs the path"},
        {"path no text", R"({"pages": {"4": 7}})", "destination page 4: needs the path"},
        {"missing page file", R"({"pages": {"4": "gone.dat"}})", "gone.dat"},
        {"damaged page file", R"({"pages": {"4": "damaged.dat"}})",
         "damaged.dat: Error on page file load. Page file corrupted"},
        {"no page at all", R"({"pages": {"4": "club.zelset"}})", "a page must be a page file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath("club.zelset");
        QFile::remove(path);
        if (!c.text.isNull())
            Write(path, c.text);
        PageSet set;
        set.SetPage(3, Built(kGlide));
        const PageSet before = set;
        const QString message = ReadPageSet(path, set, kFakeMeasure);
        EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_FALSE(message.contains('\n')) << message.toStdString();
        EXPECT_EQ(set, before);
    }
}

// A set read from bytes (standard input) is named as the caller says, and finds the files of a
// set of the earlier form from the folder it is given.
TEST(PageSet, SetFromBytesIsNamedAndFindsPagesFromTheGivenFolder) {
    QTemporaryDir dir;
    Write(dir.filePath("sound.json"), kThermal);
    PageSet set;
    ASSERT_EQ(PageSetFromJson(R"({"pages": {"2": "sound.json"}})", "standard input", dir.path(),
                              set, kFakeMeasure),
              "");
    EXPECT_EQ(set.Elements(2), Built(kThermal));
    EXPECT_EQ(PageSetFromJson(QByteArray(kMaxPageSetSize + 1, ' '), "standard input", dir.path(),
                              set, kFakeMeasure),
              "standard input: not a page set: it is larger than 1048576 bytes");
}

// Twelve pages holding every field kind the palette has and twenty labels still fit the bound
// that set files are read within.
TEST(PageSet, TwelveFullestPagesStayWithinTheSizeBound) {
    Page page;
    for (const PaletteItem& item : kPaletteItems) {
        PlacementRequest request{PaletteId::Parse(item.name), PlacementPath::DoubleClick, 0, 0,
                                 "ABCDEFGHIJKLMNOPQRST"};
        CreateFromPalette(page, request, kFakeMeasure);
    }
    for (int i = 0; i < Page::kMaxLabels; ++i)
        CreateFromPalette(
            page,
            {PaletteId::FreeText(2, 3), PlacementPath::DoubleClick, 0, 0, "ABCDEFGHIJKLMNOPQRST"},
            kFakeMeasure);
    ASSERT_EQ(page.NextFreeLabelNumber(), 0);
    PageSet set;
    for (int number = 1; number <= PageSet::kDestinations; ++number)
        set.SetPage(number, page.Elements());
    const QByteArray text = PageSetToJson(set);
    EXPECT_LT(text.size(), kMaxPageSetSize / 2) << text.size();
    PageSet again;
    ASSERT_EQ(PageSetFromJson(text, "full", "/", again, kFakeMeasure), "");
    EXPECT_EQ(again, set);
}

} // namespace
} // namespace zel
