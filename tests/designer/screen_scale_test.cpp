// The canvas on a screen of scale 1.5 (ctest runs this with QT_SCALE_FACTOR=1.5): every page
// pixel covers the same whole square of device pixels wherever it lies, so a stroke keeps its
// width, and the pointer lands on the page pixel shown under it.

#include "designer/canvas_pane.h"
#include "window_fixture.h"

#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <cmath>

namespace zel::test {
namespace {

class ScreenScaleTest : public WindowTest {
protected:
    // The page pixels of `page` shown in `shown` (device pixels) with their top-left corner at
    // `origin` that are not a `scale` x `scale` square of their own colour; only pixels whose
    // square lies inside `visible` are looked at, and `looked` counts them.
    static int UnevenPixels(const QImage& shown, const QImage& page, QPoint origin, int scale,
                            const QRect& visible, int* looked) {
        int uneven = 0;
        *looked = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRect square(origin + QPoint(x, y) * scale, QSize(scale, scale));
                if (!visible.contains(square))
                    continue;
                ++*looked;
                bool even = true;
                for (int dy = 0; dy < scale && even; ++dy)
                    for (int dx = 0; dx < scale && even; ++dx)
                        even = shown.pixel(square.topLeft() + QPoint(dx, dy)) == page.pixel(x, y);
                uneven += !even;
            }
        return uneven;
    }
};

TEST_F(ScreenScaleTest, EveryPagePixelCoversTheSameSquareOfDevicePixelsAtEveryZoom) {
    Open();
    ASSERT_EQ(window->devicePixelRatioF(), 1.5) << "run with QT_SCALE_FACTOR=1.5";
    // Strokes of one, two and three page pixels, digits and a frame, at odd and even places.
    Place("img26", 11, 7);
    Place("txt000", 101, 150);
    Place("gra150", 41, 203);
    PageCanvas* canvas = window->Canvas();
    const QImage page = canvas->Picture().convertToFormat(QImage::Format_RGB32);

    struct Case {
        int zoom;
        int deviceScale;
    };
    for (const Case c : {Case{1, 1}, Case{2, 3}, Case{3, 4}}) {
        window->CanvasArea()->SetZoom(c.zoom);
        window->CanvasArea()->ShowPageOrigin();
        ASSERT_EQ(canvas->Mapping().Scale(), c.deviceScale);
        // What the window shows, canvas at its place in the layout (often half a device pixel
        // off a whole one).
        const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect visible = canvas->visibleRegion().boundingRect().translated(
            canvas->mapTo(window.get(), QPoint(0, 0)));
        const QRect visibleDevice(
            QPoint(std::ceil(visible.left() * 1.5), std::ceil(visible.top() * 1.5)),
            QPoint(std::floor((visible.right() + 1) * 1.5) - 1,
                   std::floor((visible.bottom() + 1) * 1.5) - 1));
        const QPointF corner = QPointF(canvas->mapTo(window.get(), QPoint(0, 0))) * 1.5;
        int fewest = page.width() * page.height();
        int looked = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint origin(int(std::floor(corner.x())) + dx,
                                    int(std::floor(corner.y())) + dy);
                int lookedHere = 0;
                const int uneven =
                    UnevenPixels(shown, page, origin, c.deviceScale, visibleDevice, &lookedHere);
                if (uneven < fewest) {
                    fewest = uneven;
                    looked = lookedHere;
                }
            }
        EXPECT_EQ(fewest, 0) << "zoom " << c.zoom;
        EXPECT_GT(looked, 5000) << "zoom " << c.zoom;
    }
}

TEST_F(ScreenScaleTest, ThePointerPicksThePagePixelShownUnderIt) {
    Open();
    const QString field = Place("img26", 100, 100);
    PageCanvas* canvas = window->Canvas();
    // At 2x a page pixel is 3 x 3 device pixels: page pixel 100 runs from device pixel 300 to
    // 302, which are widget pixels 200 .. 201.33; widget pixel 199 ends in page pixel 99.
    window->CanvasArea()->SetZoom(2);
    window->CanvasArea()->ShowPageOrigin();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(199, 199));
    EXPECT_TRUE(SelectedName().isEmpty());
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(SelectedName(), field);
    // The canvas is the page's device pixels, rounded up to whole widget pixels.
    EXPECT_EQ(canvas->size(), QSize(488, 648));
}

} // namespace
} // namespace zel::test
