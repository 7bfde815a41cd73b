// What the property panel shows and allows for each kind of element.

#include "editing/panel_rules.h"
#include "model/page.h"
#include "model/placement.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace zel::test
