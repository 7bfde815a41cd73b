/*
 * Checks the constant tables of the page catalogue and the functions that search them. Data
 * fields, graphic fields, legends and palette items are separate tables joined by a kind number,
 * plus a variant for graphic fields, so some tests walk one table and look its rows up in another.
 * The expected totals, such as 46 data kinds and 73 palette items, make an added or lost row show
 * up, so a deliberate change to the tables needs new numbers here.
 */
#include "model/catalogue.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <set>

namespace zel {
namespace {

TEST(GraphicKindTest, AnswersTrueForExactlyTheGraphicKinds) {
    const std::set<int> graphic = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 18, 60};
    // Runs from -1 to 255 to cover numbers outside the tables at both ends as well as the gaps at
    // 8, 16 and 17.
    for (int kind = -1; kind <= 255; ++kind) {
        EXPECT_EQ(IsGraphicKind(kind), graphic.count(kind) == 1) << "kind " << kind;
    }
}

TEST(CatalogueTest, EveryKindHasOneClassAndEachTableMatchesIt) {
    std::set<int> dataKinds;
    for (const DataFieldDefinition& definition : kDataFields) {
        EXPECT_FALSE(IsGraphicKind(definition.kind)) << int(definition.kind);
        // insert().second is false for a kind already seen, so a data kind may have one row only.
        EXPECT_TRUE(dataKinds.insert(definition.kind).second) << "twice: " << int(definition.kind);
        ASSERT_NE(FindDataFieldLegends(definition.kind), nullptr) << int(definition.kind);
    }
    std::set<int> graphicKinds;
    for (const GraphicFieldDefinition& definition : kGraphicFields) {
        EXPECT_TRUE(IsGraphicKind(definition.kind)) << int(definition.kind);
        // Repeats are allowed here: a graphic kind has a row per variant, as kind 3 has for
        // options 0 and 1. The set therefore counts kinds, not rows.
        graphicKinds.insert(definition.kind);
    }
    EXPECT_EQ(dataKinds.size(), 46u);
    EXPECT_EQ(graphicKinds.size(), 17u);
    for (int kind : {16, 17, 65, 99}) {
        EXPECT_EQ(dataKinds.count(kind) + graphicKinds.count(kind), 0u) << kind;
    }
}

TEST(CatalogueTest, NewDataFieldsGetTheirKindsDefaults) {
    struct Case {
        int kind;
        int sizeCode, digitCount, reverseAllowed, borderAllowed, labelAllowed, sizeAllowed;
    };
    const Case cases[] = {
        {26, 7, 4, 1, 1, 1, 1}, // Altimeter 1
        {43, 6, 8, 0, 1, 1, 0}, // Real time clock
        {36, 6, 3, 1, 1, 1, 1}, // Instant efficiency
        {8, 6, 4, 0, 1, 0, 0},  // Wind: only the border may change
        {51, 6, 4, 0, 1, 1, 0}, {63, 7, 4, 1, 1, 1, 1}, {64, 6, 4, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const std::optional<int> index = FindDataDefinition(c.kind);
        // Has to be fatal, because the next line dereferences the optional, which is undefined
        // when it is empty.
        ASSERT_TRUE(index) << c.kind;
        const DataFieldDefinition& d = kDataFields[*index];
        EXPECT_EQ(d.sizeCode, c.sizeCode) << c.kind;
        EXPECT_EQ(d.digitCount, c.digitCount) << c.kind;
        // Reverse, border and label have the same defaults in these cases whether or not they may
        // be changed: kind 8 has label 2 although labelAllowed is 0.
        EXPECT_EQ(d.reverse, 0) << c.kind;
        EXPECT_EQ(d.border, 2) << c.kind;
        EXPECT_EQ(d.label, 2) << c.kind;
        EXPECT_EQ(d.fixedLeft, kFreePosition);
        EXPECT_EQ(d.fixedTop, kFreePosition);
        EXPECT_EQ(d.reverseAllowed, c.reverseAllowed) << c.kind;
        EXPECT_EQ(d.borderAllowed, c.borderAllowed) << c.kind;
        EXPECT_EQ(d.labelAllowed, c.labelAllowed) << c.kind;
        EXPECT_EQ(d.sizeAllowed, c.sizeAllowed) << c.kind;
    }
}

TEST(CatalogueTest, LookupsFindTheirDefinitionOrReportExactlyOnce) {
    QStringList messages;
    // Keeps the messages in order, so the list comparison below catches a missing message as well
    // as a doubled one.
    const Report report = [&messages](const QString& message) { messages << message; };

    EXPECT_FALSE(FindDataDefinition(16, report));
    EXPECT_FALSE(FindDataDefinition(17, report));
    EXPECT_FALSE(FindDataDefinition(5, report)); // a graphic kind
    EXPECT_FALSE(FindGraphicDefinition(3, "2", report));
    EXPECT_FALSE(FindGraphicDefinition(8, "0", report)); // a data kind
    EXPECT_EQ(messages, QStringList({"Definition: 16 not found in definition unit.",
                                     "Definition: 17 not found in definition unit.",
                                     "Definition: 5 not found in definition unit.",
                                     "Definition: 3 option: 2 not found in definition unit.",
                                     "Definition: 8 option: 0 not found in definition unit."}));

    messages.clear();
    const std::optional<int> gMeter = FindGraphicDefinition(5, "0", report);
    ASSERT_TRUE(gMeter);
    EXPECT_STREQ(kGraphicFields[*gMeter].caption, "G-Meter");
    EXPECT_EQ(kGraphicFields[*gMeter].fixedTop, 209);
    // Two variants of one kind are two definitions.
    const std::optional<int> wide = FindGraphicDefinition(3, "0", report);
    const std::optional<int> narrow = FindGraphicDefinition(3, "1", report);
    ASSERT_TRUE(wide && narrow);
    EXPECT_NE(*wide, *narrow);
    EXPECT_EQ(kGraphicFields[*narrow].pictureWidth, 160);
    EXPECT_EQ(kGraphicFields[*narrow].fixedLeft, 42);
    EXPECT_TRUE(messages.isEmpty());
    // Without a Report the failure is silent.
    EXPECT_FALSE(FindGraphicDefinition(3, "01"));
    EXPECT_FALSE(FindGraphicDefinition(3, ""));
}

TEST(CatalogueTest, ResizableGraphicFieldsHaveTheirLimits) {
    const GraphicFieldDefinition& map = kGraphicFields[*FindGraphicDefinition(15, "0")];
    EXPECT_EQ(map.minWidth, 120);
    EXPECT_EQ(map.maxHeight, 240);
    EXPECT_EQ(map.defaultWidth, 168);
    EXPECT_FALSE(map.square);
    EXPECT_STREQ(map.placeholderCaption, "Map");
    const GraphicFieldDefinition& thermal = kGraphicFields[*FindGraphicDefinition(60, "0")];
    EXPECT_EQ(thermal.minHeight, 40);
    EXPECT_EQ(thermal.maxWidth, 128);
    EXPECT_EQ(thermal.defaultHeight, 84);
    EXPECT_TRUE(thermal.square);
    EXPECT_STREQ(thermal.placeholderCaption, "ThAs");
    int resizable = 0;
    for (const GraphicFieldDefinition& definition : kGraphicFields) {
        // A default width other than 0 marks a resizable field, and the comparison adds 1 for it.
        resizable += definition.defaultWidth != 0;
    }
    EXPECT_EQ(resizable, 2);
}

TEST(CatalogueTest, PaletteHasElevenGroupsInOrderAndNamesMatchKinds) {
    QStringList captions;
    int data = 0, graphic = 0, text = 0, next = 0;
    for (const PaletteGroup& group : kPaletteGroups) {
        captions << group.caption;
        // `next` is the running sum of the item counts. Requiring firstItem to equal it proves
        // that the groups follow one another without gap or overlap.
        EXPECT_EQ(group.firstItem, next);
        next += group.itemCount;
        for (const PaletteItem& item : ItemsOf(group)) {
            const QByteArray name = item.name;
            switch (item.itemClass) {
            case PaletteClass::DataField:
                ++data;
                EXPECT_EQ(name, "img" + QByteArray::number(item.kind).rightJustified(2, '0'));
                ASSERT_TRUE(FindDataDefinition(item.kind)) << item.name;
                EXPECT_STREQ(item.caption, FindDataFieldLegends(item.kind)->caption);
                break;
            // The braces are needed: `index` is initialised in this case, and the jump to a later
            // label may not pass over it.
            case PaletteClass::GraphicField: {
                ++graphic;
                // Kind 3 variant 1 gives gra031. The last character then serves as the option for
                // the lookup, which relies on variants having one digit.
                EXPECT_EQ(name, "gra" + QByteArray::number(item.kind).rightJustified(2, '0') +
                                    QByteArray::number(item.variant));
                const std::optional<int> index = FindGraphicDefinition(item.kind, name.right(1));
                ASSERT_TRUE(index) << item.name;
                EXPECT_STREQ(item.caption, kGraphicFields[*index].caption);
                break;
            }
            case PaletteClass::FreeText:
                ++text;
                EXPECT_EQ(item.kind, kFreeTextKind);
                EXPECT_EQ(name, "txt" + QByteArray::number(item.textSize) +
                                    QByteArray::number(item.textColour) + "0");
                break;
            }
            // Compares addresses, so the lookup has to return the table entry itself. This also
            // proves the names unique: with two equal names, one of them would lead to the other's
            // entry.
            EXPECT_EQ(FindPaletteItem(name), &item);
        }
    }
    EXPECT_EQ(captions, QStringList({"Time", "AHRS", "Free text", "Altimeters", "Distance",
                                     "Efficiency", "Variometer", "Speed", "Navigation",
                                     "Graphical navigation", "Status, info and map"}));
    // The three classes add up to it: 46 + 21 + 6 = 73. The 21 graphic items cover 17 kinds,
    // because some kinds come in several variants.
    EXPECT_EQ(next, 73);
    EXPECT_EQ(data, 46);
    EXPECT_EQ(graphic, 21);
    EXPECT_EQ(text, 6);
    EXPECT_EQ(FindPaletteItem("img16"), nullptr);
    EXPECT_STREQ(kPaletteItems[kPaletteGroups[10].firstItem + 12].name, "gra150");
}

TEST(CatalogueTest, LegendsGiveTopTextSideLettersOrSymbols) {
    const DataFieldLegends* wind = FindDataFieldLegends(8);
    ASSERT_NE(wind, nullptr);
    EXPECT_STREQ(wind->topLegend, "WIND");
    EXPECT_EQ(wind->sideFirst, '\0');
    const DataFieldLegends* altimeter = FindDataFieldLegends(26);
    EXPECT_STREQ(altimeter->topLegend, "ALT 1");
    EXPECT_EQ(altimeter->sideFirst, 'A');
    EXPECT_EQ(altimeter->sideSecond, '1');
    EXPECT_TRUE(FindDataFieldLegends(37)->symbol);
    EXPECT_STREQ(FindDataFieldLegends(64)->topLegend, "DST TKF");
    // Graphic kinds have no legends and give a null pointer, so a caller has to test the result
    // before using it.
    EXPECT_EQ(FindDataFieldLegends(3), nullptr);
    EXPECT_EQ(FindDataFieldLegends(60), nullptr);
}

} // namespace
} // namespace zel
