#pragma once

// Lining up several elements: aligning their edges or centres and spreading them with equal gaps.
// The rules work on plain boxes so that they can be checked as tables; ArrangeElements applies
// one of them to elements of a page. Coordinates are page pixels.

#include "editing/movable_box.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

namespace zel {

class Page;

enum class Arrangement {
    AlignLeft,
    AlignRight,
    AlignTop,
    AlignBottom,
    // Centre lines: the horizontal centres line up on one vertical line, the vertical centres on
    // one horizontal line.
    AlignHorizontalCentres,
    AlignVerticalCentres,
    DistributeHorizontally,
    DistributeVertically,
};

// The top-left corner each box takes, in the order given.
//
// Aligning lines the boxes up with the bounding box of all of them, so the result does not depend
// on the order they were picked in; a single box lines up with the page instead (centring it on
// the page for the centre lines). A centre that falls between two pixels goes to the one on the
// left (above).
//
// Distributing needs three or more boxes that are free on the axis: ordered by their left (top)
// edge, the first and the last stay, and the ones between move so that the gaps between
// neighbouring boxes are equal; pixels that do not divide evenly widen the first gaps by one each.
// Boxes whose axis is fixed take no part. With fewer boxes nothing moves.
//
// A box never moves along an axis its definition fixes, and none is left partly off the page.
QList<QPoint> Arrange(const QList<MovableBox>& boxes, Arrangement arrangement);

// Arranges the named elements of the page (names the page lacks are skipped). Returns whether any
// element moved.
bool ArrangeElements(Page& page, const QStringList& names, Arrangement arrangement);

} // namespace zel
