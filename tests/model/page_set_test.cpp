#include "model/page_set.h"
#include "model_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zel {
namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PageSet, RoundTripKeepsRelativePathsOrderAndOtherKeys) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("club/pages"));
    const QString setPath = dir.filePath("club/club.zelset");
    Write(setPath, R"({"name": "Club 2026", "pages": {"10": "pages/relax.dat",
                       "2": "../glide.dat", "1": "thermal.dat"}, "later": [1, {"a": null}]})");

    PageSet set;
    ASSERT_EQ(ReadPageSet(setPath, set), "");
    EXPECT_EQ(set.AssignedPages(), (QList<int>{1, 2, 10}));
    EXPECT_EQ(set.PageFile(1), dir.filePath("club/thermal.dat"));
    EXPECT_EQ(set.PageFile(2), dir.filePath("glide.dat"));
    EXPECT_EQ(set.PageFile(10), dir.filePath("club/pages/relax.dat"));
    EXPECT_EQ(set.PageFile(3), "");

    set.Assign(12, dir.filePath("club/pages/map.dat"));
    set.Clear(2);
    ASSERT_EQ(WritePageSet(setPath, set), "");
    // Destination order (not the text order of the keys), paths relative to the set file.
    EXPECT_EQ(Read(setPath), R"({
  "pages": {
    "1": "thermal.dat",
    "10": "pages/relax.dat",
    "12": "pages/map.dat"
  },
  "later": [1,{"a":null}],
  "name": "Club 2026"
}
)");
    PageSet again;
    ASSERT_EQ(ReadPageSet(setPath, again), "");
    EXPECT_EQ(again, set);

    // An empty set is a valid set.
    ASSERT_EQ(WritePageSet(setPath, PageSet()), "");
    ASSERT_EQ(ReadPageSet(setPath, again), "");
    EXPECT_TRUE(again.IsEmpty());
    EXPECT_TRUE(again.OtherKeys().isEmpty());
}

TEST(PageSet, RefusalsNameTheFileAndLeaveTheSetAlone) {
    const struct {
        const char* what;
        QByteArray text; // nullptr: no file at all
        const char* reason;
    } cases[] = {
        {"missing file", QByteArray(), "Unable to open"},
        {"bad JSON", R"({"pages": {"1": "a.dat",}})", "not a page set: "},
        {"no object", R"(["a.dat"])", "must hold a JSON object"},
        {"no pages", R"({"page": {}})", "\"pages\" must be an object"},
        {"page 0", R"({"pages": {"0": "a.dat"}})", "destination page \"0\" is not 1 to 12"},
        {"page 13", R"({"pages": {"13": "a.dat"}})", "destination page \"13\" is not 1 to 12"},
        {"not a number", R"({"pages": {"one": "a.dat"}})", "\"one\" is not 1 to 12"},
        {"leading zero", R"({"pages": {"04": "a.dat"}})", "\"04\" is not 1 to 12"},
        {"duplicate destination", R"({"pages": {"4": "a.dat", "5": "b.dat", "4": "c.dat"}})",
         "destination page 4 is given twice"},
        {"escaped duplicate", R"({"pages": {"4": "a.dat", "\u0034": "c.dat"}})",
         "destination page 4 is given twice"},
        {"empty path", R"({"pages": {"4": ""}})", "destination page 4 needs the path"},
        {"path no text", R"({"pages": {"4": 7}})", "destination page 4 needs the path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("club.zelset");
        if (!c.text.isNull())
            Write(path, c.text);
        PageSet set;
        set.Assign(3, "/kept.dat");
        const QString message = ReadPageSet(path, set);
        EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_EQ(set.AssignedPages(), QList<int>{3});
    }
}

TEST(PageSet, ByteOrderMarkAndColonNamesReadEveryPageBesideTheSet) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("club"));
    const QString setPath = dir.filePath("club/club.zelset");
    // The mark is read as the JSON parser reads it: as nothing.
    Write(setPath, "\xEF\xBB\xBF{\"pages\": {\"1\": \"a.dat\", \"2\": \":colon.dat\", "
                   "\"3\": \"../:up.json\", \"4\": \"/abs/b.dat\"}, "
                   // Found by fuzzing: Qt's own comparison tells this text read from the file
                   // from the same text read back after writing.
                   "\"note\": \"\xEF\xBB\xBF"
                   "club\"}");
    PageSet set;
    ASSERT_EQ(ReadPageSet(setPath, set), "");
    EXPECT_EQ(set.AssignedPages(), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(set.PageFile(1), dir.filePath("club/a.dat"));
    // A name starting with ":" is a file beside the set, never a resource or the working folder.
    EXPECT_EQ(set.PageFile(2), dir.filePath("club/:colon.dat"));
    EXPECT_EQ(set.PageFile(3), dir.path() + "/:up.json");
    EXPECT_EQ(set.PageFile(4), "/abs/b.dat");

    // Written back, the colon name stays beside the set.
    ASSERT_EQ(WritePageSet(setPath, set), "");
    EXPECT_TRUE(Read(setPath).contains("\"2\": \":colon.dat\""));
    PageSet again;
    ASSERT_EQ(ReadPageSet(setPath, again), "");
    EXPECT_EQ(again, set);
}

} // namespace
} // namespace zel
