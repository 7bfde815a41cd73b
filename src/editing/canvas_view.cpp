/*
 * Turns zoom, screen ratio and pointer position into canvas sizes and scroll offsets, and keeps
 * the view's settings within their ranges. FitZoom tries zooms through CanvasSizeAt, which rests
 * on DeviceScale; ScrollForZoom starts from PagePositionUnderPointer at the old zoom. Values are
 * limited both when read from the settings and in CanvasView::Set.
 */
#include "editing/canvas_view.h"

#include "base/program_settings.h"

#include <QSettings>
#include <QString>
#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// One notch of an ordinary mouse wheel.
constexpr int kWheelNotch = 120;

// An int setting within [least, most], else `fallback`.
int IntSetting(const QSettings& settings, const char* key, int least, int most, int fallback) {
    bool ok = false;
    // A missing value or one that is no number leaves ok false, so it is not mistaken for a real
    // 0.
    const int value = settings.value(QLatin1String(key)).toInt(&ok);
    return ok && value >= least && value <= most ? value : fallback;
}

} // namespace

int ZoomIn(int zoom) {
    return std::clamp(zoom + 1, kMinZoom, kMaxZoom);
}

int ZoomOut(int zoom) {
    return std::clamp(zoom - 1, kMinZoom, kMaxZoom);
}

int DeviceScale(int zoom, qreal ratio) {
    // A hair above: 3 x 1.1 must give 3 however it is rounded.
    return std::max(1, static_cast<int>(std::floor(zoom * ratio + 1e-6)));
}

QSize CanvasSizeAt(QSize canvas, int zoom, qreal ratio) {
    const int scale = DeviceScale(zoom, ratio);
    // A little below a whole number is that number: 732 / 1.5 may come out a hair above 488.
    const auto widget = [&](int pixels) {
        // At zoom 1 and ratio 1.5 the scale is 1, so 101 page pixels take 67.33 widget pixels,
        // rounded up to 68 to hold the last one.
        return static_cast<int>(std::ceil(pixels * scale / ratio - 1e-6));
    };
    return {widget(canvas.width()), widget(canvas.height())};
}

int FitZoom(QSize canvas, QSize room, qreal ratio) {
    if (canvas.isEmpty() || ratio <= 0)
        return kMinZoom;
    // Counts down so that the first fit is the largest; the smallest zoom needs no test, being the
    // answer either way.
    for (int zoom = kMaxZoom; zoom > kMinZoom; --zoom) {
        const QSize size = CanvasSizeAt(canvas, zoom, ratio);
        if (size.width() <= room.width() && size.height() <= room.height())
            return zoom;
    }
    return kMinZoom;
}

QString ZoomText(int zoom) {
    return QString::number(zoom) + QLatin1Char('x');
}

QPointF PagePositionUnderPointer(const ZoomAnchor& anchor, int zoom) {
    // The centre of the screen pixel under the pointer, so that the page pixel it lies in
    // survives the rounding to whole screen pixels at any other zoom.
    const QPoint onCanvas = anchor.scroll + anchor.pointer - anchor.pageOrigin;
    return (QPointF(onCanvas) + QPointF(0.5, 0.5)) / zoom;
}

QPoint ScrollForZoom(const ZoomAnchor& anchor, int oldZoom, int newZoom, QPoint maxScroll) {
    const QPointF page = PagePositionUnderPointer(anchor, oldZoom);
    // From 2x to 4x with scroll and origin 0 and the pointer at 10: 10.5 / 2 is page position
    // 5.25, and 21 - 0.5 - 10 gives 10.5, rounded to 11. Canvas point 21 still lies in page pixel
    // 5.
    const QPointF scroll =
        page * newZoom - QPointF(0.5, 0.5) + QPointF(anchor.pageOrigin - anchor.pointer);
    return QPoint(
        std::clamp(static_cast<int>(std::lround(scroll.x())), 0, std::max(0, maxScroll.x())),
        std::clamp(static_cast<int>(std::lround(scroll.y())), 0, std::max(0, maxScroll.y())));
}

int WheelZoomSteps::Take(int angleDelta) {
    if ((angleDelta > 0 && mPending < 0) || (angleDelta < 0 && mPending > 0)) {
        mPending = 0;
    }
    mPending += angleDelta;
    // Division cuts towards zero, so both directions keep their remainder: three events of 50 give
    // 0, 0 and 1 with 30 pending, and -150 from rest gives -1 with -30 pending.
    const int steps = mPending / kWheelNotch;
    mPending -= steps * kWheelNotch;
    return steps;
}

bool CanvasView::GridOnScreen() const {
    // Spacing 2 stays undrawn at 1x, where lines are 2 pixels apart, and appears from 2x on.
    return mSettings.gridShown && mSettings.gridSpacing * mSettings.zoom >= 4;
}

bool CanvasView::Set(CanvasViewSettings settings) {
    // Limiting comes before comparing, so asking for zoom 9 while at 8 reports no change.
    settings.zoom = std::clamp(settings.zoom, kMinZoom, kMaxZoom);
    settings.gridSpacing = std::clamp(settings.gridSpacing, kMinGridSpacing, kMaxGridSpacing);
    if (settings == mSettings)
        return false;
    mSettings = settings;
    return true;
}

CanvasViewSettings ReadCanvasView(const QSettings& settings) {
    CanvasViewSettings view;
    view.zoom = IntSetting(settings, kZoomKey, kMinZoom, kMaxZoom, kMinZoom);
    view.gridSpacing = IntSetting(settings, kGridSpacingKey, kMinGridSpacing, kMaxGridSpacing,
                                  kDefaultGridSpacing);
    // Compared as text, since a hand-edited file may hold "True" or "1"; anything else hides the
    // grid.
    const QString shown = settings.value(QLatin1String(kGridShownKey)).toString().toLower();
    view.gridShown = shown == QLatin1String("true") || shown == QLatin1String("1");
    return view;
}

void WriteCanvasView(QSettings& settings, const CanvasViewSettings& view) {
    settings.setValue(QLatin1String(kZoomKey), view.zoom);
    settings.setValue(QLatin1String(kGridShownKey), view.gridShown);
    settings.setValue(QLatin1String(kGridSpacingKey), view.gridSpacing);
}

} // namespace zel
