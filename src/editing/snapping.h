#pragma once

// Snapping of a moving or resizing element on the canvas: to the grid (while it is shown), to the
// page edges and centre lines, and to the edges and centre lines of the other elements. The
// canvas tool asks once per pointer move with the rectangle the gesture would give without
// snapping (from the rectangle at the press plus the pointer's travel, never from the previous
// snapped step, so a snap lets go as soon as the pointer leaves its reach) and shows the guides
// it gets back. All coordinates are page pixels.

#include "editing/canvas_view.h"
#include "editing/movable_box.h"
#include "model/element.h"

#include <QList>
#include <QRect>
#include <QString>

namespace zel {

// How far a snap reaches, in screen pixels: the reach in page pixels shrinks as the zoom grows.
inline constexpr int kSnapReachScreenPixels = 4;

// What the gesture changes: a move (a drop is the move of the palette item's footprint) shifts
// the whole rectangle; a resize drags the bottom-right corner, so only the right and bottom
// edges travel.
enum class SnapGesture { Move, Resize };

// What a guide line lines up with.
enum class SnapSource { Grid, Page, Element };

// A thin line drawn while a snap holds. A vertical guide stands at x = `at` and runs from y =
// `from` to y = `to`; a horizontal one at y = `at` from x = `from` to x = `to`. `at` ends in .5
// for the centre line of an element with an odd size.
struct SnapGuide {
    Qt::Orientation orientation = Qt::Vertical;
    double at = 0;
    int from = 0;
    int to = 0;
    SnapSource source = SnapSource::Page;

    bool operator==(const SnapGuide&) const = default;
};

struct SnapRequest {
    SnapGesture gesture = SnapGesture::Move;
    // Where the gesture would put the element without snapping; an axis its definition fixes
    // neither moves nor snaps.
    MovableBox box;
    // The other elements' boxes; the moving element itself is not among them.
    QList<QRect> others;
    // A square field (the thermal assistant) keeps its height equal to its width while resized.
    bool square = false;
    // The reach is in screen pixels at the view's zoom; the grid snaps while it is shown.
    CanvasViewSettings view;
    // Ctrl held: the rectangle stays as the pointer puts it and no guide shows.
    bool suspended = false;
};

struct SnapResult {
    QRect rect;
    QList<SnapGuide> guides;
};

// The snapped rectangle and the guides that hold for it. On each free axis the nearest line
// within the reach wins (reach: 4 screen pixels, that is 4 / zoom page pixels, inclusive); the
// axes snap independently. A move lines up the element's left edge, centre and right edge (top,
// centre, bottom) with the page's edges and centre line and the other elements' edges and centre
// lines, and its left (top) edge with the grid; a resize lines up the right (bottom) edge with all
// of them. Lines at the same distance are taken in the order page, elements, grid. A centre line
// between two pixels is met as closely as whole pixels allow. The result is not clamped to the
// page: the end of the gesture does that.
SnapResult Snap(const SnapRequest& request);

// The boxes of the elements a gesture snaps to: every element's but the one named `moving`.
QList<QRect> SnapTargets(const QList<Element>& elements, const QString& moving = {});

} // namespace zel
