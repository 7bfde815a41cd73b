/*
 * Checks the element helpers and the Page model through their public calls, without a view. Small
 * builders make elements with hand-written digits and sizes; a test adds them to a Page, edits
 * them by name and reads the result back through Find or Elements. Signal spies are attached after
 * the setup calls, so their counts cover just the edits under test. Two styles of geometry edit
 * are told apart: gestures such as MoveTo and ResizeBy may overshoot until KeepInside or
 * FinishResize corrects them, while the WithinPage setters refuse a bad value at once. The
 * expected numbers rest on a page 240 wide and 320 high.
 */
#include "model/catalogue.h"
#include "model/page.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace zel {
namespace {

// Leaves width and height as Element sets them, so a test that depends on size must fill them in,
// as the builders below do.
Element Field(int number, int kind, QByteArray attributes, int left = 0, int top = 0) {
    Element element;
    element.name = FieldName(number);
    element.kind = kind;
    element.attributes = std::move(attributes);
    element.left = left;
    element.top = top;
    return element;
}

// The five digits are read from position 1: the first is the digit size, the third reverse, the
// fourth the border and the fifth the label position. 69 x 44 is the size Page works out for kind
// 23 with "64022", so a field put back to these digits must return to it.
Element DataField(int number, int kind, int left = 0, int top = 0, QByteArray digits = "64022") {
    Element element = Field(number, kind, digits, left, top);
    element.width = 69;
    element.height = 44;
    return element;
}

// The size stays 14 x 15 whatever text is passed; nothing here measures it.
Element Label(int number, QByteArray text = "Hi") {
    Element element;
    element.name = LabelName(number);
    element.kind = kFreeTextKind;
    element.attributes = FreeTextAttributes(0, 3, text);
    element.width = 14;
    element.height = 15;
    return element;
}

// Takes field number 1, so tests address it as AF01. At 168 x 168 it starts above the lower limit
// of 120 and can be shrunk.
Element Map(int left, int top) {
    Element element = Field(1, 15, "0", left, top);
    element.width = 168;
    element.height = 168;
    return element;
}

// Takes field number 2, so it is AF02 even when it is alone on the page.
Element Thermal(int left, int top) {
    Element element = Field(2, 60, "0", left, top);
    element.width = 84;
    element.height = 84;
    return element;
}

// Lists names from the back of the stack to the front: the last name is the element on top.
QStringList Names(const Page& page) {
    QStringList names;
    for (const Element& element : page.Elements()) {
        names << element.name;
    }
    return names;
}

TEST(ElementTest, ClassFollowsKindAndName) {
    EXPECT_EQ(ClassOf(Label(1)), ElementClass::FreeText);
    EXPECT_EQ(ClassOf(DataField(1, 8)), ElementClass::DataField);
    EXPECT_EQ(ClassOf(Field(1, 7, "0")), ElementClass::GraphicField);
    EXPECT_EQ(ClassOf(Field(1, 60, "0")), ElementClass::GraphicField);
    // Kind -1 under a field name is no label.
    EXPECT_EQ(ClassOf(Field(1, kFreeTextKind, "0")), ElementClass::DataField);
}

// Positions count from 1. A read outside the digits gives -1, and a refused write leaves the
// attributes as they were.
TEST(ElementTest, AttributeDigitsReadAndWriteByPosition) {
    Element element = DataField(1, 23);
    EXPECT_EQ(AttributeDigit(element, 1), 6);
    EXPECT_EQ(AttributeDigit(element, 5), 2);
    EXPECT_EQ(AttributeDigit(element, 0), -1);
    EXPECT_EQ(AttributeDigit(element, 6), -1);
    EXPECT_TRUE(WriteAttributeDigit(element, 3, 1));
    EXPECT_EQ(element.attributes, "64122");
    EXPECT_FALSE(WriteAttributeDigit(element, 6, 1));
    // 10 is refused because a position holds a single digit; a second character would shift the
    // ones behind it.
    EXPECT_FALSE(WriteAttributeDigit(element, 1, 10));
    EXPECT_EQ(element.attributes, "64122");
}

TEST(ElementTest, FreeTextAttributesCarrySizeColourLengthAndText) {
    const Element hi = Label(1, "Hi");
    // Size 0, colour 3, then 0020 for a length of 2, then the text. Five bytes give 0050 and
    // twenty give 0200, so the text starts at the seventh character in each case.
    EXPECT_EQ(hi.attributes, "030020Hi");
    EXPECT_EQ(TextSizeOf(hi), 0);
    EXPECT_EQ(TextColourOf(hi), 3);
    EXPECT_EQ(TextOf(hi), "Hi");
    EXPECT_EQ(FreeTextAttributes(1, 3, "Abcde"), "130050Abcde");
    EXPECT_EQ(FreeTextAttributes(2, 0, QByteArray(20, 'x')), "200200" + QByteArray(20, 'x'));
    // Length counts bytes, not characters.
    EXPECT_EQ(FreeTextAttributes(0, 0, "\xC3\xA9t\xC3\xA9"), "000050\xC3\xA9t\xC3\xA9");
}

TEST(PageTest, NamesTakeTheLowestFreeNumber) {
    Page page;
    EXPECT_EQ(page.NextFreeFieldNumber(), 1);
    EXPECT_EQ(page.NextFreeLabelNumber(), 1);
    ASSERT_TRUE(page.Add(DataField(1, 20)));
    ASSERT_TRUE(page.Add(DataField(2, 21)));
    ASSERT_TRUE(page.Add(DataField(3, 22)));
    ASSERT_TRUE(page.Remove("AF02"));
    // With 1 and 3 in use the gap at 2 is filled first, rather than going on to 4.
    EXPECT_EQ(page.NextFreeFieldNumber(), 2);
    for (int number = 1; number <= 20; ++number) {
        ASSERT_TRUE(page.Add(Label(number)));
    }
    // 0 means that no number is left, so a caller must test for it before making a name. Labels
    // stop at 20 and are counted apart from fields.
    EXPECT_EQ(page.NextFreeLabelNumber(), 0);
    page.Remove("AT07");
    EXPECT_EQ(page.NextFreeLabelNumber(), 7);
}

TEST(PageTest, AllNinetyNineFieldNumbersUsedLeavesNone) {
    Page page;
    for (int number = 1; number <= 99; ++number) {
        // Ninety-nine fields of the same kind are accepted: Add does not check that a kind is
        // free. A caller who wants that must ask IsKindFree.
        ASSERT_TRUE(page.Add(DataField(number, 23)));
    }
    EXPECT_EQ(page.NextFreeFieldNumber(), 0);
}

TEST(PageTest, AddRefusesBadAndDuplicateNames) {
    Page page;
    EXPECT_TRUE(page.Add(DataField(1, 23)));
    // The kind differs from the first field's, so it is the repeated name that is refused.
    EXPECT_FALSE(page.Add(DataField(1, 24)));
    Element element = DataField(1, 25);
    // Outside the accepted names for one reason each: no name, number 0, number past 99 or 20,
    // unknown prefix, one digit instead of two, lower case.
    for (const char* name : {"", "AF00", "AF100", "AT21", "AT00", "XY01", "AF1", "af01"}) {
        element.name = name;
        EXPECT_FALSE(page.Add(element)) << name;
    }
    EXPECT_EQ(Names(page), QStringList({"AF01"}));
}

TEST(PageTest, KindIsFreeCountsFieldsOnly) {
    Page page;
    page.Add(Field(1, 10, "1"));
    page.Add(Label(1));
    EXPECT_FALSE(page.IsKindFree(10));
    EXPECT_TRUE(page.IsKindFree(11));
    // A label is on the page, yet its kind still counts as free, because labels share one kind.
    EXPECT_TRUE(page.IsKindFree(kFreeTextKind));
}

TEST(PageTest, StackingOrderChangesOnlyWhenSomethingMoves) {
    Page page;
    for (int number = 1; number <= 3; ++number) {
        page.Add(DataField(number, 20 + number));
    }
    QSignalSpy order(&page, &Page::OrderChanged);
    EXPECT_TRUE(page.BringToFront("AF01"));
    EXPECT_EQ(Names(page), QStringList({"AF02", "AF03", "AF01"}));
    EXPECT_TRUE(page.SendToBack("AF03"));
    EXPECT_EQ(Names(page), QStringList({"AF03", "AF02", "AF01"}));
    // AF01 is already in front. The call still succeeds, but it sends no signal, which is why four
    // calls give a count of 2. False is kept for a name that is not on the page.
    EXPECT_TRUE(page.BringToFront("AF01"));
    EXPECT_FALSE(page.SendToBack("AF09"));
    EXPECT_EQ(order.count(), 2);
}

TEST(PageTest, ClearEmptiesThePageWithOneSignal) {
    Page page;
    page.Add(DataField(1, 23));
    page.Add(Label(1));
    QSignalSpy cleared(&page, &Page::Cleared);
    QSignalSpy removed(&page, &Page::ElementRemoved);
    page.Clear();
    EXPECT_TRUE(page.IsEmpty());
    EXPECT_EQ(cleared.count(), 1);
    // Clear sends Cleared in place of one ElementRemoved per element, so a listener that follows
    // removals has to handle both.
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(page.NextFreeFieldNumber(), 1);
    EXPECT_EQ(page.NextFreeLabelNumber(), 1);
}

// SetElements tells the views only what differs between the page and the elements it is given.
TEST(PageTest, SetElementsSignalsOnlyWhatDiffers) {
    const Element a = DataField(1, 23);
    const Element b = DataField(2, 24, 10, 10);
    const Element c = Label(1);
    Element bMoved = b;
    bMoved.left = 50;
    struct Case {
        const char* what;
        QList<Element> before;
        QList<Element> after;
        QStringList added, changed, removed;
        bool reordered;
    };
    // The last column is true when removing and appending alone would not give the wanted order.
    // Putting AF02 back into {a, c} on top would give a, c, b, so reaching a, b, c needs a
    // reorder; putting AT01 back on top of {a, b} does not.
    const Case cases[] = {
        {"the same", {a, b}, {a, b}, {}, {}, {}, false},
        {"one moved", {a, b, c}, {a, bMoved, c}, {}, {"AF02"}, {}, false},
        {"one gone", {a, b, c}, {a, c}, {}, {}, {"AF02"}, false},
        {"one back on top", {a, b}, {a, b, c}, {"AT01"}, {}, {}, false},
        {"one back below", {a, c}, {a, b, c}, {"AF02"}, {}, {}, true},
        {"restacked", {a, b, c}, {c, a, b}, {}, {}, {}, true},
        {"moved and restacked", {a, b}, {bMoved, a}, {}, {"AF02"}, {}, true},
        {"from empty", {}, {a, b}, {"AF01", "AF02"}, {}, {}, false},
        {"to empty", {a, b}, {}, {}, {}, {"AF01", "AF02"}, false},
    };
    for (const Case& c : cases) {
        Page page;
        ASSERT_TRUE(page.SetElements(c.before)) << c.what;
        // The spies start after the first SetElements, so the signals of filling the page are not
        // counted.
        QSignalSpy added(&page, &Page::ElementAdded);
        QSignalSpy changed(&page, &Page::ElementChanged);
        QSignalSpy removed(&page, &Page::ElementRemoved);
        QSignalSpy order(&page, &Page::OrderChanged);
        QSignalSpy cleared(&page, &Page::Cleared);
        ASSERT_TRUE(page.SetElements(c.after)) << c.what;
        EXPECT_EQ(page.Elements(), c.after) << c.what;
        const auto names = [](const QSignalSpy& spy) {
            QStringList list;
            for (const QList<QVariant>& call : spy)
                list.append(call[0].toString());
            return list;
        };
        EXPECT_EQ(names(added), c.added) << c.what;
        EXPECT_EQ(names(changed), c.changed) << c.what;
        EXPECT_EQ(names(removed), c.removed) << c.what;
        EXPECT_EQ(order.count(), c.reordered ? 1 : 0) << c.what;
        // Even going to an empty page is reported as single removals here, unlike Clear.
        EXPECT_EQ(cleared.count(), 0) << c.what;
    }

    // A bad name or a name twice is refused and changes nothing.
    Page page;
    page.Add(a);
    Element bad = b;
    bad.name = QStringLiteral("XX01");
    // The valid element b comes first in both lists, so a page that applied entries before
    // checking the whole list would be caught holding AF02.
    EXPECT_FALSE(page.SetElements({b, bad}));
    EXPECT_FALSE(page.SetElements({b, b}));
    EXPECT_EQ(page.Elements(), QList<Element>({a}));
}

TEST(PageTest, MovesKeepFixedAxesAndReleaseBringsElementsInside) {
    Page page;
    page.Add(Field(1, 3, "0", 0, 50));    // wide compass: fixed left 0
    page.Add(Field(2, 1, "0", 48, 0));    // graphic altimeter: fixed both ways
    page.Add(DataField(3, 23, 100, 100)); // 69 x 44
    QSignalSpy changed(&page, &Page::ElementChanged);

    // The move to the right is dropped and the one down is kept: 50 + 40 = 90.
    EXPECT_TRUE(page.MoveBy("AF01", 30, 40));
    EXPECT_EQ(page.Find("AF01")->left, 0);
    EXPECT_EQ(page.Find("AF01")->top, 90);
    // Both axes are fixed, so nothing moves, yet the result is true: the name was found.
    EXPECT_TRUE(page.MoveTo("AF02", 100, 100));
    EXPECT_EQ(page.Find("AF02")->left, 48);
    EXPECT_EQ(page.Find("AF02")->top, 0);

    struct Case {
        int left, top, keptLeft, keptTop;
    };
    // The furthest place for a 69 x 44 field is left 240 - 69 = 171 and top 320 - 44 = 276. The
    // two axes are corrected separately, as {-1, 290} shows.
    const Case cases[] = {
        {-5, -7, 0, 0}, {200, 300, 171, 276}, {171, 276, 171, 276}, {-1, 290, 0, 276}};
    for (const Case& c : cases) {
        page.MoveTo("AF03", c.left, c.top);
        // MoveTo itself keeps the position outside the page, so a drag needs KeepInside at its
        // end.
        EXPECT_EQ(page.Find("AF03")->left, c.left);
        page.KeepInside("AF03");
        EXPECT_EQ(page.Find("AF03")->left, c.keptLeft) << c.left;
        EXPECT_EQ(page.Find("AF03")->top, c.keptTop) << c.top;
    }
    // AF02 did not move, so it was not reported as changed.
    for (const QList<QVariant>& signal : changed) {
        EXPECT_NE(signal[0].toString(), "AF02");
    }
    EXPECT_FALSE(page.MoveTo("AF09", 0, 0));
}

TEST(PageTest, PositionEditsRefuseWhatWouldLeaveThePage) {
    Page page;
    page.Add(DataField(1, 23, 100, 100)); // 69 x 44
    page.Add(Field(2, 3, "0", 0, 50));
    EXPECT_TRUE(page.SetLeftWithinPage("AF01", 171));
    EXPECT_FALSE(page.SetLeftWithinPage("AF01", 172));
    EXPECT_FALSE(page.SetLeftWithinPage("AF01", -1));
    // The refused values were not clamped; the last accepted one stands.
    EXPECT_EQ(page.Find("AF01")->left, 171);
    EXPECT_TRUE(page.SetTopWithinPage("AF01", 276));
    EXPECT_FALSE(page.SetTopWithinPage("AF01", 277));
    // Here a fixed axis gives false, whereas MoveTo accepts the call and ignores that axis.
    EXPECT_FALSE(page.SetLeftWithinPage("AF02", 10)); // fixed left
    EXPECT_TRUE(page.SetTopWithinPage("AF02", 10));
}

TEST(PageTest, MapResizesFreelyWithinItsLimitsAndThePage) {
    Page page;
    page.Add(Map(100, 0));
    // Property panel: left 100 takes a width of 140, not 141.
    EXPECT_TRUE(page.SetWidthWithinPage("AF01", 140));
    EXPECT_FALSE(page.SetWidthWithinPage("AF01", 141));
    EXPECT_FALSE(page.SetHeightWithinPage("AF01", 119));
    EXPECT_TRUE(page.SetHeightWithinPage("AF01", 200));
    EXPECT_EQ(page.Find("AF01")->width, 140);
    EXPECT_EQ(page.Find("AF01")->height, 200);

    // Mouse: the gesture may overshoot; the release brings the size back.
    page.MoveTo("AF01", 10, 10);
    // 140 + 120 = 260 and 200 - 100 = 100, both beyond the limits and both kept until
    // FinishResize.
    EXPECT_TRUE(page.ResizeBy("AF01", 120, -100));
    EXPECT_EQ(page.Find("AF01")->width, 260);
    EXPECT_EQ(page.Find("AF01")->height, 100);
    EXPECT_TRUE(page.FinishResize("AF01"));
    EXPECT_EQ(page.Find("AF01")->width, 230); // 240 - left
    EXPECT_EQ(page.Find("AF01")->height, 120);
}

TEST(PageTest, ThermalAssistStaysSquareWhileResized) {
    Page page;
    page.Add(Thermal(150, 0));
    // Setting one side sets the other too, so the width has to fit as well: 150 + 50 is within
    // 240.
    EXPECT_TRUE(page.SetHeightWithinPage("AF02", 50));
    EXPECT_EQ(page.Find("AF02")->width, 50);
    EXPECT_EQ(page.Find("AF02")->height, 50);
    EXPECT_FALSE(page.SetWidthWithinPage("AF02", 91)); // 150 + 91 > 240
    // From 50 x 50 the drag asks for 60 x 20; the height follows the width to 60 instead of
    // shrinking.
    EXPECT_TRUE(page.ResizeBy("AF02", 10, -30));
    EXPECT_EQ(page.Find("AF02")->height, 60);
    // The page edge wins over the square at release.
    page.MoveTo("AF02", 200, 0);
    EXPECT_TRUE(page.FinishResize("AF02"));
    // 240 - 200 leaves 40. The height keeps its 60, so after a release at the edge the field may
    // no longer be square.
    EXPECT_EQ(page.Find("AF02")->width, 40);
    EXPECT_EQ(page.Find("AF02")->height, 60);
}

TEST(PageTest, OnlyResizableFieldsResize) {
    Page page;
    page.Add(DataField(1, 23));
    page.Add(Field(2, 7, "0"));
    page.Add(Label(1));
    // A data field, a graphic field and a label: false from these calls can mean a fixed size, not
    // just an unknown name.
    for (const char* name : {"AF01", "AF02", "AT01"}) {
        EXPECT_FALSE(page.Resize(name, 100, 100)) << name;
        EXPECT_FALSE(page.SetWidthWithinPage(name, 130)) << name;
        EXPECT_FALSE(page.FinishResize(name)) << name;
    }
}

TEST(PageTest, DataOptionsRewriteOneDigitAndResize) {
    Page page;
    page.Add(DataField(1, 23, 100, 0)); // 6 4 0 2 2, 69 x 44
    page.Add(DataField(2, 26, 0, 0, "74022"));
    page.Find("AF02"); // Altimeter 1

    EXPECT_TRUE(page.SetReverse("AF01", true));
    EXPECT_EQ(page.Find("AF01")->attributes, "64122");
    // 72 px: 203 wide, pushed back from the right edge.
    EXPECT_TRUE(page.SetDigitSize("AF01", DigitSize::Px72));
    EXPECT_EQ(page.Find("AF01")->attributes, "44122");
    EXPECT_EQ(page.Find("AF01")->width, 203);
    // 240 - 203 = 37: the field grows to the right and is then moved left until it fits.
    EXPECT_EQ(page.Find("AF01")->left, 37);
    EXPECT_TRUE(page.SetDigitSize("AF01", DigitSize::Normal));
    EXPECT_EQ(page.Find("AF01")->attributes, "64122");
    EXPECT_EQ(page.Find("AF01")->width, 69);
    // Going back to the normal size does not bring back the old left of 100.
    EXPECT_EQ(page.Find("AF01")->left, 37);

    EXPECT_TRUE(page.SetDigitSize("AF02", DigitSize::Px48));
    EXPECT_EQ(page.Find("AF02")->attributes, "34022");
    EXPECT_TRUE(page.SetDigitSize("AF02", DigitSize::Normal));
    // Normal is not one fixed digit: AF01 went back to 6, this field goes back to 7.
    EXPECT_EQ(page.Find("AF02")->attributes, "74022");

    EXPECT_TRUE(page.SetLabelPosition("AF01", kLabelLeft));
    EXPECT_EQ(page.Find("AF01")->height, 30);
    // No border: no legend and no black background either.
    EXPECT_TRUE(page.SetBorder("AF01", kBorderNone));
    // The digits were 64121 before. Clearing the border in the fourth place also clears reverse in
    // the third and the label position in the fifth.
    EXPECT_EQ(page.Find("AF01")->attributes, "64000");
    EXPECT_EQ(page.Find("AF01")->width, 53);
    EXPECT_EQ(page.Find("AF01")->height, 24);
}

TEST(PageTest, DataOptionsKeepTheFieldOnThePageBottom) {
    Page page;
    // 276 + 44 = 320, so any growth in height would cross the bottom edge unless the top moves up.
    page.Add(DataField(1, 23, 0, 276)); // ends at 320
    EXPECT_TRUE(page.SetDigitSize("AF01", DigitSize::Px48));
    const Element* field = page.Find("AF01");
    EXPECT_EQ(field->height, 56);
    EXPECT_EQ(field->top, 320 - 56);
}

TEST(PageTest, DataOptionsApplyToDataFieldsOnly) {
    Page page;
    page.Add(Field(1, 7, "0"));
    page.Add(Label(1));
    EXPECT_FALSE(page.SetReverse("AF01", true));
    EXPECT_FALSE(page.SetBorder("AT01", 0));
    EXPECT_FALSE(page.SetDigitSize("AF09", DigitSize::Px48));
    EXPECT_EQ(page.Find("AF01")->attributes, "0");
}

TEST(PageTest, SetAttributeDigitResizesADataField) {
    Page page;
    page.Add(DataField(1, 23));
    QSignalSpy changed(&page, &Page::ElementChanged);
    // Writing the digit directly also works out the size again, with the same height of 30 that
    // SetLabelPosition gives.
    EXPECT_TRUE(page.SetAttributeDigit("AF01", kLabelPosition, kLabelLeft));
    EXPECT_EQ(page.Find("AF01")->attributes, "64021");
    EXPECT_EQ(page.Find("AF01")->height, 30);
    EXPECT_FALSE(page.SetAttributeDigit("AF01", 6, 1));
    // The new digit and the new size arrive in one signal, and the refused write adds none.
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
} // namespace zel
