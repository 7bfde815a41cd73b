// What the property panel shows and allows for each kind of element.

#include "editing/page_document.h"
#include "editing/panel_rules.h"
#include "editing/selection_edits.h"
#include "model/page.h"
#include "model/placement.h"

#include <gtest/gtest.h>
#include <ostream>

namespace zel::test {
namespace {

Element Placed(const char* item, const QByteArray& text = "Hi") {
    Page page;
    PlacementRequest request;
    request.paletteName = PaletteId::Parse(item);
    request.text = text;
    const PlacementResult result = CreateFromPalette(
        page, request, [](int, const QByteArray& t) { return QSize(int(t.size()) * 8, 15); });
    EXPECT_TRUE(result.Placed()) << item;
    return result.Placed() ? *page.Find(result.name) : Element{};
}

// Which editors are enabled, in the order x, y, width, height, reverse, border, label, size.
QString Enabled(const PanelState& s) {
    QString flags;
    for (bool on : {s.x.enabled, s.y.enabled, s.width.enabled, s.height.enabled, s.reverse.enabled,
                    s.border.enabled, s.label.enabled, s.size.enabled})
        flags += on ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

TEST(PanelRules, EditorsByKindOfElement) {
    struct Case {
        const char* item;
        QByteArray attributes; // written over the placed element's, when given
        const char* enabled;
        QSize widthRange, heightRange; // minimum, maximum
        int border, label, size;       // items shown, -1 for none
        bool reverseChecked;
    };
    const Case cases[] = {
        // Graphic altimeter: fixed on both axes and in size; no options.
        {"gra010", {}, "00000000", {0, 240}, {0, 320}, -1, -1, -1, false},
        // Wide compass: only the top is free.
        {"gra030", {}, "01000000", {0, 240}, {0, 320}, -1, -1, -1, false},
        {"gra150", {}, "11110000", {120, 240}, {120, 240}, -1, -1, -1, false},
        {"gra600", {}, "11110000", {40, 128}, {40, 128}, -1, -1, -1, false},
        {"txt130", {}, "11000000", {0, 240}, {0, 320}, -1, -1, -1, false},
        // A data field with its default look: rounded border, top legend, normal digits.
        {"img26", {}, "11001111", {0, 240}, {0, 320}, 2, 2, 0, false},
        {"img26", "34112", "11001111", {0, 240}, {0, 320}, 1, 2, 1, true},
        {"img26", "44111", "11001111", {0, 240}, {0, 320}, 1, 1, 2, true},
        // No border: no legend, no reversed colours, both shown off and disabled.
        {"img26", "64102", "11000101", {0, 240}, {0, 320}, 0, 0, 0, false},
        // The wind field allows neither legend nor reverse: they show its own digits, disabled.
        {"img08", {}, "11000100", {0, 240}, {0, 320}, 2, 2, 0, false},
        // The time fields allow no reverse; a reversed one read from a file shows it ticked.
        {"img43", "68122", "11000110", {0, 240}, {0, 320}, 2, 2, 0, true},
    };
    for (const Case& c : cases) {
        Element element = Placed(c.item);
        if (!c.attributes.isEmpty())
            element.attributes = c.attributes;
        SCOPED_TRACE(std::string(c.item) + " " + element.attributes.toStdString());
        const PanelState state = PanelStateFor(element);
        EXPECT_EQ(Enabled(state).toStdString(), c.enabled);
        EXPECT_EQ(QSize(state.width.minimum, state.width.maximum), c.widthRange);
        EXPECT_EQ(QSize(state.height.minimum, state.height.maximum), c.heightRange);
        EXPECT_EQ(state.border.item, c.border);
        EXPECT_EQ(state.label.item, c.label);
        EXPECT_EQ(state.size.item, c.size);
        EXPECT_EQ(state.reverse.checked, c.reverseChecked);
    }
}

// Over every palette item: the editors show the element's own name, place and size, "Fixed"
// stands beside exactly the disabled number editors, and a data field's options show its digits.
TEST(PanelRules, EveryKindShowsItsOwnValues) {
    for (const PaletteItem& item : kPaletteItems) {
        SCOPED_TRACE(item.name);
        const Element element = Placed(item.name);
        const PanelState state = PanelStateFor(element);
        EXPECT_EQ(state.name, element.name);
        EXPECT_EQ(QList<int>({state.x.value, state.y.value, state.width.value, state.height.value}),
                  QList<int>({element.left, element.top, element.width, element.height}));
        for (const NumberEditorState& editor : {state.x, state.y, state.width, state.height})
            EXPECT_EQ(editor.fixed, !editor.enabled);
        EXPECT_EQ(state.width.enabled || state.height.enabled, IsResizable(element));
        EXPECT_EQ(SizeEditable(element, true), state.width.enabled);
        if (ClassOf(element) == ElementClass::DataField) {
            const DataFieldDigits digits = DataDigitsOf(element);
            EXPECT_EQ(state.border.item, digits.border);
            EXPECT_EQ(state.size.item, SizeChoiceItem(digits.sizeCode));
            EXPECT_EQ(state.label.item, digits.border == kBorderNone ? kLabelNone : digits.label);
        } else {
            EXPECT_EQ(state.border.item, -1);
            EXPECT_FALSE(state.reverse.checked);
            EXPECT_FALSE(state.border.enabled || state.label.enabled || state.size.enabled ||
                         state.reverse.enabled);
        }
    }
}

TEST(PanelRules, SizeChoiceItemsAndTheirSizes) {
    EXPECT_EQ(SizeChoiceItem(3), 1);
    EXPECT_EQ(SizeChoiceItem(4), 2);
    EXPECT_EQ(SizeChoiceItem(6), 0);
    EXPECT_EQ(SizeChoiceItem(7), 0);
    EXPECT_EQ(SizeForChoiceItem(0), DigitSize::Normal);
    EXPECT_EQ(SizeForChoiceItem(1), DigitSize::Px48);
    EXPECT_EQ(SizeForChoiceItem(2), DigitSize::Px72);
}

// The limits a refused value names are exactly the values the page takes: for every value typed
// into each editor, the page accepts it if and only if it lies within them.
TEST(PanelRules, AcceptedValuesAreWhatThePageTakes) {
    const struct {
        const char* item;
        int left, top;
    } cases[] = {
        {"img26", 100, 200}, // data field: position only
        {"txt000", 3, 310},  // free text near the bottom
        {"gra150", 100, 0},  // map: width room 140 < its maximum 240
        {"gra150", 0, 250},  // map: no height fits (room 70 < minimum 120)
        {"gra600", 150, 0},  // thermal assistant, square: the width's room decides both
        {"gra600", 0, 250},  // square: the height's room decides both
    };
    using Setter = bool (Page::*)(const QString&, int);
    const std::pair<PanelNumber, Setter> editors[] = {
        {PanelNumber::X, &Page::SetLeftWithinPage},
        {PanelNumber::Y, &Page::SetTopWithinPage},
        {PanelNumber::Width, &Page::SetWidthWithinPage},
        {PanelNumber::Height, &Page::SetHeightWithinPage},
    };
    for (const auto& c : cases) {
        for (const auto& [number, set] : editors) {
            SCOPED_TRACE(testing::Message() << c.item << " at " << c.left << ", " << c.top
                                            << ", editor " << static_cast<int>(number));
            Element element = Placed(c.item);
            element.left = c.left;
            element.top = c.top;
            const bool size = number == PanelNumber::Width || number == PanelNumber::Height;
            if (size && !SizeEditable(element, number == PanelNumber::Width))
                continue;
            const NumberLimits limits = AcceptedValues(element, number);
            for (int value = -2; value <= 330; ++value) {
                Page page;
                page.Add(element);
                const bool within = value >= limits.minimum && value <= limits.maximum;
                EXPECT_EQ((page.*set)(element.name, value), within) << value;
            }
        }
    }
}

// Several selected: their number with the current one named, their box, X and Y free where every
// one is, width and height shown but not edited, and each option enabled where any one offers it,
// showing what those that offer it share (or nothing, or the check box partially checked).
TEST(PanelRules, SeveralShowTheirBoxAndTheValuesTheyShare) {
    struct Member {
        const char* item;
        int left, top;
        QByteArray attributes; // written over the placed element's, when given
    };
    struct Case {
        const char* what;
        QList<Member> members; // selected in this order, the last one current
        const char* enabled;   // x, y, width, height, reverse, border, label, size
        QRect box;
        int border, label, size;
        bool reverseChecked, reverseMixed, freeText;
        int textSize, textColour;
    };
    // clang-format off
    const Case cases[] = {
        {"two fields alike", {{"img26", 10, 10, {}}, {"img20", 100, 60, {}}},
         "11001111", {10, 10, 159, 94}, 2, 2, 0, false, false, false, -1, -1},
        {"borders, sizes and reverse differ",
         {{"img26", 10, 10, "34122"}, {"img20", 100, 60, "64012"}},
         "11001111", {10, 10, 159, 94}, -1, 2, -1, false, true, false, -1, -1},
        {"all reversed", {{"img26", 10, 10, "74122"}, {"img20", 100, 60, "64122"}},
         "11001111", {10, 10, 159, 94}, 2, 2, 0, true, false, false, -1, -1},
        // The label offers none of a data field's options; the field offers no text size.
        {"a field and a label", {{"img26", 10, 10, {}}, {"txt130", 30, 200, {}}},
         "11001111", {10, 10, 73, 205}, 2, 2, 0, false, false, false, 1, 1},
        // Without a border the field offers no legend and no reverse; the wind field none at all.
        {"no border beside the wind field", {{"img26", 10, 10, "74100"}, {"img08", 10, 100, {}}},
         "11000101", {10, 10, 69, 134}, -1, -1, 0, false, false, false, -1, -1},
        {"labels of two sizes", {{"txt030", 5, 5, {}}, {"txt200", 5, 50, {}}},
         "11000000", {5, 5, 16, 60}, -1, -1, -1, false, false, true, -1, -1},
        {"labels of one colour", {{"txt030", 5, 5, {}}, {"txt130", 5, 50, {}}},
         "11000000", {5, 5, 16, 60}, -1, -1, -1, false, false, true, -1, 1},
        // The wide compass keeps its left: the selection moves only up and down.
        {"a field fixed on one axis", {{"gra030", 0, 100, {}}, {"txt000", 30, 200, {}}},
         "01000000", {0, 100, 240, 115}, -1, -1, -1, false, false, false, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Page page;
        QStringList names;
        for (const Member& member : c.members) {
            Element element = Placed(member.item);
            element.name = ClassOf(element) == ElementClass::FreeText
                               ? LabelName(page.NextFreeLabelNumber())
                               : FieldName(page.NextFreeFieldNumber());
            element.left = member.left;
            element.top = member.top;
            if (!member.attributes.isEmpty())
                element.attributes = member.attributes;
            ASSERT_TRUE(page.Add(element));
            // Placed() sized it for its palette look; the rules read the page as it stands.
            if (!member.attributes.isEmpty())
                page.SetAttributeDigit(element.name, kSizeCodePosition,
                                       AttributeDigit(element, kSizeCodePosition));
            names.append(element.name);
        }
        const PanelState state = PanelStateForSelection(page, names, names.last());
        EXPECT_EQ(state.name,
                  QStringLiteral("%1 elements (%2)").arg(names.size()).arg(names.last()));
        EXPECT_EQ(Enabled(state).toStdString(), c.enabled);
        EXPECT_EQ(QRect(state.x.value, state.y.value, state.width.value, state.height.value),
                  c.box);
        EXPECT_EQ(SelectionBox(page, names), c.box);
        EXPECT_EQ(state.x.fixed, !state.x.enabled);
        EXPECT_FALSE(state.width.fixed || state.height.fixed) << "not fixed, just not edited";
        EXPECT_EQ(state.border.item, c.border);
        EXPECT_EQ(state.label.item, c.label);
        EXPECT_EQ(state.size.item, c.size);
        EXPECT_EQ(state.reverse.checked, c.reverseChecked);
        EXPECT_EQ(state.reverse.mixed, c.reverseMixed);
        EXPECT_EQ(state.freeText, c.freeText);
        EXPECT_FALSE(state.text.enabled) << "one text box cannot show several texts";
        EXPECT_EQ(state.textSize.item, c.textSize);
        EXPECT_EQ(state.textColour.item, c.textColour);
    }
}

// One element selected shows exactly what it shows alone.
TEST(PanelRules, OneSelectedShowsAsAlone) {
    Page page;
    Element element = Placed("img26");
    ASSERT_TRUE(page.Add(element));
    const PanelState alone = PanelStateFor(element);
    const PanelState selected = PanelStateForSelection(page, {element.name}, element.name);
    EXPECT_EQ(Enabled(selected), Enabled(alone));
    EXPECT_EQ(selected.name, alone.name);
    EXPECT_EQ(selected.border.item, alone.border.item);
    EXPECT_EQ(
        QRect(selected.x.value, selected.y.value, selected.width.value, selected.height.value),
        element.Box());
}

// A typed X or Y moves every selected element by one step, as one undo step; one that would put
// their box off the page, or move an element fixed on that axis, is refused and changes nothing.
TEST(PanelRules, TypedXOrYMovesTheWholeSelection) {
    PageDocument document;
    Page& page = document.PageOutsideHistory();
    page.Add({"AT01", kFreeTextKind, 30, 40, 20, 10, "000020Hi"});
    page.Add({"AT02", kFreeTextKind, 100, 200, 60, 15, "000020Lo"});
    page.Add({"AF01", 3, 0, 120, 240, 30, "0"}); // the wide compass: its left is fixed at 0
    document.Select("AT01");
    document.AddToSelection("AT02");
    const QStringList names = document.Selected().Names();
    EXPECT_EQ(AcceptedSelectionValues(page, names, PanelNumber::X), (NumberLimits{0, 110}));
    EXPECT_EQ(AcceptedSelectionValues(page, names, PanelNumber::Y), (NumberLimits{0, 145}));

    const struct {
        PanelNumber number;
        int value;
        bool moved;
        QPoint first, second; // where AT01 and AT02 stand afterwards
    } cases[] = {
        {PanelNumber::X, 0, true, {0, 40}, {70, 200}},
        {PanelNumber::X, 110, true, {110, 40}, {180, 200}},
        {PanelNumber::X, 111, false, {30, 40}, {100, 200}},
        {PanelNumber::X, -1, false, {30, 40}, {100, 200}},
        {PanelNumber::Y, 145, true, {30, 145}, {100, 305}},
        {PanelNumber::Y, 146, false, {30, 40}, {100, 200}},
        {PanelNumber::Width, 10, false, {30, 40}, {100, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.number) << " " << c.value);
        EXPECT_EQ(MoveSelectionTo(document, c.number, c.value, "Position"), c.moved);
        EXPECT_EQ(page.Find("AT01")->Box().topLeft(), c.first);
        EXPECT_EQ(page.Find("AT02")->Box().topLeft(), c.second);
        EXPECT_EQ(document.History().count(), c.moved ? 1 : 0);
        if (c.moved) {
            document.Undo();
            EXPECT_EQ(page.Find("AT01")->Box().topLeft(), QPoint(30, 40));
            EXPECT_EQ(page.Find("AT02")->Box().topLeft(), QPoint(100, 200));
            document.StartNew();
            page.Add({"AT01", kFreeTextKind, 30, 40, 20, 10, "000020Hi"});
            page.Add({"AT02", kFreeTextKind, 100, 200, 60, 15, "000020Lo"});
            page.Add({"AF01", 3, 0, 120, 240, 30, "0"});
            document.Select("AT01");
            document.AddToSelection("AT02");
        }
    }

    document.AddToSelection("AF01");
    EXPECT_FALSE(MoveSelectionTo(document, PanelNumber::X, 0, "Position X")) << "a fixed left";
    EXPECT_TRUE(MoveSelectionTo(document, PanelNumber::Y, 0, "Position Y"));
    EXPECT_EQ(page.Find("AT01")->Box().topLeft(), QPoint(30, 0));
    EXPECT_EQ(page.Find("AF01")->Box().topLeft(), QPoint(0, 80));
}

} // namespace
} // namespace zel::test
