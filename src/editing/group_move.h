#pragma once

// The rules of working on several selected elements at once with the pointer: which elements a
// rubber band takes, and how far a dragged group goes. Coordinates are page pixels.

#include "editing/gesture_rules.h"
#include "editing/snapping.h"
#include "model/element.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

namespace zel {

// The rectangle a rubber band covers when dragged from one page pixel to another: both pixels
// and everything between them.
QRect RubberBandRect(QPoint from, QPoint to);

// The elements a rubber band touches: every one whose box shares at least one pixel with the
// band, in stacking order (bottom first). Elements without pixels are never touched.
QStringList RubberBandHits(const QList<Element>& elements, const QRect& band);

struct GroupMoveRequest {
    // The dragged elements' boxes when the drag began.
    QList<MovableBox> members;
    // The pointer's travel since the press.
    QPoint travel;
    // What the group snaps to: the boxes of the elements that are not dragged.
    QList<QRect> others;
    CanvasViewSettings view;
    // Ctrl held: no snapping.
    bool suspended = false;
};

struct GroupMoveResult {
    // How far every member moves along the axes it is free on.
    QPoint travel;
    QList<SnapGuide> guides;
    // The no-entry sign while the group stands against a page edge, else the four-headed arrow.
    PointerShape pointer = PointerShape::SizeAll;
};

// The bounding box of the members along the axes they move on: its left and width come from the
// members free on x, its top and height from those free on y. An axis no member moves on keeps
// the box of all members.
QRect GroupBox(const QList<MovableBox>& members);

// One step of a group drag: the group's box snaps as one box (to the page, the grid and the other
// elements, never to its own members), then the travel is cut so that no member leaves the page:
// the group stops at the edge. A member does not move along an axis its definition fixes while the
// others do; an axis no member moves on does not snap.
GroupMoveResult GroupMoveStep(const GroupMoveRequest& request);

} // namespace zel
