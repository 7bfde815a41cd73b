/*
 * Checks that palette names and palette ids agree in both directions. One test walks the
 * catalogue, parses each item's name, builds an id from the item's numbers and expects the two to
 * be equal and to write the name back. The other feeds malformed names and numbers outside their
 * range, which must give an id of sort None with empty text. Form and range are all an id is held
 * to, so it may carry a kind that the catalogue does not define.
 */
#include "model/catalogue.h"
#include "model/palette_id.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using Sort = PaletteId::Sort;

// Every palette item's name reads as the id its numbers build, with those numbers.
TEST(PaletteIdTest, EveryPaletteNameReadsAsTheIdItsNumbersBuild) {
    for (const PaletteItem& item : kPaletteItems) {
        const PaletteId parsed = PaletteId::Parse(item.name);
        PaletteId built;
        switch (item.itemClass) {
        case PaletteClass::DataField:
            built = PaletteId::DataField(item.kind);
            EXPECT_EQ(parsed.ItemSort(), Sort::DataField) << item.name;
            EXPECT_EQ(parsed.Kind(), item.kind) << item.name;
            break;
        case PaletteClass::GraphicField:
            built = PaletteId::GraphicField(item.kind, item.variant);
            EXPECT_EQ(parsed.ItemSort(), Sort::GraphicField) << item.name;
            EXPECT_EQ(parsed.Kind(), item.kind) << item.name;
            EXPECT_EQ(parsed.Variant(), item.variant) << item.name;
            break;
        case PaletteClass::FreeText:
            built = PaletteId::FreeText(item.textSize, item.textColour);
            EXPECT_TRUE(parsed.IsFreeText()) << item.name;
            EXPECT_EQ(parsed.TextSize(), item.textSize) << item.name;
            EXPECT_EQ(parsed.TextColour(), item.textColour) << item.name;
            break;
        }
        EXPECT_EQ(built, parsed) << item.name;
        EXPECT_EQ(built.Text(), QByteArray(item.name));
    }
}

TEST(PaletteIdTest, TextsOfAnotherFormAndNumbersOutOfRangeGiveNoItem) {
    // Near misses of the valid forms: "img260" has a digit too many, "gra03" lacks its variant
    // digit, and "img-1" and "gra+31" have the right length but a sign where a digit belongs.
    for (const char* text : {"", "img", "img2", "img2x", "img260", "pic26", "gra03", "gra0311",
                             "txt00", "imgs26", "IMG26", " img26", "img-1", "gra+31", "txt1a0"}) {
        const PaletteId id = PaletteId::Parse(text);
        EXPECT_EQ(id.ItemSort(), Sort::None) << text;
        EXPECT_TRUE(id.Text().isEmpty()) << text;
    }
    // A kind runs from 0 to 99, a variant and a text size from 0 to 9, so 100 and 10 are the first
    // numbers refused.
    for (const PaletteId& id :
         {PaletteId::DataField(-1), PaletteId::DataField(100), PaletteId::GraphicField(3, 10),
          PaletteId::GraphicField(100, 0), PaletteId::GraphicField(3, -1),
          PaletteId::FreeText(10, 0), PaletteId::FreeText(0, -1)}) {
        EXPECT_EQ(id.ItemSort(), Sort::None) << id.Text().constData();
        EXPECT_TRUE(id.Text().isEmpty());
    }
    // Numbers not in the catalogue still make an id: the lookup refuses them with its message.
    EXPECT_EQ(PaletteId::Parse("img05").Kind(), 5);
    // A one-digit kind is padded to two digits, as parsing demands.
    EXPECT_EQ(PaletteId::DataField(5).Text(), "img05");
    EXPECT_EQ(PaletteId::GraphicField(3, 2).Text(), "gra032");
}

} // namespace
} // namespace zel
