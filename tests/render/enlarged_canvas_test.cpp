// The enlarged canvas lays, a band of rows at a time, exactly what a painter draws when it
// enlarges the whole picture without smoothing, draws each grid line through a one-pixel clip
// from the page over the grid's colour, and fills the marks in order.

#include "picture_checks.h"
#include "render/enlarged_canvas.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zel {
namespace {

// A small canvas whose every pixel differs from its neighbours: 4 columns and rows of frame
// beyond a 26 x 18 page, and the page over the grid's colour in other colours again.
QImage Picture() {
    QImage picture(30, 22, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 8, y * 11, (x * y) % 256));
    return picture;
}

QImage OverGrid() {
    QImage over(26, 18, QImage::Format_RGB32);
    for (int y = 0; y < over.height(); ++y)
        for (int x = 0; x < over.width(); ++x)
            over.setPixel(x, y, qRgb(255 - x * 9, 200, y * 13));
    return over;
}

struct Look {
    int scale;
    int gridStep; // 0: no grid
    QList<ScreenFill> fills;
};

// The canvas as a painter draws it, the whole of it.
QImage Painted(const QImage& picture, const QImage& over, const Look& look) {
    QImage canvas(picture.size() * look.scale, QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.drawImage(canvas.rect(), picture);
    if (look.gridStep > 0) {
        const QRect page(QPoint(0, 0), over.size() * look.scale);
        for (int x = 0; x < page.width(); x += look.gridStep) {
            painter.setClipRect(QRect(x, 0, 1, page.height()));
            painter.drawImage(page, over);
        }
        for (int y = 0; y < page.height(); y += look.gridStep) {
            painter.setClipRect(QRect(0, y, page.width(), 1));
            painter.drawImage(page, over);
        }
        painter.setClipping(false);
    }
    for (const ScreenFill& fill : look.fills)
        painter.fillRect(fill.rect, QColor::fromRgb(fill.colour));
    return canvas;
}

const QList<Look> kLooks = {
    {1, 0, {}},
    {1, 4, {}},
    // A grid step that is no whole number of page pixels.
    {3, 4, {}},
    {3, 6, {{QRect(2, 2, 40, 2), 0xFF0070C8}, {QRect(20, 0, 1, 66), 0xFFFF00A0}}},
    // Past 8x: 8x on a screen of scale 1.25.
    {10, 20, {{QRect(5, 5, 3, 200), 0xFF0070C8}}},
    // At 8x, a tall fill across bands of rows, a later one over it, one reaching past the canvas.
    {8,
     16,
     {{QRect(30, 10, 2, 150), 0xFF0070C8},
      {QRect(0, 40, 239, 3), 0xFFFF00A0},
      {QRect(230, 100, 50, 90), 0xFF00FF00}}},
};

TEST(EnlargedCanvas, LaysAnyAreaAsThePainterDrawsTheWholeCanvas) {
    const QImage picture = Picture();
    const QImage over = OverGrid();
    for (const Look& look : kLooks) {
        const QImage expected = Painted(picture, over, look);
        EnlargedCanvas canvas(picture, look.scale);
        if (look.gridStep > 0)
            canvas.SetGrid(over, look.gridStep);
        canvas.SetFills(look.fills);
        ASSERT_EQ(canvas.Rect(), expected.rect());
        const int s = look.scale;
        const QList<QRect> areas = {
            canvas.Rect(),
            // From inside a page pixel, across the page's right and bottom edges into the frame.
            QRect(s / 2 + 1, s / 2, 27 * s, 17 * s + 3),
            // One row on a grid line, one column, one pixel.
            QRect(0, 0, canvas.Rect().width(), 1),
            QRect(5 * s - 1, 0, 1, canvas.Rect().height()),
            QRect(canvas.Rect().bottomRight(), QSize(1, 1)),
        };
        for (const QRect& area : areas) {
            QImage laid(area.size(), QImage::Format_RGB32);
            canvas.Lay(area, laid);
            EXPECT_TRUE(test::ShowsRegion(laid, QPoint(0, 0), expected, area))
                << "scale " << s << ", grid " << look.gridStep << ", area " << area.x() << ","
                << area.y() << " " << area.width() << "x" << area.height();
        }
    }
}

TEST(EnlargedCanvas, PaintsOnlyTheAreaCutToTheCanvasAndKeepsItsBand) {
    const QImage picture = Picture();
    const QImage over = OverGrid();
    const Look& look = kLooks.last();
    const QImage expected = Painted(picture, over, look);
    EnlargedCanvas canvas(picture, look.scale);
    canvas.SetGrid(over, look.gridStep);
    canvas.SetFills(look.fills);

    constexpr QRgb kUntouched = 0xFF123456;
    QImage screen(expected.size() + QSize(20, 20), QImage::Format_RGB32);
    screen.fill(kUntouched);
    QImage band;
    const QList<QRect> areas = {QRect(13, 37, 90, 70), QRect(200, 150, 100, 100)};
    {
        QPainter painter(&screen);
        for (const QRect& area : areas)
            canvas.Paint(painter, area, band);
    }
    EXPECT_GE(band.width(), 90);
    EXPECT_LT(band.height(), expected.height()) << "a band of rows, not the enlarged canvas";
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QPoint at(x, y);
            const bool painted =
                (areas[0].contains(at) || areas[1].contains(at)) && canvas.Rect().contains(at);
            const QRgb want = painted ? expected.pixel(at) : kUntouched;
            ASSERT_EQ(screen.pixel(at), want) << "pixel " << x << "," << y;
        }
    }
}

} // namespace
} // namespace zel
