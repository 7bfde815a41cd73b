/*
 * Checks the arithmetic and the stored state behind the zoomable canvas, without opening a window.
 * Zoom steps, the mapping between page and widget pixels, the canvas size on scaled screens and
 * the scroll position after a zoom are pure calculations, tested with worked values or over ranges
 * of input. WheelZoomSteps and CanvasView keep state between calls, so the order of the lines in
 * their tests matters. The settings test writes real files in a temporary directory and reads them
 * back through QSettings.
 */
#include "editing/canvas_mapping.h"
#include "editing/canvas_view.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace zel {
namespace {

// At either end a step returns the zoom it was given, so callers need no check of their own.
TEST(CanvasViewTest, ZoomStepsStayWithinOneToEight) {
    EXPECT_EQ(ZoomIn(1), 2);
    EXPECT_EQ(ZoomIn(7), 8);
    EXPECT_EQ(ZoomIn(8), 8);
    EXPECT_EQ(ZoomOut(8), 7);
    EXPECT_EQ(ZoomOut(2), 1);
    EXPECT_EQ(ZoomOut(1), 1);
    EXPECT_EQ(ZoomText(4), "4x");
}

TEST(CanvasViewTest, EveryWidgetPixelOfAPagePixelMapsBackToItAtEveryZoom) {
    for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom) {
        const CanvasMapping mapping(zoom);
        // The page's corners and edges, and pixels just off it (dragging past an edge).
        for (const QPoint page : {QPoint(0, 0), QPoint(239, 319), QPoint(240, 320), QPoint(1, 160),
                                  QPoint(-1, -1), QPoint(-2, 5), QPoint(120, -7)}) {
            SCOPED_TRACE(testing::Message()
                         << "zoom " << zoom << " page " << page.x() << "," << page.y());
            const QPoint corner = mapping.ToWidget(page);
            EXPECT_EQ(corner, page * zoom);
            // The first and the last widget pixel of the block must give the same page pixel: at
            // 3x, page pixel 239 covers widget pixels 717 to 719.
            EXPECT_EQ(mapping.ToPage(corner), page);
            EXPECT_EQ(mapping.ToPage(corner + QPoint(zoom - 1, zoom - 1)), page);
            // One pixel before the block belongs to the neighbour, also left of and above the
            // page. This needs division that rounds down: at 4x, widget pixel -1 is page pixel -1,
            // while plain integer division would give 0.
            EXPECT_EQ(mapping.ToPage(corner - QPoint(1, 1)), page - QPoint(1, 1));
        }
        EXPECT_EQ(mapping.ToWidget(QSize(244, 324)), QSize(244, 324) * zoom);
    }
}

TEST(CanvasViewTest, OnAScaledScreenAPagePixelIsAWholeNumberOfDevicePixels) {
    // The device scale is zoom times ratio rounded down, and the canvas size is the device size
    // divided by the ratio, rounded up. At ratio 1.5 and 3x, 4.5 becomes 4, and 244 * 4 / 1.5 =
    // 650.67 becomes 651, so the last column is not cut off.
    const struct {
        qreal ratio;
        int zoom;
        int deviceScale;
        QSize canvas;
    } cases[] = {
        {1, 1, 1, {244, 324}},   {1, 8, 8, {1952, 2592}}, {1.5, 1, 1, {163, 216}},
        {1.5, 2, 3, {488, 648}}, {1.5, 3, 4, {651, 864}}, {1.25, 4, 5, {976, 1296}},
        {2, 3, 6, {732, 972}},   {1.1, 3, 3, {666, 884}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " zoom " << c.zoom);
        EXPECT_EQ(DeviceScale(c.zoom, c.ratio), c.deviceScale);
        EXPECT_EQ(CanvasSizeAt({244, 324}, c.zoom, c.ratio), c.canvas);
    }
    // Fit goes by the canvas' real size: at 1.5, 2x needs 488 x 648 and 3x 651 x 864.
    EXPECT_EQ(FitZoom({244, 324}, {500, 700}, 1.5), 2);
    // One pixel too narrow for 3x, however much height there is.
    EXPECT_EQ(FitZoom({244, 324}, {650, 1100}, 1.5), 2);
    // A room of exactly the canvas' size counts as fitting.
    EXPECT_EQ(FitZoom({244, 324}, {651, 864}, 1.5), 3);
    EXPECT_EQ(FitZoom({244, 324}, {300, 400}, 1.5), 1);
}

TEST(CanvasViewTest, ZoomAroundThePointerKeepsThePagePixelUnderIt) {
    // Scrolled far enough and with a page far larger than the view, so that no scroll limit
    // interferes at any zoom (the limits have a test of their own).
    const QPoint noLimit(100000, 100000);
    for (const QPoint origin : {QPoint(0, 0), QPoint(30, 12)}) {
        // Large enough that the scroll stays above 0 even from 8x to 1x: with the origin at 0 and
        // the pointer at 639, (5157 + 639) / 8 - 639 is still about 85.
        for (const QPoint scroll : {QPoint(5200, 5200), QPoint(5157, 5393)}) {
            for (const QPoint pointer : {QPoint(0, 0), QPoint(101, 57), QPoint(639, 479)}) {
                for (int oldZoom = kMinZoom; oldZoom <= kMaxZoom; ++oldZoom) {
                    // One step each way and the jumps to both ends; at the limits a step leaves
                    // the zoom as it is, so an unchanged zoom is covered too.
                    for (int newZoom : {ZoomIn(oldZoom), ZoomOut(oldZoom), 1, 8}) {
                        SCOPED_TRACE(testing::Message()
                                     << "origin " << origin.x() << "," << origin.y() << " scroll "
                                     << scroll.x() << "," << scroll.y() << " pointer "
                                     << pointer.x() << "," << pointer.y() << " zoom " << oldZoom
                                     << " -> " << newZoom);
                        const ZoomAnchor before{scroll, pointer, origin};
                        const QPointF page = PagePositionUnderPointer(before, oldZoom);
                        // Pointer and origin stay the same on both sides, so only the scroll can
                        // make up for the new zoom.
                        const ZoomAnchor after{ScrollForZoom(before, oldZoom, newZoom, noLimit),
                                               pointer, origin};
                        // Measured in page pixels, hence the tolerance divided by the zoom: at 8x
                        // half a screen pixel is 0.0625. The 1e-9 allows for floating point
                        // rounding.
                        const QPointF moved = PagePositionUnderPointer(after, newZoom) - page;
                        // Whole screen pixels: within half a screen pixel at the new zoom.
                        EXPECT_LE(std::abs(moved.x()), 0.5 / newZoom + 1e-9);
                        EXPECT_LE(std::abs(moved.y()), 0.5 / newZoom + 1e-9);
                        // Exactly the same page pixel.
                        const QPointF now = PagePositionUnderPointer(after, newZoom);
                        // The tolerance alone would let a position near a pixel's border slip into
                        // the neighbour.
                        EXPECT_EQ(std::floor(now.x()), std::floor(page.x()));
                        EXPECT_EQ(std::floor(now.y()), std::floor(page.y()));
                    }
                }
            }
        }
    }
}

TEST(CanvasViewTest, ZoomAroundThePointerStopsAtTheScrollLimits) {
    // Pointer at page pixel (100, 50) at 1x, no scrolling yet.
    const ZoomAnchor anchor{QPoint(0, 0), QPoint(100, 50), QPoint(0, 0)};
    // 101 + 100 = 201 is one of the two canvas pixels, 200 and 201, that show page pixel 100 at
    // 2x.
    EXPECT_EQ(ScrollForZoom(anchor, 1, 2, QPoint(1000, 1000)), QPoint(101, 51));
    // Page pixel 100 begins at 800 at 8x, so the scroll would have to be at least 700 across and
    // 350 down; the limits win on both axes.
    EXPECT_EQ(ScrollForZoom(anchor, 1, 8, QPoint(500, 300)), QPoint(500, 300));
    // Back to 1x, where the whole page fits: no scrolling at all.
    const ZoomAnchor zoomed{QPoint(700, 350), QPoint(100, 50), QPoint(0, 0)};
    EXPECT_EQ(ScrollForZoom(zoomed, 8, 1, QPoint(0, 0)), QPoint(0, 0));
}

TEST(CanvasViewTest, WheelZoomsOneStepPerNotchAndAddsUpTouchpadAmounts) {
    // One object for the whole test, as the remainder of each call carries over to the next. A
    // full notch is 120.
    WheelZoomSteps wheel;
    EXPECT_EQ(wheel.Take(120), 1);
    EXPECT_EQ(wheel.Take(240), 2);
    EXPECT_EQ(wheel.Take(-120), -1);
    // A touchpad: small amounts make a step once they add up to a notch.
    EXPECT_EQ(wheel.Take(50), 0);
    EXPECT_EQ(wheel.Take(50), 0);
    // The sum is now 150: one step, with 30 kept.
    EXPECT_EQ(wheel.Take(50), 1);
    // What is left over (30) does not count once the fingers turn back.
    EXPECT_EQ(wheel.Take(-100), 0);
    // -100 and -20 make a full notch back. Had the 30 been kept, the sum would be -90 and no step
    // would come.
    EXPECT_EQ(wheel.Take(-20), -1);
}

TEST(CanvasViewTest, ViewIsKeptInTheSettingsAndBadValuesFallBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("zelpages.cfg");
    {
        // The scope ends the object before the file is read again, since QSettings writes out
        // pending changes at the latest when it is destroyed.
        QSettings settings(path, QSettings::IniFormat);
        EXPECT_EQ(ReadCanvasView(settings), CanvasViewSettings{}) << "a missing file";
        WriteCanvasView(settings, {4, true, 25});
    }
    {
        const QSettings settings(path, QSettings::IniFormat);
        EXPECT_EQ(ReadCanvasView(settings), (CanvasViewSettings{4, true, 25}));
    }

    struct Case {
        const char* text;
        CanvasViewSettings expected;
    };
    // A stored number out of range falls back to 1x or a spacing of 10 and is not moved to the
    // nearest limit: 9 gives 1, not 8. The first two rows hold the limits themselves, 1 and 8, 2
    // and 40.
    const Case cases[] = {
        {"Zoom=8\nGridShown=false\nGridSpacing=2\n", {8, false, 2}},
        {"Zoom=1\nGridShown=1\nGridSpacing=40\n", {1, true, 40}},
        {"Zoom=9\nGridShown=yes\nGridSpacing=41\n", {1, false, 10}},
        {"Zoom=0\nGridSpacing=1\n", {1, false, 10}},
        {"Zoom=abc\nGridShown=\nGridSpacing=3.5\n", {1, false, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The group before [Canvas] stands for the other settings that share the file.
        file.write(QByteArray("[Application]\nComPort=Autosearch\n[Canvas]\n") + c.text);
        // Closed before QSettings opens the same path, so that the whole text is on disk.
        file.close();
        const QSettings settings(path, QSettings::IniFormat);
        EXPECT_EQ(ReadCanvasView(settings), c.expected);
    }
}

TEST(CanvasViewTest, TheViewStateKeepsItsValuesWithinRangeAndShowsTheGridOnlyWhereItReads) {
    CanvasView view;
    EXPECT_EQ(view.Settings(), CanvasViewSettings{});
    EXPECT_FALSE(view.Set({}));
    // Unlike values read from a file, these are brought to the nearest limit: zoom 12 to 8,
    // spacing 1 to 2. Set returns whether the view changed.
    EXPECT_TRUE(view.Set({12, true, 1}));
    EXPECT_EQ(view.Settings(), (CanvasViewSettings{8, true, 2}));
    EXPECT_EQ(view.Mapping().Scale(), 8);
    EXPECT_FALSE(view.Set({9, true, 0})) << "the same view once brought within range";

    // The grid is drawn only with its lines at least four screen pixels apart.
    const struct {
        CanvasViewSettings settings;
        bool onScreen;
    } cases[] = {
        {{1, true, 2}, false}, {{2, true, 2}, true},    {{1, true, 4}, true},
        {{1, true, 3}, false}, {{8, false, 40}, false},
    };
    // Zoom times spacing is the distance on screen: 2 * 2 = 4 is enough, 1 * 3 is not. The last
    // row has 320 pixels between lines, but its grid is switched off.
    for (const auto& c : cases) {
        view.Set(c.settings);
        EXPECT_EQ(view.GridOnScreen(), c.onScreen)
            << c.settings.zoom << "x, spacing " << c.settings.gridSpacing;
    }
}

} // namespace
} // namespace zel
