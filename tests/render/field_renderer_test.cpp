// The pictures of data fields: sizes, where the glyphs land, legends and frames.

#include "model/catalogue.h"
#include "model/field_geometry.h"
#include "picture_checks.h"
#include "render/display_colours.h"
#include "render/field_renderer.h"
#include "render/glyph_sheet.h"
#include "render/render_font.h"

#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::AllPixels;
using test::CountPixels;
using test::SamePixels;
using test::ShowsRegion;

// All five options are plain ints filled by position, so a swapped pair still compiles. {6, 4, 0,
// 2, 1} reads as size code 6, four digits, not reversed, rounded border, side legend. The border
// codes are 0 none, 1 squared, 2 rounded; the label codes are 0 none, 1 side, 2 top.
struct Digits {
    int size, count, reverse, border, label;
};

// The picture comes back with its unselected frame or dotted outline already drawn. The frame
// tests build on that: they call DrawFrame on this result to change the mark.
QImage Field(int kind, Digits d) {
    QImage picture;
    RenderDataField(picture, kind, d.size, d.count, d.reverse, d.border, d.label);
    return picture;
}

TEST(FieldSize, FollowsTheSizeTableAndTheSixtyNineRule) {
    struct Case {
        int kind;
        Digits digits;
        int width, height;
    };
    // The rows differ by one option at a time so that each share of the size can be read off. For
    // kind 23 at size 6, a border adds 6 both ways (53 x 24 becomes 59 x 30), a top legend adds 14
    // rows (24 becomes 38, 30 becomes 44), and a side legend adds 9 columns (59 becomes 68) before
    // the 69 rule applies.
    const Case cases[] = {
        {23, {6, 4, 0, 2, 2}, 69, 44}, // top legend and border: 59 becomes 69
        {23, {6, 4, 0, 2, 1}, 69, 30}, // side legend and border: 68 becomes 69
        {23, {6, 4, 0, 1, 1}, 69, 30},
        {23, {6, 4, 0, 0, 0}, 53, 24},
        {23, {6, 4, 0, 0, 2}, 53, 38}, // no border: no 69
        {23, {6, 4, 0, 2, 0}, 59, 30}, // no legend: no 69
        {26, {7, 4, 0, 2, 2}, 73, 45},
        {26, {7, 4, 1, 1, 1}, 82, 31}, // size 7 never takes the 69
        {36, {6, 3, 0, 2, 2}, 46, 44},
        {36, {6, 3, 0, 2, 1}, 66, 30}, // the efficiency icons take 20 columns
        {43, {6, 8, 0, 2, 2}, 89, 44},
        {8, {6, 4, 0, 2, 1}, 69, 30},
        {23, {3, 4, 0, 2, 2}, 146, 56},
        {23, {4, 3, 0, 2, 2}, 174, 74},
        {23, {4, 4, 0, 0, 0}, 197, 54},
        {43, {4, 8, 0, 0, 0}, 168, 54}, // 72 px: only 4 digits get 197
        {23, {9, 4, 0, 0, 0}, 53, 24},  // unknown size codes count as 6
    };
    for (const Case& c : cases) {
        const QImage picture = Field(c.kind, c.digits);
        // The message prints the options without separators, so {6, 4, 0, 2, 2} shows as 64022.
        EXPECT_EQ(picture.size(), QSize(c.width, c.height))
            << "kind " << c.kind << " digits " << c.digits.size << c.digits.count
            << c.digits.reverse << c.digits.border << c.digits.label;
    }
}

TEST(FieldSize, EveryKindAndOptionMatchesTheGeometry) {
    // Each kind is tried with its own digit count from the table in 4 x 3 x 3 = 36 combinations,
    // so a kind added to the table is covered without a change here.
    for (const DataFieldDefinition& d : kDataFields)
        for (const int size : {6, 7, 3, 4})
            for (const int border : {0, 1, 2})
                for (const int label : {0, 1, 2}) {
                    const FieldGeometry g =
                        ComputeFieldGeometry(d.kind, size, d.digitCount, border, label);
                    // Reverse is fixed at 1 because ComputeFieldGeometry takes no such argument: a
                    // reversed field must have the very size the geometry gives.
                    const QImage picture = Field(d.kind, {size, d.digitCount, 1, border, label});
                    ASSERT_EQ(picture.size(), QSize(g.width, g.height))
                        << "kind " << int(d.kind) << " size " << size << " border " << border
                        << " label " << label;
                }
}

// Where each zero (and colon) lands, compared with the glyph sheet's pixels. Where the Part's
// layout lets a later glyph or the frame cover a glyph's last column or row (wide zeros stand
// 14 apart but are 15 wide; a 24-high field without border cuts the zeros' last row), only the
// part that stays visible is compared.
TEST(SampleValue, GlyphsLandAtTheirPositions) {
    // The source is an area of the glyph sheet, the point is where its top left pixel must land in
    // the picture.
    struct Glyph {
        QRect source;
        QPoint at;
    };
    struct Case {
        const char* what;
        int kind;
        Digits digits;
        std::vector<Glyph> glyphs;
    };
    const QRect n = kNarrowZeroOnWhite;
    const QRect nr = kNarrowZeroOnBlack;
    const QRect w = kWideZeroOnWhite;
    const QRect wr = kWideZeroOnBlack;
    // The last column is left out for a wide zero that has a neighbour to its right. The zero at 5
    // spans columns 5 to 19, and the next one starts at 19 and paints over that column. The last
    // zero of a row has no such neighbour and is compared whole.
    const QRect covered = w.adjusted(0, 0, -1, 0);
    const QRect coveredReversed = wr.adjusted(0, 0, -1, 0);
    // This is for the 24-high field without border, where the zeros start at row 2 and row 23
    // carries the dotted outline. The bottom two rows of the zero are left out of the comparison.
    const QRect cut = n.adjusted(0, 0, 0, -2);
    // A case may list just some of its glyphs, such as the first and last zero. In the clock a
    // narrow digit advances 12 columns and a colon 6: zeros at 5 and 17, colon at 29, next zero at
    // 35. The last zero at 77 plus 12 gives the clock's width of 89.
    const Case cases[] = {
        {"vario, top legend",
         23,
         {6, 4, 0, 2, 2},
         {{n, {14, 19}}, {n, {26, 19}}, {n, {38, 19}}, {n, {50, 19}}}},
        {"vario, side legend", 23, {6, 4, 0, 2, 1}, {{n, {14, 5}}, {n, {50, 5}}}},
        {"vario, reversed", 23, {6, 4, 1, 2, 2}, {{nr, {14, 19}}, {nr, {50, 19}}}},
        {"no border, no legend", 23, {6, 4, 0, 0, 0}, {{cut, {2, 2}}, {cut, {38, 2}}}},
        {"wide digits",
         26,
         {7, 4, 0, 2, 2},
         {{covered, {5, 19}}, {covered, {19, 19}}, {covered, {33, 19}}, {w, {47, 19}}}},
        {"wide digits reversed", 26, {7, 4, 1, 1, 0}, {{coveredReversed, {5, 5}}, {wr, {47, 5}}}},
        {"three digits", 36, {6, 3, 0, 2, 2}, {{n, {5, 19}}, {n, {17, 19}}, {n, {29, 19}}}},
        {"clock",
         43,
         {6, 8, 0, 2, 2},
         {{n, {5, 19}},
          {n, {17, 19}},
          {kColonGlyph, {29, 24}},
          {n, {35, 19}},
          {n, {47, 19}},
          {kColonGlyph, {59, 24}},
          {n, {65, 19}},
          {n, {77, 19}}}},
        {"chrono, the 69 rule moves it",
         44,
         {6, 4, 0, 2, 2},
         {{n, {14, 19}}, {n, {26, 19}}, {kColonGlyph, {38, 24}}, {n, {44, 19}}, {n, {56, 19}}}},
        {"wind, side legend",
         8,
         {6, 4, 0, 2, 1},
         {{kWindArrowGlyph, {22, 3}}, {n, {47, 3}}, {n.adjusted(0, 0, -1, 0), {59, 3}}}},
        {"wind reversed keeps black on white",
         8,
         {6, 4, 1, 2, 2},
         {{kWindArrowGlyph, {13, 17}}, {n, {38, 17}}, {n, {50, 17}}}},
    };
    for (const Case& c : cases) {
        const QImage picture = Field(c.kind, c.digits);
        for (const Glyph& g : c.glyphs)
            EXPECT_TRUE(ShowsRegion(picture, g.at, GlyphSheet(), g.source))
                << c.what << ", glyph at " << g.at.x() << "," << g.at.y();
    }
}

// A reversed field with a squared border has no frame, so the wind field's glyphs that reach its
// edge keep their pixels there: the second zero's last column on the right edge, the arrow's top
// at 48 px, which reaches past the top edge.
TEST(SampleValue, ReversedSquaredWindFieldKeepsItsGlyphsAtTheEdge) {
    const QImage side = Field(8, {6, 4, 1, 1, 1});
    ASSERT_EQ(side.width(), 69);
    // Column 68 is the last of 69. The reversed field is black there, so a white pixel has to come
    // from the zero that starts at column 59. The framed wind case above leaves this column out,
    // because there the frame covers it.
    EXPECT_EQ(side.pixel(68, 3), kWhite);
    EXPECT_TRUE(ShowsRegion(side, {59, 3}, GlyphSheet(), kNarrowZeroOnWhite));

    const QImage large = Field(8, {3, 4, 1, 1, 0});
    const FieldGeometry geometry = ComputeFieldGeometry(8, 3, 4, 1, 0);
    // The arrow's place is taken from the geometry, 18 columns right of the value's origin and 6
    // rows above it, so this check follows the layout if the origin moves.
    const QRect arrow(QPoint(geometry.valueX + 18, geometry.valueY - 6), kWindArrowGlyph.size());
    const QRect shown = arrow.intersected(large.rect());
    // This guards the loop below. It proves that the visible part of the arrow reaches the top
    // row; with an empty or lower area the loop would pass without testing the edge.
    ASSERT_TRUE(shown.contains(21, 0));
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        for (int x = shown.left(); x <= shown.right(); ++x) {
            // This turns a picture pixel into the matching pixel on the glyph sheet. If the arrow
            // started at row -3, picture row 0 would be compared with the glyph's row 3.
            const QPoint inGlyph = kWindArrowGlyph.topLeft() + QPoint(x, y) - arrow.topLeft();
            ASSERT_EQ(large.pixel(x, y), GlyphSheet().pixel(inGlyph)) << x << "," << y;
        }
    }
}

TEST(SampleValue, ReversedTimeFieldsAndLargeTimeFieldsShowNoValue) {
    // Reversed: legend in white on black, nothing else but the black field and its corners.
    const QImage reversed = Field(43, {6, 8, 1, 2, 2});
    ASSERT_EQ(reversed.size(), QSize(89, 44));
    // The area leaves out the 14 legend rows at the top and 3 pixels at the other sides, where the
    // frame and its corners lie: 3 + 83 = 89 - 3 and 14 + 27 = 44 - 3.
    EXPECT_TRUE(AllPixels(reversed, QRect(3, 14, 83, 27), kBlack));
    EXPECT_GT(CountPixels(reversed, QRect(2, 0, 40, 13), kWhite), 10);
    const QImage large = Field(47, {3, 4, 0, 1, 0});
    EXPECT_TRUE(AllPixels(large, large.rect().adjusted(1, 1, -1, -1), kWhite));
}

TEST(SampleValue, LargeDigitsAreTextAtTheShiftedOrigin) {
    struct Case {
        Digits digits;
        QPoint origin;
        int height;
        const char* text;
    };
    // Size code 4 gives text 72 high and code 3 gives 48. The text may reach past the picture and
    // is clipped: in the first case it would run from row 5 to row 76, but the picture has 74
    // rows.
    const Case cases[] = {
        {{4, 3, 0, 2, 2}, {28, 5}, 72, "000"},
        {{3, 4, 0, 0, 0}, {18, -6}, 48, "0000"},
    };
    for (const Case& c : cases) {
        const QImage picture = Field(23, c.digits);
        QImage expected(picture.size(), QImage::Format_RGB32);
        expected.fill(kWhite);
        QPainter painter(&expected);
        // The expected text is drawn with the same TextCell as elsewhere in these tests, so the
        // comparison checks origin, height and wording and does not depend on the shape of the
        // font's digits.
        TextCell(c.height).Draw(painter, c.origin, QString::fromLatin1(c.text), Qt::black,
                                Qt::white);
        painter.end();
        // Below the legend and inside the frame the picture is exactly the text.
        const QRect inside(3, 14, picture.width() - 6, picture.height() - 17);
        EXPECT_TRUE(ShowsRegion(picture, inside.topLeft(), expected, inside)) << c.text;
        // Two blank pictures would also match, so the ink is counted as well.
        EXPECT_GT(CountPixels(picture, inside, kBlack), 100) << c.text;
    }
}

TEST(Legend, TopLegendIsSilverTextAtTwoZero) {
    const QImage picture = Field(23, {6, 4, 0, 0, 2});
    const TextCell cell(kLegendTextHeight);
    QImage expected(picture.size(), QImage::Format_RGB32);
    expected.fill(kWhite);
    QPainter painter(&expected);
    cell.Draw(painter, QPoint(2, 0), QStringLiteral("VARIO"), QColor::fromRgb(kSilver), Qt::white);
    painter.end();
    // Row 0 and column 0 belong to the dotted outline, which is silver too, so the area starts at
    // (1, 1). The text starts at column 2, hence one more column than its width. The silver
    // counted below is then the legend's own.
    const QRect legend(1, 1, cell.Width(QStringLiteral("VARIO")) + 1, kLegendTextHeight - 1);
    EXPECT_TRUE(ShowsRegion(picture, legend.topLeft(), expected, legend));
    EXPECT_GT(CountPixels(picture, legend, kSilver), 20);
}

TEST(Legend, ColoursPositionsAndIcons) {
    // Side legend: the two letters at (1, 0) and (1, 12), white in a reversed field.
    const QImage side = Field(23, {6, 4, 1, 0, 1});
    QImage expected(side.size(), QImage::Format_RGB32);
    expected.fill(kBlack);
    {
        QPainter painter(&expected);
        const TextCell cell(kLegendTextHeight);
        cell.Draw(painter, QPoint(1, 0), QStringLiteral("V"), Qt::white, Qt::black);
        cell.Draw(painter, QPoint(1, 12), QStringLiteral("S"), Qt::white, Qt::black);
    }
    // The field is 24 high, so rows 1 to 22 leave out the outline's dots in rows 0 and 23.
    EXPECT_TRUE(ShowsRegion(side, QPoint(1, 1), expected, QRect(1, 1, 9, 22)));
    EXPECT_GT(CountPixels(side, QRect(1, 1, 9, 22), kWhite), 20);
    EXPECT_EQ(CountPixels(side, side.rect().adjusted(1, 1, -1, -1), kSilver), 0)
        << "silver only in the dotted outline";

    // Efficiency icons, grey on white also when reversed. (Without a border a side legend's
    // slope loses its last rows: the field is only 24 high.)
    struct Icon {
        int kind, label;
        QRect source;
        QPoint at;
    };
    const Icon icons[] = {
        {36, 1, kGliderGlyph, {4, 4}},      {36, 1, kGlideSlopeGlyph, {4, 17}},
        {37, 1, kWaypointGlyph, {4, 4}},    {38, 1, kGoalGlyph, {4, 3}},
        {36, 2, kGliderGlyph, {2, 2}},      {36, 2, kGlideSlopeGlyph, {22, 2}},
        {37, 2, kWaypointGlyph, {6, 2}},    {38, 2, kGoalGlyph, {6, 2}},
        {38, 2, kGlideSlopeGlyph, {22, 2}},
    };
    for (const Icon& icon : icons)
        for (const int reverse : {0, 1})
            EXPECT_TRUE(ShowsRegion(Field(icon.kind, {6, 3, reverse, 2, icon.label}), icon.at,
                                    GlyphSheet(), icon.source))
                << "kind " << icon.kind << " label " << icon.label << " reverse " << reverse;

    // The wind field has no side legend, and no legend means an empty top row.
    const QImage wind = Field(8, {6, 4, 0, 2, 1});
    // In this layout the arrow starts at column 22, so columns 3 to 21, inside the frame, would
    // hold a side legend if there were one.
    EXPECT_TRUE(AllPixels(wind, QRect(3, 3, 19, 24), kWhite));
    const QImage bare = Field(26, {6, 4, 0, 1, 0});
    EXPECT_TRUE(AllPixels(bare, QRect(1, 1, bare.width() - 2, 3), kWhite));
}

// The frame's pixels on the outermost ring for every border style, reversed or not, selected
// or not.
TEST(Frame, FiveStylesSelectedAndUnselected) {
    for (const bool selected : {false, true}) {
        const QRgb mark = selected ? kRed : kGrey;
        SCOPED_TRACE(selected ? "selected" : "unselected");

        QImage rounded = Field(23, {6, 4, 0, 2, 2});
        // The border and reverse values given to DrawFrame must be those the picture was made
        // with, since they choose the style that is painted over the old one.
        DrawFrame(rounded, 2, 0, selected);
        const int w = rounded.width();
        const int h = rounded.height();
        // The rounded corner is a diagonal: a point is on it when its distances from the two
        // nearest edges add up to 3, as for (3, 0), (2, 1), (1, 2) and (0, 3). Points with a sum
        // of 2 or less lie outside the curve and stay white, as checked next.
        for (const QPoint p :
             {QPoint(3, 0), QPoint(w - 4, 0), QPoint(0, 3), QPoint(0, h - 4), QPoint(w - 1, 3),
              QPoint(3, h - 1), QPoint(1, 2), QPoint(2, 1), QPoint(w - 3, 1), QPoint(w - 2, 2),
              QPoint(1, h - 3), QPoint(2, h - 2), QPoint(w - 3, h - 2), QPoint(w - 2, h - 3)})
            EXPECT_EQ(rounded.pixel(p), mark) << p.x() << "," << p.y();
        for (const QPoint p : {QPoint(0, 0), QPoint(2, 0), QPoint(0, 2), QPoint(1, 1),
                               QPoint(w - 1, h - 1), QPoint(w - 3, h - 1)})
            EXPECT_EQ(rounded.pixel(p), kWhite) << p.x() << "," << p.y();

        // Reversed, the parts swap: the corner points with a sum of up to 2 take the mark's
        // colour, and the diagonal at 3 is already the black field. The sizes w and h still hold,
        // as reversing leaves the picture at 69 x 44.
        QImage cut = Field(23, {6, 4, 1, 2, 2});
        DrawFrame(cut, 2, 1, selected);
        const QRgb cutColour = selected ? kRed : kWhite;
        for (const QPoint p :
             {QPoint(0, 0), QPoint(2, 0), QPoint(1, 1), QPoint(0, 2), QPoint(w - 3, 0),
              QPoint(w - 1, 2), QPoint(w - 2, h - 2), QPoint(0, h - 3), QPoint(2, h - 1)})
            EXPECT_EQ(cut.pixel(p), cutColour) << p.x() << "," << p.y();
        for (const QPoint p :
             {QPoint(3, 0), QPoint(2, 1), QPoint(1, 2), QPoint(0, 3), QPoint(w - 4, h - 1)})
            EXPECT_EQ(cut.pixel(p), kBlack) << p.x() << "," << p.y();

        QImage squared = Field(23, {6, 4, 0, 1, 2});
        DrawFrame(squared, 1, 0, selected);
        // The ring has 2 * (69 + 44) - 4 = 222 pixels, as each corner belongs to two sides.
        // Counting over the whole picture also shows that the mark's colour occurs nowhere else.
        EXPECT_EQ(CountPixels(squared, squared.rect(), mark), 2 * (w + h) - 4);

        // Reversed and squared: no frame at all, a red ring when selected.
        QImage black = Field(23, {6, 4, 1, 1, 0});
        const int bw = black.width();
        const int bh = black.height();
        DrawFrame(black, 1, 1, selected);
        EXPECT_EQ(CountPixels(black, black.rect(), kRed), selected ? 2 * (bw + bh) - 4 : 0);
        EXPECT_TRUE(AllPixels(black, QRect(0, 0, bw, 1), selected ? kRed : kBlack));

        // No border: a dotted ring, silver or red, over a white or black field.
        for (const int reverse : {0, 1}) {
            QImage none = Field(23, {6, 4, reverse, 0, 0});
            DrawFrame(none, 0, reverse, selected);
            const QRgb dot = selected ? kRed : kSilver;
            const QRgb gap = reverse ? kBlack : kWhite;
            for (int x = 0; x < none.width(); ++x) {
                // A dot sits where x + y is even. The top row therefore has its dots at even
                // columns and the bottom row, 23, at odd ones.
                EXPECT_EQ(none.pixel(x, 0), x % 2 == 0 ? dot : gap) << x;
                EXPECT_EQ(none.pixel(x, 23), (x + 23) % 2 == 0 ? dot : gap) << x;
            }
        }
    }
}

TEST(Frame, UnselectingRestoresTheUnselectedPicture) {
    const Digits looks[] = {{6, 4, 0, 2, 2}, {6, 4, 1, 2, 2}, {6, 4, 0, 1, 1},
                            {6, 4, 1, 1, 1}, {6, 4, 0, 0, 0}, {6, 4, 1, 0, 2}};
    for (const Digits& d : looks) {
        const QImage unselected = Field(23, d);
        // QImage shares its pixels until one copy is written to, so drawing into this copy leaves
        // the unselected picture intact for the comparisons.
        QImage picture = unselected;
        DrawFrame(picture, d.border, d.reverse, true);
        EXPECT_FALSE(SamePixels(picture, unselected))
            << "no mark for border " << d.border << " reverse " << d.reverse;
        // No trace of red may remain. The reversed squared look is the hard one: it has no frame
        // when unselected, so the red ring must be painted over with the field's black.
        DrawFrame(picture, d.border, d.reverse, false);
        EXPECT_TRUE(SamePixels(picture, unselected))
            << "border " << d.border << " reverse " << d.reverse;
    }
}

// Nothing is blended: only the display's colours, whatever the options.
TEST(FieldPicture, NeverAntialiased) {
    const QSet<QRgb> colours = {kBlack, kWhite, kSilver, kGrey, kRed};
    for (const int kind : {23, 26, 43, 64})
        for (const int size : {6, 7, 3, 4})
            for (const int reverse : {0, 1}) {
                // Kind 43 is a clock of eight characters, the others are asked for with four
                // digits. The frame is drawn selected so that red is among the colours seen.
                QImage picture = Field(kind, {size, kind == 43 ? 8 : 4, reverse, 2, 2});
                DrawFrame(picture, 2, reverse, true);
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        ASSERT_TRUE(colours.contains(picture.pixel(x, y)))
                            << "kind " << kind << " size " << size << " pixel " << x << "," << y
                            << " " << test::Hex(picture.pixel(x, y)).toStdString();
            }
}

TEST(Placeholder, BoxWithCaptionAndGreyRing) {
    QImage picture;
    RenderPlaceholder(picture, 168, 168, QStringLiteral("Map"));
    ASSERT_EQ(picture.size(), QSize(168, 168));
    // The ring of a 168 x 168 box has 4 * 168 - 4 = 668 pixels. An equal count means that grey is
    // used for the ring alone and not for the caption.
    EXPECT_EQ(CountPixels(picture, picture.rect(), kGrey), 4 * 168 - 4);
    QImage expected(picture.size(), QImage::Format_RGB32);
    expected.fill(kWhite);
    {
        QPainter painter(&expected);
        TextCell(kPlaceholderTextHeight)
            .Draw(painter, QPoint(3, 3), QStringLiteral("Map"), Qt::black, Qt::white);
    }
    EXPECT_TRUE(ShowsRegion(picture, QPoint(1, 1), expected, QRect(1, 1, 166, 166)));
    EXPECT_GT(CountPixels(picture, QRect(3, 3, 30, 10), kBlack), 10);

    // The same image is handed in again with another size, so the renderer must replace what it
    // held before.
    RenderPlaceholder(picture, 40, 128, QStringLiteral("ThAs"));
    EXPECT_EQ(picture.size(), QSize(40, 128));
    EXPECT_EQ(picture.pixel(39, 127), kGrey);
}

TEST(FreeText, AsWideAsTheTextAndTransparentWhereWhite) {
    struct Case {
        QByteArray text;
        int size, colour, height;
        QRgb ink;
    };
    const Case cases[] = {
        {"Hi", 0, 3, 15, kGrey},          {"Abcd", 2, 0, 27, kBlack},
        {"Thermal 12", 1, 0, 19, kBlack}, {"12345678901234567890", 0, 0, 15, kBlack},
        {"x", 7, 5, 15, kBlack}, // unknown size and colour keep the defaults
    };
    for (const Case& c : cases) {
        const QImage picture = RenderFreeText(c.text, c.size, c.colour);
        const QSize size(TextCell(c.height).Width(QString::fromUtf8(c.text)), c.height);
        ASSERT_EQ(picture.size(), size) << c.text.constData();
        // The measured size must equal the drawn one, since elements get their boxes from it. Note
        // the argument order: size then text here, text then size in RenderFreeText.
        EXPECT_EQ(MeasureFreeText(c.size, c.text), size) << c.text.constData();
        int ink = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                if (qAlpha(p) == 0)
                    continue;
                // Any pixel that is not fully transparent must be exactly the ink, alpha included,
                // so a half-transparent edge pixel fails.
                ASSERT_EQ(p, c.ink) << c.text.constData() << " at " << x << "," << y;
                ++ink;
            }
        EXPECT_GT(ink, 5) << c.text.constData();
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << c.text.constData();
    }
    EXPECT_TRUE(RenderFreeText("", 0, 0).isNull());
    // Empty text has no picture but still has a height: size code 1 measures 0 x 19.
    EXPECT_EQ(MeasureFreeText(1, ""), QSize(0, 19));
}

TEST(OutlineMark, DottedGreyOrRedAndUnselectedRestores) {
    QImage picture = RenderFreeText("Label", 1, 0);
    const QImage plain = picture;
    DrawOutlineMark(picture, true);
    const int w = picture.width();
    // The gaps must keep the label's own pixels, transparent ones included, so odd columns are
    // compared with the copy taken before marking.
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(picture.pixel(x, 0), x % 2 == 0 ? kRed : plain.pixel(x, 0)) << x;
    // Unselecting turns the red dots grey and does not remove them; just the pixels between the
    // dots equal the plain label.
    DrawOutlineMark(picture, false);
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(picture.pixel(x, 0), x % 2 == 0 ? kGrey : plain.pixel(x, 0)) << x;
    // The dots run down the sides by the same rule. At size code 1 the label is 19 high, so its
    // last row is 18, an even one, and column 0 holds a grey dot there.
    EXPECT_EQ(picture.pixel(0, picture.height() - 1),
              (picture.height() - 1) % 2 == 0 ? kGrey : plain.pixel(0, picture.height() - 1));
}

} // namespace
} // namespace zel
