/*
 * Exercises the path from a palette item to an element on the page. A request holds the parsed id,
 * the way it was placed, a position and a text; CreateFromPalette turns it into a named element on
 * top of the page, refuses it with a message, or ignores it. Most tests go through the two helpers
 * for double-click and drop and then read the element back from the page by the name in the
 * result. A fake text measure keeps label sizes predictable, at 7 pixels per byte plus the text
 * size.
 */
#include "model/messages.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/placement.h"
#include "model_test_support.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using test::kFakeMeasure;
using Outcome = PlacementResult::Outcome;

// Passes 0, 0 as the position, yet a graphic field with fixed axes still lands elsewhere. The text
// is empty by default, which suits fields; a label placed that way is ignored, so label tests must
// give one.
PlacementResult DoubleClick(Page& page, const QByteArray& name, const QByteArray& text = {}) {
    return CreateFromPalette(page, {PaletteId::Parse(name), PlacementPath::DoubleClick, 0, 0, text},
                             kFakeMeasure);
}

PlacementResult Drop(Page& page, const QByteArray& name, int left, int top,
                     const QByteArray& text = {}) {
    return CreateFromPalette(page, {PaletteId::Parse(name), PlacementPath::Drop, left, top, text},
                             kFakeMeasure);
}

// A refusal must carry its message and no name. An ignored request has another outcome, so this
// check also fails if a refusal turns silent.
void ExpectRefused(const PlacementResult& result, const char* message) {
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(result.message, QString::fromUtf8(message));
    EXPECT_TRUE(result.name.isEmpty());
}

TEST(PlacementTest, DataFieldGetsItsDefinitionAndGoesOnTop) {
    Page page;
    const PlacementResult result = DoubleClick(page, "img26");
    ASSERT_TRUE(result.Placed());
    EXPECT_EQ(result.name, "AF01");
    const Element* field = page.Find("AF01");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->kind, 26);
    EXPECT_EQ(field->attributes, "74022");
    EXPECT_EQ(field->width, 73);
    EXPECT_EQ(field->height, 45);
    EXPECT_EQ(field->left, 0);
    EXPECT_EQ(field->top, 0);

    // Two fields by double-click both land at 0, 0, the second on top.
    ASSERT_TRUE(DoubleClick(page, "img43").Placed());
    // The end of the element list is the top of the page, so the last element is the newest one
    // here.
    EXPECT_EQ(page.Elements().last().name, "AF02");
    EXPECT_EQ(page.Elements().last().attributes, "68022");
    EXPECT_EQ(page.Elements().last().width, 89);
    ASSERT_TRUE(Drop(page, "img36", 30, 40).Placed());
    EXPECT_EQ(page.Find("AF03")->attributes, "63022");
    EXPECT_EQ(page.Find("AF03")->left, 30);
    EXPECT_EQ(page.Find("AF03")->top, 40);
}

TEST(PlacementTest, GraphicFieldTakesFixedAxesPictureSizeAndVariant) {
    struct Case {
        const char* name;
        PlacementPath path;
        int dropLeft, dropTop;
        int left, top, width, height;
        const char* attributes;
    };
    // The drop position counts only on an axis the definition leaves free. Dropped at 90, 90,
    // gra060 still lands at 47, 31; gra030 dropped at 50, 120 keeps its left of 0 but takes the
    // top of 120; gra101 takes both. The attributes are the variant digit, the last one of the
    // name.
    const Case cases[] = {
        {"gra060", PlacementPath::DoubleClick, 0, 0, 47, 31, 142, 84, "0"},
        {"gra060", PlacementPath::Drop, 90, 90, 47, 31, 142, 84, "0"},
        {"gra030", PlacementPath::DoubleClick, 0, 0, 0, 0, 240, 25, "0"},
        {"gra030", PlacementPath::Drop, 50, 120, 0, 120, 240, 25, "0"},
        {"gra031", PlacementPath::Drop, 0, 70, 42, 70, 160, 25, "1"},
        {"gra101", PlacementPath::Drop, 5, 6, 5, 6, 10, 38, "1"},
        // Resizable fields start as placeholders of their default size.
        {"gra150", PlacementPath::Drop, 10, 20, 10, 20, 168, 168, "0"},
        {"gra600", PlacementPath::DoubleClick, 0, 0, 0, 0, 84, 84, "0"},
    };
    for (const Case& c : cases) {
        // Each case needs its own page, because a second gra060 would be refused as a repeated
        // kind.
        Page page;
        const PlacementResult result = CreateFromPalette(
            page, {PaletteId::Parse(c.name), c.path, c.dropLeft, c.dropTop, {}}, kFakeMeasure);
        ASSERT_TRUE(result.Placed()) << c.name;
        const Element* field = page.Find(result.name);
        EXPECT_EQ(field->left, c.left) << c.name;
        EXPECT_EQ(field->top, c.top) << c.name;
        EXPECT_EQ(field->width, c.width) << c.name;
        EXPECT_EQ(field->height, c.height) << c.name;
        EXPECT_EQ(field->attributes, c.attributes) << c.name;
    }
}

TEST(PlacementTest, OneFieldPerKindAcrossVariants) {
    const std::pair<const char*, const char*> pairs[] = {
        {"gra030", "gra031"}, {"gra100", "gra101"}, {"gra111", "gra110"},
        {"gra120", "gra121"}, {"img23", "img23"},
    };
    for (const auto& [first, second] : pairs) {
        Page page;
        ASSERT_TRUE(DoubleClick(page, first).Placed()) << first;
        // This is a copy, not a reference to the page's own list, so the comparison after the
        // refusal would notice an element added, removed or altered.
        const QList<Element> before = page.Elements();
        ExpectRefused(DoubleClick(page, second), kOnePerKindMessage);
        // A refusal changes nothing.
        EXPECT_EQ(page.Elements(), before);
    }
    // The data "Variometer" and the graphic one are different kinds.
    Page page;
    // Their kinds are 0 and 23, so the rule of one per kind does not set them against each other.
    EXPECT_TRUE(DoubleClick(page, "gra000").Placed());
    EXPECT_TRUE(DoubleClick(page, "img23").Placed());
}

// The rule every way of adding uses: the name an element would get, or why it may not come.
TEST(PlacementTest, CanAddGivesTheNextNameOrTheRefusal) {
    // Holds AF01 and AT01 before the questions start. Data and graphic fields share the AF numbers
    // while labels count on their own in AT. Asking reserves nothing, so two questions in a row
    // both answer AF02.
    Page page;
    ASSERT_TRUE(DoubleClick(page, "img26").Placed());
    ASSERT_TRUE(DoubleClick(page, "txt000", "x").Placed());
    EXPECT_EQ(CanAdd(page, ElementClass::DataField, 27).name, "AF02");
    EXPECT_EQ(CanAdd(page, ElementClass::GraphicField, 3).name, "AF02");
    // A label never takes a field's kind, whatever kind it is given.
    EXPECT_EQ(CanAdd(page, ElementClass::FreeText, 26).name, "AT02");
    const AddVerdict taken = CanAdd(page, ElementClass::DataField, 26);
    EXPECT_FALSE(taken.Allowed());
    EXPECT_EQ(taken.refusal, QString::fromUtf8(kOnePerKindMessage));
    EXPECT_TRUE(taken.name.isEmpty());
}

TEST(PlacementTest, LimitsRefuseEverySortWithTheirMessages) {
    Page labels;
    for (int i = 0; i < 20; ++i) {
        // Twenty labels of one palette item go in, since labels are exempt from the rule of one
        // per kind.
        ASSERT_TRUE(DoubleClick(labels, "txt000", "x").Placed());
    }
    // Once the page holds 20 labels it is closed to fields as well, and the message is the one
    // about labels whichever sort is asked for.
    ExpectRefused(DoubleClick(labels, "img26"), kMaxLabelsMessage);
    ExpectRefused(DoubleClick(labels, "gra070"), kMaxLabelsMessage);
    ExpectRefused(DoubleClick(labels, "txt130", "y"), kMaxLabelsMessage);

    Page fields;
    // The elements are added straight to the page, past the placement rules. That is what lets 99
    // of them share one kind and use up AF01 to AF99.
    for (int number = 1; number <= 99; ++number) {
        Element element;
        element.name = FieldName(number);
        element.kind = 99; // no catalogue kind: these only fill the numbers
        element.attributes = "64022";
        ASSERT_TRUE(fields.Add(element));
    }
    ExpectRefused(DoubleClick(fields, "img26"), kMaxComponentsMessage);
    // The label is refused although AT01 is still free, so the limit of 99 does not depend on the
    // sort being added.
    ExpectRefused(DoubleClick(fields, "txt000", "x"), kMaxComponentsMessage);
    EXPECT_EQ(fields.Elements().size(), 99);
}

TEST(PlacementTest, NamesAreReusedAfterRemoval) {
    Page page;
    DoubleClick(page, "img20");
    DoubleClick(page, "img21");
    DoubleClick(page, "img22");
    page.Remove("AF02");
    // A new field takes the lowest free number, here the gap between AF01 and AF03, not one past
    // the highest. It still goes to the end of the list, so names say nothing about stacking
    // order.
    EXPECT_EQ(DoubleClick(page, "img24").name, "AF02");
    EXPECT_EQ(page.Elements().last().name, "AF02");
}

TEST(PlacementTest, UnknownKindsRefuseWithTheLookupMessage) {
    Page page;
    // These names are well formed but have no definition, so the user gets a message. It prints
    // the numbers without padding: img05 is reported as 5. Names that do not parse are ignored
    // without one.
    ExpectRefused(DoubleClick(page, "img16"), "Definition: 16 not found in definition unit.");
    ExpectRefused(DoubleClick(page, "img05"), "Definition: 5 not found in definition unit.");
    ExpectRefused(DoubleClick(page, "gra032"),
                  "Definition: 3 option: 2 not found in definition unit.");
    EXPECT_TRUE(page.IsEmpty());
    for (const char* name : {"", "img", "img2", "img2x", "pic26", "gra03", "txt00", "imgs26"}) {
        // The text is given so that "txt00" is ignored for its malformed name and not for having
        // nothing typed.
        EXPECT_EQ(DoubleClick(page, name, "x").outcome, Outcome::Ignored) << name;
    }
    EXPECT_TRUE(page.IsEmpty());
}

TEST(PlacementTest, FreeTextLabelCarriesItsTextAndSize) {
    Page page;
    const PlacementResult result = DoubleClick(page, "txt030", "Hi");
    ASSERT_TRUE(result.Placed());
    EXPECT_EQ(result.name, "AT01");
    const Element* label = page.Find("AT01");
    EXPECT_EQ(label->kind, kFreeTextKind);
    // The digits before the text begin with size 0 and colour 3, as in the palette name, and the
    // fifth one follows the text's length: 2 for "Hi", 5 for "Abcde" below.
    EXPECT_EQ(label->attributes, "030020Hi");
    // Two bytes at 7 pixels plus size 0 make 14.
    EXPECT_EQ(label->width, 14);
    EXPECT_EQ(label->height, 15);

    ASSERT_TRUE(DoubleClick(page, "txt130", "Abcde").Placed());
    EXPECT_EQ(page.Find("AT02")->attributes, "130050Abcde");
    EXPECT_EQ(page.Find("AT02")->height, 19);
}

TEST(PlacementTest, FreeTextLengthAndWidthLimits) {
    Page page;
    // Silent: nothing typed.
    EXPECT_EQ(DoubleClick(page, "txt000", "").outcome, Outcome::Ignored);
    // At the limit of 20 bytes the label measures 140 pixels, well inside the page width of 240,
    // so length alone decides this case and the next.
    EXPECT_TRUE(DoubleClick(page, "txt000", QByteArray(20, 'a')).Placed());
    ExpectRefused(DoubleClick(page, "txt000", QByteArray(21, 'a')), kTextLengthMessage);
    // Ten two-byte characters are 20 bytes; eleven are too many.
    EXPECT_TRUE(DoubleClick(page, "txt000", QByteArray("\xC3\xA9").repeated(10)).Placed());
    // Only 11 characters but 21 bytes, so a limit counted in characters would wrongly let it
    // through.
    ExpectRefused(DoubleClick(page, "txt000", QByteArray("\xC3\xA9").repeated(10) + "a"),
                  kTextLengthMessage);

    // The fake measure gives 7 pixels per byte plus the text size: 17 bytes at size 2 make
    // 121, so a measure of exactly 240 and 241 come from a custom one.
    int width = 240;
    // The width is captured by reference, so assigning to it later changes what this same measure
    // returns.
    const TextMeasure measure = [&width](int, const QByteArray&) { return QSize(width, 27); };
    EXPECT_TRUE(
        CreateFromPalette(page, {PaletteId::Parse("txt200"), PlacementPath::DoubleClick, 0, 0, "w"},
                          measure)
            .Placed());
    EXPECT_TRUE(CreateFromPalette(
                    page, {PaletteId::Parse("txt200"), PlacementPath::Drop, 0, 0, "w"}, measure)
                    .Placed());
    // A label as wide as the page is accepted and one pixel more is refused. A drop does not push
    // such a label back, since no position would fit it, and each path has its own message.
    width = 241;
    ExpectRefused(
        CreateFromPalette(page, {PaletteId::Parse("txt200"), PlacementPath::DoubleClick, 0, 0, "w"},
                          measure),
        kTextWidthDoubleClickMessage);
    ExpectRefused(CreateFromPalette(
                      page, {PaletteId::Parse("txt200"), PlacementPath::Drop, 0, 0, "w"}, measure),
                  kTextWidthDropMessage);
}

// An element dropped across the top or left edge is brought inside on that axis, so the canvas,
// the page file and the instrument agree; a graphic field may stay across the right or bottom
// edge.
TEST(PlacementTest, DropAcrossAnEdgeKeepsTheCornerOnThePage) {
    struct Case {
        const char* name;
        int dropLeft, dropTop;
        int left, top;
    };
    // On a page of 240 by 320 the last corner pixel is 239, 319, which is where the drop at 243,
    // 323 ends up. The map is 168 wide, so at left 150 it reaches past the right edge and is left
    // there.
    const Case cases[] = {
        {"gra150", 150, -20, 150, 0}, // the map, across the top and the right edge
        {"gra150", -30, 200, 0, 200}, // across the left and the bottom edge
        {"gra101", -5, -6, 0, 0},       {"gra030", 50, -25, 0, 0}, // fixed left 0, free top
        {"gra150", 243, 323, 239, 319},                            // the corner past the page
        {"img26", -1, -1, 0, 0},        {"txt000", -7, -9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " at " << c.dropLeft << "," << c.dropTop);
        Page page;
        // The text is there for the txt000 case, which would be ignored without it.
        ASSERT_TRUE(Drop(page, c.name, c.dropLeft, c.dropTop, "Hi").Placed());
        const Element placed = page.Elements().first();
        EXPECT_EQ(placed.left, c.left);
        EXPECT_EQ(placed.top, c.top);

        // Writing the page and reading it back must leave the corner where placement put it, so
        // the reader finds nothing to move.
        Page read;
        DecodePage(EncodePage(page), read, kFakeMeasure);
        ASSERT_EQ(read.Elements().size(), 1);
        EXPECT_EQ(read.Elements().first().left, placed.left);
        EXPECT_EQ(read.Elements().first().top, placed.top);
    }
}

TEST(PlacementTest, DroppedLabelIsPushedBackFromRightAndBottomEdges) {
    Page page;
    // "Hello" at size 1 measures 36 x 19.
    ASSERT_TRUE(Drop(page, "txt100", 220, 310, "Hello").Placed());
    // Unlike a graphic field, a label must fit whole: 220 + 36 passes 240, so left becomes 204,
    // and 310 + 19 passes 320, so top becomes 301. The second label fits and stays where it was
    // dropped.
    EXPECT_EQ(page.Find("AT01")->left, 240 - 36);
    EXPECT_EQ(page.Find("AT01")->top, 320 - 19);
    ASSERT_TRUE(Drop(page, "txt100", 10, 20, "Hello").Placed());
    EXPECT_EQ(page.Find("AT02")->left, 10);
    EXPECT_EQ(page.Find("AT02")->top, 20);
}

} // namespace
} // namespace zel
