// What reading a page file changes, and dump's promise that rests on it: the page read, shown as
// JSON and built again gives back the same bytes exactly when no warning was given.
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_json.h"
#include "model_test_support.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace zel {
namespace {

using test::kFakeMeasure;

// Each kind of record: a data field, the resizable map, a graphic field with a variant, and two
// labels.
constexpr char kPageJson[] = R"({"elements": [
  {"kind": 26, "left": 10, "top": 260},
  {"kind": 15, "left": 40, "top": 100, "width": 168, "height": 120},
  {"kind": 3, "variant": 1, "left": 0, "top": 40},
  {"text": "Hi", "colour": "grey", "left": 0, "top": 0},
  {"text": "Zel", "textSize": 2, "left": 100, "top": 290}
]})";

QByteArray SoundImage() {
    Page page;
    EXPECT_EQ(BuildPageFromJson(kPageJson, page, kFakeMeasure), "");
    return EncodePage(page).first(kImageSize);
}

struct DumpAndBuild {
    QStringList warnings;
    std::optional<QByteArray> rebuilt; // none when build refuses the JSON
};

// What `zelpage dump` warns of, and what `zelpage build` makes of its output.
DumpAndBuild DumpThenBuild(const QByteArray& image) {
    DumpAndBuild result;
    const Report warn = [&result](const QString& line) { result.warnings << line; };
    Page page;
    DecodePage(image, page, kFakeMeasure, warn, warn);
    result.warnings << RebuildDifferences(page, kFakeMeasure);
    Page built;
    if (BuildPageFromJson(PageToJson(page), built, kFakeMeasure).isEmpty()) {
        result.rebuilt = EncodePage(built).first(kImageSize);
    }
    return result;
}

constexpr int kLabel1 = 2800; // "Hi"
constexpr int kLabel2 = 2828; // "Zel"

TEST(PageReading, DumpThenBuildGivesTheSameBytesExactlyWhenNothingWasWarned) {
    const struct {
        const char* fault;
        int offset;
        QByteArray bytes;
        const char* warning; // part of one warning line; "" for none
    } cases[] = {
        {"none", 0, {}, ""},
        {"label size and colour bytes of 200", kLabel1 + 3, "\xC8\xC8",
         "AT01 (free text label): text size 200 read as 0, colour 200 read as 0"},
        {"label spare byte written 0", kLabel1 + 5, QByteArray(1, 0),
         "attribute byte 3 0 read as 255"},
        {"map stored 0 x 0", KindRecordOffset(15) + 4, QByteArray(2, 0),
         "(kind 15): height 0 read as 120, width 0 read as"},
        {"top past the last row", KindRecordOffset(26) + 1, "\x90\x01", "top 400 read as 319"},
        {"data field attribute byte 0xFF", KindRecordOffset(26) + 3, "\xFF",
         "(kind 26): size 255 read as 0"},
        {"data field digit 7 where reverse is 0 or 1", KindRecordOffset(26) + 5, "\x07",
         "build refuses it"},
        {"graphic field attribute byte nobody reads", KindRecordOffset(3) + 4, "\x05",
         "(kind 3): attribute byte 2 5 read as 0"},
        {"byte in the tail of a used record", KindRecordOffset(26) + 20, "\x33",
         "bytes 748 to 748 in the record of kind 26"},
        {"bytes in an empty record", KindRecordOffset(50) + 1, "\x01\x02",
         "the record of kind 50, which no element uses, hold 01 02"},
        {"byte in the spare area", 3500, "\xF5", "bytes 3500 to 3500 in the spare area"},
        {"record without definition", KindRecordOffset(16), "\x0A\x0A\x00",
         "Definition: 16 not found"},
        {"label text length above 20", kLabel2 + 6, "\x19",
         "the free text label at byte 2828 was skipped: its text length 25"},
        {"label without text", kLabel2 + 6, QByteArray(1, 0), "without text"},
        {"first label record empty, the second moves up", kLabel1,
         "\xF0" + QByteArray(kRecordSize - 1, char(0xFF)),
         "AT01 (free text label): its record at byte 2828 moves to byte 2800"},
        {"label text not UTF-8", kLabel1 + 8, "\xE9", "build makes it with"},
        {"label text with a control character", kLabel1 + 8, "\x1B", "control character U+001B"},
    };
    const QByteArray sound = SoundImage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        QByteArray image = sound;
        image.replace(c.offset, c.bytes.size(), c.bytes);
        const DumpAndBuild run = DumpThenBuild(image);
        EXPECT_EQ(run.warnings.isEmpty(), run.rebuilt == image)
            << run.warnings.join(QLatin1Char(10)).toStdString();
        if (*c.warning) {
            EXPECT_TRUE(run.warnings.join('\n').contains(QLatin1String(c.warning)))
                << run.warnings.join(QLatin1Char(10)).toStdString();
        } else {
            EXPECT_TRUE(run.warnings.isEmpty()) << run.warnings.join(QLatin1Char(10)).toStdString();
        }
    }
}

// The same rule for every byte of the records in use and of the label area, and for a sample
// of the rest, set to values that mean something different in each place: empty (0xFF), zero,
// a digit, a value past every limit.
TEST(PageReading, EveryDamagedByteIsEitherWarnedOrGivenBack) {
    const QByteArray sound = SoundImage();
    QList<int> offsets;
    for (int kind : {3, 15, 26}) {
        for (int i = 0; i < kRecordSize; ++i) {
            offsets << KindRecordOffset(kind) + i;
        }
    }
    for (int offset = kLabelAreaOffset; offset < kLabelAreaOffset + 3 * kRecordSize; ++offset) {
        offsets << offset;
    }
    for (int offset = 0; offset < kImageSize; offset += 61) {
        offsets << offset;
    }
    for (const int offset : std::as_const(offsets)) {
        for (const char value : {'\x00', '\x03', '\xC8', '\xFF'}) {
            if (sound[offset] == value) {
                continue;
            }
            QByteArray image = sound;
            image[offset] = value;
            const DumpAndBuild run = DumpThenBuild(image);
            ASSERT_EQ(run.warnings.isEmpty(), run.rebuilt == image)
                << run.warnings.join(QLatin1Char(10)).toStdString() << " byte " << offset << " = "
                << int(static_cast<unsigned char>(value));
        }
    }
}

} // namespace
} // namespace zel
