/*
 * Pins down the binary page format from both sides: a 4096-byte image of 28-byte records followed
 * by a 16-byte digest. The encoder tests build pages from elements and compare exact bytes, while
 * the decoder tests write raw records into an image of fill bytes and compare the elements that
 * come out. Both directions meet in a round trip, where pages are compared as text lines so that a
 * failure shows which property changed. Text is measured by a fake throughout, so expected label
 * sizes can be worked out by hand.
 */
#include "model/page.h"
#include "model/page_image.h"
#include "model/placement.h"
#include "model_test_support.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::FillDump;
using test::HexDump;
using test::kFakeMeasure;

// The number only makes the name; the record's place in the image comes from the kind. For a data
// field the attributes are five digits: "74022" is size code 7, 4 digits, not reversed, border 2,
// label 2.
Element Field(int number, int kind, QByteArray attributes, int left, int top, int width,
              int height) {
    return {FieldName(number), kind, left, top, width, height, std::move(attributes)};
}

// The size must come from the same fake measurement the decoder is given. A page file holds no
// label size, so a label built with another size would differ after a round trip.
Element Label(int number, int textSize, int textColour, QByteArray text, int left, int top) {
    const QSize size = test::FakeMeasure(textSize, text);
    return {LabelName(number),
            kFreeTextKind,
            left,
            top,
            size.width(),
            size.height(),
            FreeTextAttributes(textSize, textColour, text)};
}

// Needs a full block: HexDump stops at the end of its input, so a short one would give a shorter
// dump.
std::string DigestHex(const QByteArray& block) {
    return HexDump(block, kDigestOffset, kDigestSize);
}

// What survives a trip through a page file.
QStringList Describe(const Page& page) {
    QStringList lines;
    for (const Element& e : page.Elements()) {
        // The attributes are filled in last because they can hold label text: a "%1" in it would
        // otherwise be taken as a place marker by a later arg call.
        lines << QStringLiteral("%1 kind %2 at %3,%4 size %5x%6 attrs %7")
                     .arg(e.name)
                     .arg(e.kind)
                     .arg(e.left)
                     .arg(e.top)
                     .arg(e.width)
                     .arg(e.height)
                     .arg(QString::fromUtf8(e.attributes));
    }
    return lines;
}

// Checks the digest separately because DecodePage does not. Messages from the decoder are dropped
// unless the caller passes a list, so a test that expects none has to pass one and look.
QByteArray RoundTrip(const Page& page, Page& decoded, QStringList* messages = nullptr) {
    const QByteArray block = EncodePage(page);
    EXPECT_TRUE(CheckPageFile(block));
    DecodePage(block, decoded, kFakeMeasure, [messages](const QString& message) {
        if (messages) {
            *messages << message;
        }
    });
    return block;
}

TEST(HexTextTest, TwoUpperCaseDigitsPerByte) {
    // The length is given because the first byte is zero; without it the byte array would end
    // there and be empty.
    EXPECT_EQ(HexText(QByteArray("\x00\x0a\xff\x7f\xa5", 5)), "000AFF7FA5");
    EXPECT_EQ(HexText({}), "");
}

TEST(PageImageTest, EmptyPageIsFillBytesAndTheDigestOfEightThousandFs) {
    Page page;
    const QByteArray block = EncodePage(page);
    // Stops the test on a wrong size, since taking the first 4096 bytes of a shorter block is not
    // allowed.
    ASSERT_EQ(block.size(), kBlockSize);
    EXPECT_EQ(block.first(kImageSize), QByteArray(kImageSize, kFillByte));
    // MD5 of 8192 letters F, computed elsewhere.
    EXPECT_EQ(DigestHex(block), "11 84 90 E6 F2 4E DD 3B B2 E1 D8 C7 3A 66 BC A6");
    EXPECT_TRUE(CheckPageFile(block));
}

// Kind records start at kind times 28, so kind 26 is at 728, kind 15 at 420 and kind 3 at 84.
// Labels start at 2800 and go by their number: label 20 is at 2800 + 19 * 28 = 3332, and the
// unused slots between stay filled.
TEST(PageImageTest, GoldenRecords) {
    Page page;
    page.Add(Field(1, 26, "74022", 10, 300, 73, 45)); // Altimeter 1
    page.Add(Field(2, 15, "0", 40, 100, 168, 168));   // Map
    page.Add(Field(3, 3, "1", 42, 7, 160, 25));       // Narrow Compass
    page.Add(Label(1, 0, 3, "Hi", 0, 0));
    page.Add(Label(20, 0, 3, "Hi", 0, 0));
    const QByteArray block = EncodePage(page);

    // Left 10 is 0A. Top 300 is 0x012C, stored low byte first as 2C 01, because one byte cannot
    // hold a page height of 320. The five attribute digits follow, one byte each.
    EXPECT_EQ(HexDump(block, 728, 8), "0A 2C 01 07 04 00 02 02");
    EXPECT_EQ(HexDump(block, 736, 20), FillDump(20));
    // A resizable field stores its variant after the top, then height before width. Both are 168
    // (A8) here, so this record would not show a swap of the two; the stored size cases further
    // down use unequal sides.
    EXPECT_EQ(HexDump(block, 420, 10), "28 64 00 00 A8 A8 00 00 00 00");
    EXPECT_EQ(HexDump(block, 430, 18), FillDump(18));
    EXPECT_EQ(HexDump(block, 84, 10), "2A 07 00 01 00 00 00 00 FF FF");
    // A label record is left, top in two bytes, text size, colour, a fill byte, the text length,
    // another fill byte, then the text itself, here "Hi" as 48 69.
    EXPECT_EQ(HexDump(block, 2800, 10), "00 00 00 00 03 FF 02 FF 48 69");
    EXPECT_EQ(HexDump(block, 2810, 18), FillDump(18));
    EXPECT_EQ(HexDump(block, 3332, 10), "00 00 00 00 03 FF 02 FF 48 69");
    EXPECT_EQ(HexDump(block, 3342, 18), FillDump(18));
    // Nothing else is written.
    QByteArray rest = block.first(kImageSize);
    for (int offset : {728, 420, 84, 2800, 3332}) {
        // The replacement has the length of what it replaces, so the later offsets still point at
        // their records.
        rest.replace(offset, kRecordSize, QByteArray(kRecordSize, kFillByte));
    }
    EXPECT_EQ(rest, QByteArray(kImageSize, kFillByte));
}

TEST(PageImageTest, DigestIsTakenOverTheHexText) {
    Page page;
    page.Add(Field(1, 26, "74022", 10, 300, 73, 45));
    page.Add(Label(1, 0, 3, "Hi", 0, 0));
    // MD5 of the upper-case hex text of this image, computed elsewhere.
    EXPECT_EQ(DigestHex(EncodePage(page)), "0C DB 53 AE C2 E1 EF AB DC 20 84 F1 E7 2B 0D 4D");
}

// Records are placed by kind and label number, not by position in the element list, so a change of
// stacking cannot be saved in a page file.
TEST(PageImageTest, StackingOrderDoesNotChangeTheBlock) {
    Page page;
    page.Add(Field(1, 26, "74022", 10, 300, 73, 45));
    page.Add(Field(2, 7, "0", 5, 5, 213, 149));
    page.Add(Label(1, 1, 0, "Top", 3, 4));
    const QByteArray before = EncodePage(page);
    page.SendToBack("AT01");
    page.BringToFront("AF01");
    EXPECT_EQ(EncodePage(page), before);
}

// The elements are added out of order and with gaps in their numbers, because a file keeps
// neither: reading gives fields in rising kind order from AF01, then labels from AT01.
TEST(PageImageTest, RoundTripRenumbersAndRestacksInKindOrderThenLabels) {
    Page page;
    page.Add(Label(3, 2, 0, "Last", 10, 290));           // top > 255 and a label gap
    page.Add(Field(4, 60, "0", 150, 200, 50, 50));       // resized thermal assistant
    page.Add(Field(7, 26, "34120", 0, 278, 146, 42));    // Altimeter 1, 48 px, no legend
    page.Add(Field(2, 1, "0", 48, 0, 72, 177));          // graphic altimeter, fixed
    page.Add(Field(9, 12, "1", 230, 286, 10, 34));       // vertical recorder at the corner
    page.Add(Label(1, 0, 3, QByteArray(20, 'z'), 0, 0)); // the longest text
    page.Add(Field(5, 15, "0", 72, 130, 168, 190));      // map, not square

    Page decoded;
    QStringList messages;
    RoundTrip(page, decoded, &messages);
    EXPECT_TRUE(messages.isEmpty());
    // Label attributes are text size, colour, a 0, the length in two digits, a 0 and the text:
    // "200040Last" is size 2, colour 0, length 04. Its width is 7 * 4 + 2 = 30.
    EXPECT_EQ(Describe(decoded),
              QStringList({"AF01 kind 1 at 48,0 size 72x177 attrs 0",
                           "AF02 kind 12 at 230,286 size 10x34 attrs 1",
                           "AF03 kind 15 at 72,130 size 168x190 attrs 0",
                           "AF04 kind 26 at 0,278 size 146x42 attrs 34120",
                           "AF05 kind 60 at 150,200 size 50x50 attrs 0",
                           "AT01 kind -1 at 0,0 size 140x15 attrs 030200zzzzzzzzzzzzzzzzzzzz",
                           "AT02 kind -1 at 10,290 size 30x27 attrs 200040Last"}));
    // A second trip changes nothing.
    Page again;
    RoundTrip(decoded, again);
    EXPECT_EQ(Describe(again), Describe(decoded));
}

TEST(PageImageTest, EveryPaletteItemSurvivesARoundTrip) {
    for (const PaletteItem& item : kPaletteItems) {
        Page page;
        const PlacementResult placed = CreateFromPalette(
            page, {PaletteId::Parse(item.name), PlacementPath::Drop, 11, 290 - 183, "Abcd"},
            kFakeMeasure);
        ASSERT_TRUE(placed.Placed()) << item.name;
        // Encoding moves an element's corner onto the page, so the original is brought inside
        // first; otherwise the two descriptions could differ for an item placed too far out.
        page.KeepInside(placed.name);
        Page decoded;
        RoundTrip(page, decoded);
        EXPECT_EQ(Describe(decoded), Describe(page)) << item.name;
    }
}

TEST(PageImageTest, ElementsOutsideThePageAreEncodedInside) {
    struct Case {
        Element element;
        const char* expected;
    };
    // Only the corner is limited, to 0 to 239 across and 0 to 319 down. A graphic field may still
    // reach past the right or bottom edge, as the first map does by ending at 150 + 168 = 318.
    const Case cases[] = {
        // A map dropped across the top edge and past the right one.
        {Field(1, 15, "0", 150, -20, 168, 168), "AF01 kind 15 at 150,0 size 168x168 attrs 0"},
        {Field(1, 4, "0", -30, 300, 151, 137), "AF01 kind 4 at 0,300 size 151x137 attrs 0"},
        {Field(1, 7, "0", 250, 400, 213, 149), "AF01 kind 7 at 239,319 size 213x149 attrs 0"},
        // A left of 240 would read back as an empty record.
        {Element{"AT01", kFreeTextKind, 240, 10, 0, 0, "000010x"},
         "AT01 kind -1 at 239,10 size 7x15 attrs 000010x"},
    };
    for (const Case& c : cases) {
        Page page;
        page.Add(c.element);
        Page decoded;
        RoundTrip(page, decoded);
        EXPECT_EQ(Describe(decoded), QStringList(c.expected));
        EXPECT_EQ(page.Find(c.element.name)->left, c.element.left) << "the page is not changed";
    }
}

TEST(PageImageTest, EveryCorruptionFailsTheCheck) {
    Page page;
    page.Add(Field(1, 26, "74022", 10, 300, 73, 45));
    page.Add(Label(1, 0, 3, "Hi", 0, 0));
    const QByteArray block = EncodePage(page);
    ASSERT_TRUE(CheckPageFile(block));

    // Covers the first and last image bytes, two bytes of the field record, the first letter of
    // the label (2800 + 8), and both ends of the digest. One flipped bit must be enough.
    for (int offset : {0, 728, 729, 2808, 4095, 4096, 4111}) {
        QByteArray changed = block;
        changed[offset] = char(changed[offset] ^ 0x01);
        EXPECT_FALSE(CheckPageFile(changed)) << "byte " << offset;
    }
    EXPECT_FALSE(CheckPageFile(block + '\xFF'));
    EXPECT_FALSE(CheckPageFile(QByteArray(1, '\xFF') + block));
    EXPECT_FALSE(CheckPageFile(block.chopped(1)));
    EXPECT_FALSE(CheckPageFile(block.sliced(1)));
    EXPECT_FALSE(CheckPageFile({}));
    // A digest that matches a longer or shorter image is still the wrong length.
    const QByteArray longer = block.first(kImageSize) + '\xFF';
    EXPECT_FALSE(CheckPageFile(longer + PageDigest(longer)));
    const QByteArray shorter = block.first(kImageSize - 1);
    EXPECT_FALSE(CheckPageFile(shorter + PageDigest(shorter)));
}

// Each record starts out empty, since its left byte of 255 is not a position on the page. There is
// no digest, which the decoder does not ask for.
QByteArray EmptyImage() {
    return QByteArray(kImageSize, kFillByte);
}

// Writes one byte per value and leaves the rest of the record as fill. The offset must leave room
// for all the values, as the image does not grow.
void PutRecord(QByteArray& image, int offset, std::initializer_list<int> bytes) {
    for (int value : bytes) {
        image[offset++] = char(value);
    }
}

TEST(PageDecoderTest, RecordsWithoutDefinitionReportOnceAndTheRestIsRead) {
    QByteArray image = EmptyImage();
    PutRecord(image, KindRecordOffset(3), {10, 20, 0, 2, 0, 0, 0, 0});  // compass variant 2
    PutRecord(image, KindRecordOffset(16), {10, 20, 0, 6, 4, 0, 2, 2}); // no kind 16
    PutRecord(image, KindRecordOffset(23), {10, 20, 0, 6, 4, 0, 2, 2});
    // Kind 99 has the last slot before the labels, 99 * 28 = 2772, so this also shows that the
    // kind scan runs up to 2800.
    PutRecord(image, KindRecordOffset(99), {1, 2, 0, 6, 4, 0, 2, 2});
    PutRecord(image, LabelRecordOffset(1), {5, 6, 0, 0, 0, 0xFF, 1, 0xFF, 'x'});
    Page page;
    QStringList messages;
    DecodePage(image, page, kFakeMeasure, [&messages](const QString& m) { messages << m; });
    EXPECT_EQ(messages, QStringList({"Definition: 3 option: 2 not found in definition unit.",
                                     "Definition: 16 not found in definition unit.",
                                     "Definition: 99 not found in definition unit."}));
    EXPECT_EQ(Describe(page), QStringList({"AF01 kind 23 at 10,20 size 69x44 attrs 64022",
                                           "AT01 kind -1 at 5,6 size 7x15 attrs 000010x"}));
}

// A left of 240 or more marks an empty record, and 239 is the last that counts. Skipped records
// use up no number, so kind 22 becomes AF02.
TEST(PageDecoderTest, EmptyMarksAndUnwrittenDigits) {
    QByteArray image = EmptyImage();
    PutRecord(image, KindRecordOffset(20), {240, 0, 0, 6, 4, 0, 2, 2}); // empty
    PutRecord(image, KindRecordOffset(21), {255, 0, 0, 6, 4, 0, 2, 2}); // empty
    // Top 0x0140 is 320, one past the last row, and becomes 319. The 0xFF digits read as 0, giving
    // "04001"; size code 0 counts as 6, so the width is 53 plus 9 for the side legend, 62.
    PutRecord(image, KindRecordOffset(22), {239, 0x40, 0x01, 0xFF, 4, 0xFF, 0xFF, 1});
    // Out-of-range digits read as 0 so that the attribute string stays five digits.
    PutRecord(image, KindRecordOffset(24), {0, 0, 0, 6, 12, 0, 2, 0x30});
    // A fixed field is put at its fixed place whatever the record says.
    PutRecord(image, KindRecordOffset(6), {200, 9, 1, 0, 0, 0, 0, 0});
    Page page;
    DecodePage(image, page, kFakeMeasure);
    EXPECT_EQ(Describe(page), QStringList({"AF01 kind 6 at 47,31 size 142x84 attrs 0",
                                           "AF02 kind 22 at 239,319 size 62x24 attrs 04001",
                                           "AF03 kind 24 at 0,0 size 59x30 attrs 60020"}));
}

// A size within the limits is kept even where it crosses the edge, and so is a smaller one that
// ends exactly at the edge. Only a size that has to be corrected is also cut to the page: a
// thermal of 250 at 200,300 first becomes 128, then 40 x 20.
TEST(PageDecoderTest, StoredSizesAreBroughtWithinTheLimitsThenThePage) {
    struct Case {
        const char* what;
        int kind, left, top, height, width; // as stored: height before width
        const char* expected;
    };
    const Case cases[] = {
        // Sizes the designer makes stay as they are.
        {"designer's map", 15, 40, 100, 120, 168, "AF01 kind 15 at 40,100 size 168x120 attrs 0"},
        {"designer's thermal", 60, 0, 0, 40, 40, "AF01 kind 60 at 0,0 size 40x40 attrs 0"},
        {"map cut at the edge", 15, 200, 300, 20, 40, "AF01 kind 15 at 200,300 size 40x20 attrs 0"},
        // A 0 x 0 map could never be seen or clicked, yet would block placing a map.
        {"0 x 0 map", 15, 40, 100, 0, 0, "AF01 kind 15 at 40,100 size 120x120 attrs 0"},
        {"thermal past its maximum", 60, 0, 0, 250, 250,
         "AF01 kind 60 at 0,0 size 128x128 attrs 0"},
        {"map dropped across the edge", 15, 200, 250, 168, 168,
         "AF01 kind 15 at 200,250 size 168x168 attrs 0"},
        {"thermal past its maximum and the page", 60, 200, 300, 250, 250,
         "AF01 kind 60 at 200,300 size 40x20 attrs 0"},
        {"top below the page", 60, 10, 400, 84, 84, "AF01 kind 60 at 10,319 size 84x84 attrs 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray image = EmptyImage();
        // Splits the top into low and high byte: 400 is 0x190, stored as 0x90 and 1.
        PutRecord(image, KindRecordOffset(c.kind),
                  {c.left, c.top & 0xFF, c.top >> 8, 0, c.height, c.width, 0, 0, 0, 0});
        Page page;
        DecodePage(image, page, kFakeMeasure);
        EXPECT_EQ(Describe(page), QStringList(c.expected));
        // What the canvas shows is what a save writes.
        Page again;
        RoundTrip(page, again);
        EXPECT_EQ(Describe(again), Describe(page));
    }
}

// The reported byte is where the record starts, 2800 and 2828. Numbers go only to labels that are
// kept, so the third record becomes AT01.
TEST(PageDecoderTest, LabelWithoutTextIsLeftOutAndReported) {
    QByteArray image = EmptyImage();
    PutRecord(image, LabelRecordOffset(1), {5, 6, 0, 0, 0, 0xFF, 0, 0xFF});
    PutRecord(image, LabelRecordOffset(2), {5, 30, 0, 0, 0, 0xFF, 0xFF, 0xFF}); // 0xFF reads as 0
    PutRecord(image, LabelRecordOffset(3), {7, 8, 0, 0, 0, 0xFF, 2, 0xFF, 'o', 'k'});
    Page page;
    QStringList messages;
    DecodePage(image, page, kFakeMeasure, [&messages](const QString& m) { messages << m; });
    EXPECT_EQ(Describe(page), QStringList({"AT01 kind -1 at 7,8 size 14x15 attrs 000020ok"}));
    EXPECT_EQ(
        messages,
        QStringList({"A free text label without text, at byte 2800 of the page, was left out.",
                     "A free text label without text, at byte 2828 of the page, was left "
                     "out."}));
}

TEST(PageDecoderTest, LabelScanSkipsEmptyBytesAndDamagedRecords) {
    QByteArray image = EmptyImage();
    // A text length above 20 is no label; its inner bytes must not be taken for one.
    PutRecord(image, 2800, {1, 0, 0, 0, 0, 0xFF, 21, 0xFF, 'a', 'b'});
    // A label out of record alignment is still found by the byte scan.
    PutRecord(image, 2850, {7, 8, 0, 1, 3, 0xFF, 2, 0xFF, 'o', 'k'});
    // The text would run past the image.
    PutRecord(image, kImageSize - 10, {1, 1, 0, 0, 0, 0xFF, 5, 0xFF, 'e', 'n'});
    Page page;
    DecodePage(image, page, kFakeMeasure);
    // Only the record at 2850 is whole. The last one starts at 4086, and its 8 leading bytes plus
    // 5 of text would end at 4099, beyond the 4096 of the image.
    EXPECT_EQ(Describe(page), QStringList({"AT01 kind -1 at 7,8 size 15x19 attrs 130020ok"}));
}

TEST(PageDecoderTest, AtMostTwentyLabels) {
    QByteArray image = EmptyImage();
    for (int i = 0; i < 25; ++i) { // the spare area holds five more records
        // Each label's left is its index, so the last one kept shows which were read: the first
        // twenty, ending with left 19.
        PutRecord(image, kLabelAreaOffset + kRecordSize * i, {i, 0, 0, 0, 0, 0xFF, 1, 0xFF, 'a'});
    }
    Page page;
    DecodePage(image, page, kFakeMeasure);
    ASSERT_EQ(page.Elements().size(), 20);
    EXPECT_EQ(page.Elements().last().name, "AT20");
    EXPECT_EQ(page.Elements().last().left, 19);
}

TEST(PageDecoderTest, ShortInputIsReadAsFarAsItGoes) {
    Page page;
    page.Add(Field(1, 26, "74022", 10, 300, 73, 45));
    page.Add(Label(1, 0, 3, "Hi", 0, 0));
    const QByteArray block = EncodePage(page);
    struct Case {
        int size;
        int elements;
    };
    // A record counts only once all its used bytes are there: the field's 8 end at 736, and the
    // label's 8 plus 2 of text end at 2810. The full block shows that the digest behind the image
    // is not read as elements.
    for (const Case& c : {Case{0, 0}, Case{735, 0}, Case{736, 1}, Case{2807, 1}, Case{2809, 1},
                          Case{2810, 2}, Case{kBlockSize, 2}}) {
        Page decoded;
        DecodePage(QByteArrayView(block).first(c.size), decoded, kFakeMeasure);
        EXPECT_EQ(decoded.Elements().size(), c.elements) << c.size;
    }
}

} // namespace
} // namespace zel
