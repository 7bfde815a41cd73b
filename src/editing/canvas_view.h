#pragma once

// How the pilot looks at the page: the zoom (whole screen pixels per page pixel, so every page
// pixel stays a hard square), the grid overlay, and where they are kept in the settings file.
// Nothing here draws; the canvas asks these functions and paints.

#include "editing/canvas_mapping.h"

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

class QSettings;

namespace zel {

inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = 8;

// Grid spacing in page pixels: the range the pilot may choose and the first value.
inline constexpr int kMinGridSpacing = 2;
inline constexpr int kMaxGridSpacing = 40;
inline constexpr int kDefaultGridSpacing = 10;

// One step in, one step out, within 1..8.
int ZoomIn(int zoom);
int ZoomOut(int zoom);

// Whole device pixels per page pixel at `zoom` on a screen of `ratio` device pixels per widget
// pixel: as many as fit in the zoom's widget pixels, at least 1. At a screen scale of 1.5 a page
// pixel is 1 device pixel at 1x and 3 x 3 at 2x, never 1 here and 2 there, so a stroke keeps its
// width wherever it lies; and the page never takes more room than at that zoom on a plain screen,
// so the window's layout holds.
int DeviceScale(int zoom, qreal ratio);

// The widget size of a canvas of `canvas` page pixels at `zoom` on a screen of `ratio`: its
// device pixels, rounded up to whole widget pixels.
QSize CanvasSizeAt(QSize canvas, int zoom, qreal ratio);

// Fit: the largest whole zoom at which a canvas of `canvas` pixels at 1x fits in `room` (widget
// pixels on a screen of `ratio`), so every page pixel stays a hard square; 1 when not even that
// fits.
int FitZoom(QSize canvas, QSize room, qreal ratio = 1);

// The zoom text shown beside the cursor position: "1x" .. "8x".
QString ZoomText(int zoom);

// What the canvas needs to keep a page pixel under the pointer while the zoom changes. All in
// screen pixels of the scrolled canvas: `scroll` is the scroll offset (the canvas point at the
// top left of the visible part), `pointer` the pointer in the visible part, `pageOrigin` where
// page pixel (0, 0) starts on the canvas.
struct ZoomAnchor {
    QPoint scroll;
    QPoint pointer;
    QPoint pageOrigin;
};

// The page position under the pointer, in page pixels with the fraction inside the pixel: the
// centre of the screen pixel the pointer is on.
QPointF PagePositionUnderPointer(const ZoomAnchor& anchor, int zoom);

// The scroll offset after going from `oldZoom` to `newZoom` that keeps the same page pixel under
// the pointer, and the same spot of it as far as whole screen pixels allow; limited to 0 ..
// `maxScroll` on each axis (the scroll bars' maxima at the new zoom), since a scroll area cannot go
// further.
QPoint ScrollForZoom(const ZoomAnchor& anchor, int oldZoom, int newZoom, QPoint maxScroll);

// Ctrl+wheel: wheels send 120 eighths of a degree per notch, touchpads send small amounts. The
// stepper adds them up and hands out whole zoom steps, so a touchpad zooms at the same rate as a
// wheel. A change of direction drops what was left over.
class WheelZoomSteps {
public:
    // Whole steps for this event: positive zooms in (wheel turned away from the pilot).
    int Take(int angleDelta);

private:
    int mPending = 0;
};

// The canvas view as kept in the settings file.
struct CanvasViewSettings {
    int zoom = kMinZoom;
    bool gridShown = false;
    int gridSpacing = kDefaultGridSpacing;

    bool operator==(const CanvasViewSettings&) const = default;
};

// The one view state of the canvas: the canvas area changes it (keys, menu, the controls under
// the canvas); the canvas, the select/move tool, the palette drag and the snap rules read it, so
// they never disagree about the zoom or the grid.
class CanvasView {
public:
    const CanvasViewSettings& Settings() const { return mSettings; }
    int Zoom() const { return mSettings.zoom; }
    bool GridShown() const { return mSettings.gridShown; }
    int GridSpacing() const { return mSettings.gridSpacing; }

    // Between the canvas widget's pixels and page pixels at this zoom.
    CanvasMapping Mapping() const { return CanvasMapping(mSettings.zoom); }
    // Whether the grid is drawn: shown, and its lines at least four screen pixels apart (closer
    // they would only grey the page out). It snaps whenever it is shown.
    bool GridOnScreen() const;

    // Takes `settings`, the zoom within 1..8 and the spacing within 2..40. Returns whether
    // anything changed.
    bool Set(CanvasViewSettings settings);

private:
    CanvasViewSettings mSettings;
};

// Reads the three values (keys in base/program_settings.h); a missing, unreadable or out-of-range
// value takes its default (zoom 1, grid hidden, spacing 10), so a hand-edited file never opens an
// unusable view.
CanvasViewSettings ReadCanvasView(const QSettings& settings);
void WriteCanvasView(QSettings& settings, const CanvasViewSettings& view);

} // namespace zel
