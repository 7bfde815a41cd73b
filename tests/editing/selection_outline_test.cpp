// The selection outline's geometry and colour: outside each selected element's box, two screen
// pixels wide at every zoom, the current element's solid and the others' dashed, readable against
// white and black.

#include "editing/page_document.h"
#include "editing/selection_outline.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zel {
namespace {

constexpr QSize kCanvas{244, 324};

// The outlines filled into a white canvas picture of `canvas` pixels.
QImage Drawn(const QList<SelectionOutline>& outlines, QSize canvas) {
    // RGB32 pixels read back with alpha 0xFF, so comparing them with the colour constant works
    // only while that constant is opaque.
    QImage picture(canvas, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Fills in list order, so a later outline would cover an earlier one where they cross.
    // fillRect without a pen covers exactly the pixels of each piece, which lets the tests count
    // them.
    for (const SelectionOutline& outline : outlines)
        for (const QRect& piece : OutlinePieces(outline))
            painter.fillRect(piece, QColor::fromRgb(kSelectionOutlineColour));
    return picture;
}

TEST(SelectionOutline, ItsColourStandsOutFromWhiteAndBlack) {
    // By the WCAG formula, a ratio of 3 against both keeps the colour's luminance between about
    // 0.10 and 0.30: 0.15 / 0.05 = 3 against black, 1.05 / 0.35 = 3 against white.
    EXPECT_GE(ContrastRatio(kSelectionOutlineColour, 0xFFFFFFFF), 3.0);
    EXPECT_GE(ContrastRatio(kSelectionOutlineColour, 0xFF000000), 3.0);
    // The two ends of the scale check the ratio itself: 1.05 / 0.05 = 21 for black and white, and
    // 1 for a colour against itself.
    EXPECT_NEAR(ContrastRatio(0xFF000000, 0xFFFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0xFF808080, 0xFF808080), 1.0, 1e-9);
}

TEST(SelectionOutline, RunsOutsideEachBoxAtEveryZoomTheCurrentOneSolid) {
    PageDocument document;
    Page& page = document.PageOutsideHistory();
    page.Add({"AT01", kFreeTextKind, 30, 40, 20, 10, "000020Hi"});
    page.Add({"AT02", kFreeTextKind, 100, 200, 60, 15, "000020Lo"});
    // AT01 is first on the page but added last, so it is current and its outline must come second:
    // the order of the outlines is not simply the page order.
    document.Select("AT02");
    document.AddToSelection("AT01");
    for (const int zoom : {1, 4}) {
        SCOPED_TRACE(zoom);
        const CanvasMapping mapping(zoom);
        const QSize canvas = kCanvas * zoom;
        const QList<SelectionOutline> outlines =
            SelectionOutlines(document.CurrentPage(), document.Selected(), mapping, canvas);
        ASSERT_EQ(outlines.size(), 2);
        EXPECT_FALSE(outlines[0].current);
        EXPECT_TRUE(outlines[1].current) << "the current element's comes last, over the others";
        const QImage drawn = Drawn(outlines, canvas);
        for (const SelectionOutline& outline : outlines) {
            const QString name = outline.current ? "AT01" : "AT02";
            const QRect box = mapping.ToWidget(page.Find(name)->Box());
            // The two pixels do not grow with the zoom: AT01's outline is 24 by 14 around 20 by 10
            // at zoom 1, and 84 by 44 around 80 by 40 at zoom 4.
            EXPECT_EQ(outline.outer, box.adjusted(-2, -2, 2, 2));
            int drawnOnRing = 0;
            int ring = 0;
            // QRect's right() and bottom() are the last pixels inside it, hence <= in both loops.
            for (int y = outline.outer.top(); y <= outline.outer.bottom(); ++y) {
                for (int x = outline.outer.left(); x <= outline.outer.right(); ++x) {
                    const bool coloured = drawn.pixel(x, y) == kSelectionOutlineColour;
                    if (box.contains(x, y)) {
                        ASSERT_FALSE(coloured) << "never over the element: " << x << "," << y;
                        continue;
                    }
                    ++ring;
                    drawnOnRing += coloured ? 1 : 0;
                }
            }
            // AT02's ring at zoom 1 has 64 * 19 - 60 * 15 = 316 pixels, so its dashes must colour
            // between 159 and 315 of them.
            if (outline.current)
                EXPECT_EQ(drawnOnRing, ring) << "solid";
            else
                EXPECT_TRUE(drawnOnRing > ring / 2 && drawnOnRing < ring) << "dashed";
        }
    }
}

TEST(SelectionOutline, AtTheCanvasEdgeItRunsInsideTheBox) {
    PageDocument document;
    document.PageOutsideHistory().Add({"AT01", kFreeTextKind, 0, 0, 20, 10, "000020Hi"});
    document.Select("AT01");
    const QList<SelectionOutline> outlines = SelectionOutlines(
        document.CurrentPage(), document.Selected(), CanvasMapping(2), kCanvas * 2);
    ASSERT_EQ(outlines.size(), 1);
    // The box covers 0 to 39 by 0 to 19 at zoom 2. Two pixels more on each side would start at -2,
    // so the outline is cut to the canvas at the left and top and still reaches 41 and 21 at the
    // right and bottom.
    EXPECT_EQ(outlines[0].outer, QRect(0, 0, 42, 22));
    const QImage drawn = Drawn(outlines, kCanvas * 2);
    EXPECT_EQ(drawn.pixel(0, 10), kSelectionOutlineColour);
    EXPECT_EQ(drawn.pixel(1, 10), kSelectionOutlineColour);
    EXPECT_EQ(drawn.pixel(41, 10), kSelectionOutlineColour);
    // The strip moved inside the box is also two pixels wide: 0 and 1 are coloured, 2 is not.
    EXPECT_EQ(drawn.pixel(2, 10), 0xFFFFFFFFu);
}

} // namespace
} // namespace zel
