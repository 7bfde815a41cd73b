// Whole element and palette pictures as the designer shows them.

#include "model/catalogue.h"
#include "model/element.h"
#include "picture_checks.h"
#include "render/artwork.h"
#include "render/display_colours.h"
#include "render/element_picture.h"
#include "render/field_renderer.h"
#include "render/glyph_sheet.h"
#include "render/render_font.h"

#include <QSet>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::CountPixels;
using test::SamePixels;

// A default QSize is -1 by -1, so an element made without a size has no usable one. Pictures of
// such elements must take their size from the kind or the text, which the tests below rely on.
Element Make(const char* name, int kind, QByteArray attributes, QSize size = {}) {
    Element e;
    e.name = QString::fromLatin1(name);
    e.kind = kind;
    e.width = size.width();
    e.height = size.height();
    e.attributes = std::move(attributes);
    return e;
}

TEST(ElementPicture, DataFieldFromItsDigitsWithItsFrame) {
    const Element field = Make("AF01", 26, "74022");
    QImage expected;
    // The five attribute digits of "74022" are the last five arguments, one digit each.
    RenderDataField(expected, 26, 7, 4, 0, 2, 2);
    EXPECT_TRUE(SamePixels(ElementPicture(field, ElementMark::None), expected));
    const QImage selected = ElementPicture(field, ElementMark::Selected);
    EXPECT_EQ(selected.pixel(3, 0), kRed);
    // Grey is the colour of the plain outline, so none of it may remain in a selected picture,
    // where the frame is red.
    EXPECT_EQ(CountPixels(selected, selected.rect(), kGrey), 0);

    // A field without border shows its dotted outline only in the designer.
    const Element bare = Make("AF02", 23, "64000");
    EXPECT_EQ(ElementPicture(bare, ElementMark::None).pixel(0, 0), kSilver);
    // With false as the last argument the outline goes even for a selected element: the corner is
    // white instead of silver, and no red is left in the field.
    EXPECT_EQ(ElementPicture(bare, ElementMark::Selected, false).pixel(0, 0), kWhite);
    EXPECT_EQ(
        CountPixels(ElementPicture(bare, ElementMark::Selected, false), QRect(0, 0, 53, 24), kRed),
        0);
}

TEST(ElementPicture, GraphicFieldIsItsPaletteOrItsPlaceholder) {
    // The attributes hold the variant, so "1" must give the same picture as the palette's variant
    // 1. No size is set here; the 160 by 25 checked below comes from the definition.
    const Element compass = Make("AF01", 3, "1");
    EXPECT_TRUE(SamePixels(ElementPicture(compass, ElementMark::None),
                           GraphicPicture(PaletteId::GraphicField(3, 1))));
    ASSERT_EQ(ElementPicture(compass, ElementMark::None).size(), QSize(160, 25));

    const QImage outlined = ElementPicture(compass, ElementMark::Outlined);
    EXPECT_EQ(outlined.pixel(0, 0), kGrey);
    EXPECT_EQ(outlined.pixel(2, 0), kGrey);
    EXPECT_EQ(ElementPicture(compass, ElementMark::Selected).pixel(0, 0), kRed);
    EXPECT_TRUE(SamePixels(ElementPicture(compass, ElementMark::Selected, false),
                           GraphicPicture(PaletteId::GraphicField(3, 1))));

    // A resizable field has no fixed picture, so its size comes from the element and the result is
    // a placeholder with the field's title.
    const Element map = Make("AF02", 15, "0", {200, 150});
    QImage placeholder;
    RenderPlaceholder(placeholder, 200, 150, QStringLiteral("Map"));
    EXPECT_TRUE(SamePixels(ElementPicture(map, ElementMark::None), placeholder));
    const Element assistant = Make("AF03", 60, "0", {50, 50});
    EXPECT_EQ(ElementPicture(assistant, ElementMark::None).size(), QSize(50, 50));

    // A variant with no definition still gets a picture of the element's size.
    const Element unknown = Make("AF04", 3, "7", {30, 20});
    EXPECT_EQ(ElementPicture(unknown, ElementMark::None).size(), QSize(30, 20));
}

TEST(ElementPicture, FreeTextWithItsOutline) {
    const Element label = Make("AT01", kFreeTextKind, FreeTextAttributes(0, 3, "Hi"));
    const QImage plain = ElementPicture(label, ElementMark::None);
    EXPECT_TRUE(SamePixels(plain, RenderFreeText("Hi", 0, 3)));
    // An unmarked label is transparent around its letters, so what lies beneath shows through.
    // Either mark paints this same corner pixel.
    EXPECT_EQ(qAlpha(plain.pixel(0, 0)), 0);
    EXPECT_EQ(ElementPicture(label, ElementMark::Outlined).pixel(0, 0), kGrey);
    EXPECT_EQ(ElementPicture(label, ElementMark::Selected).pixel(0, 0), kRed);
}

TEST(PalettePicture, EveryItemAtItsSize) {
    int seen = 0;
    for (const PaletteItem& item : kPaletteItems) {
        const QString name = QString::fromLatin1(item.name);
        const QImage picture = PalettePicture(name);
        ASSERT_FALSE(picture.isNull()) << item.name;
        QSize expected;
        switch (item.itemClass) {
        case PaletteClass::DataField: {
            const int kind = item.kind;
            // The first match wins, and kinds not listed fall through to 69 by 44. Kinds 43 and 26
            // give widths of 89 and 73, the same as the fields get when they are placed.
            expected = kind == 43                                      ? QSize(89, 44)
                       : kind >= 36 && kind <= 38                      ? QSize(46, 44)
                       : QList<int>{26, 29, 57, 62, 63}.contains(kind) ? QSize(73, 45)
                                                                       : QSize(69, 44);
            break;
        }
        case PaletteClass::GraphicField: {
            // The lookup takes the variant as attribute text, so the number is turned into digits
            // first. The index must be checked before it is dereferenced below.
            const auto index = FindGraphicDefinition(item.kind, QByteArray::number(item.variant));
            ASSERT_TRUE(index) << item.name;
            expected =
                QSize(kGraphicFields[*index].pictureWidth, kGraphicFields[*index].pictureHeight);
            break;
        }
        case PaletteClass::FreeText: {
            // Text sizes 0, 1 and 2 give heights of 15, 19 and 27. The width then follows from
            // measuring "Abcd", the text of the preview, in a cell of that height.
            const int height = 15 + (item.textSize == 1 ? 4 : item.textSize == 2 ? 12 : 0);
            expected = TextCell(height).Size(QStringLiteral("Abcd"));
            const QRgb ink = item.textColour == 3 ? kSilver : kBlack;
            // A blank picture of the right size would pass the size check, so this asks for enough
            // pixels in the text's own colour.
            EXPECT_GT(CountPixels(picture, picture.rect(), ink), 20) << item.name;
            break;
        }
        }
        EXPECT_EQ(picture.size(), expected) << item.name;
        ++seen;
    }
    // Guards against a catalogue that lost or gained items unnoticed; adding a palette item means
    // changing this number too.
    EXPECT_EQ(seen, 73);
    // Both names are well formed but have no catalogue entry, and the answer is a null image
    // rather than a placeholder.
    EXPECT_TRUE(PalettePicture(u"img16").isNull());
    EXPECT_TRUE(PalettePicture(u"gra032").isNull());
}

TEST(PalettePicture, DataPreviewIsTheDefaultLook) {
    QImage expected;
    // These are the digits "74022" that a newly placed img26 receives, so the palette shows what
    // the user will get.
    RenderDataField(expected, 26, 7, 4, 0, 2, 2);
    EXPECT_TRUE(SamePixels(PalettePicture(u"img26"), expected));
}

} // namespace
} // namespace zel

namespace zel {
namespace {

// The built-in glyph sheet: its size, its sixteen grey levels, and a drawn glyph in every
// rectangle the renderer copies.
TEST(GlyphSheetAsset, HoldsEveryGlyphTheRendererCopies) {
    const QImage& sheet = GlyphSheet();
    // The size is asserted first because the glyph rectangles below are read pixel by pixel and
    // would reach outside a smaller sheet.
    ASSERT_EQ(sheet.size(), QSize(kGlyphSheetWidth, kGlyphSheetHeight));
    QSet<int> levels;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            levels.insert(qGray(sheet.pixel(x, y)));
    // This is an upper bound: a sheet that uses fewer grey levels passes too.
    EXPECT_LE(levels.size(), 16);
    const QRect glyphs[] = {kNarrowZeroOnWhite, kNarrowZeroOnBlack, kWideZeroOnWhite,
                            kWideZeroOnBlack,   kColonGlyph,        kWindArrowGlyph,
                            kGliderGlyph,       kWaypointGlyph,     kGoalGlyph,
                            kGlideSlopeGlyph};
    for (const QRect& glyph : glyphs) {
        QSet<QRgb> colours;
        for (int y = glyph.top(); y <= glyph.bottom(); ++y)
            for (int x = glyph.left(); x <= glyph.right(); ++x)
                colours.insert(sheet.pixel(x, y));
        // A rectangle of one flat colour means that nothing is drawn there, so two colours are the
        // least a real glyph can have.
        EXPECT_GE(colours.size(), 2) << "blank glyph at " << glyph.x() << "," << glyph.y();
    }
    // A zero on white is black on white, and the reversed one its negative.
    for (int y = 0; y < kNarrowZeroOnWhite.height(); ++y)
        for (int x = 0; x < kNarrowZeroOnWhite.width(); ++x)
            ASSERT_EQ(qGray(sheet.pixel(kNarrowZeroOnWhite.topLeft() + QPoint(x, y))),
                      255 - qGray(sheet.pixel(kNarrowZeroOnBlack.topLeft() + QPoint(x, y))));
}

} // namespace
} // namespace zel
