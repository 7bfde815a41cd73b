/*
 * Works out new corners for boxes one axis at a time, then applies them to a page. ArrangeElements
 * turns the named elements into boxes, Arrange picks the rule and the axis, and Align or
 * Distribute overwrites that one coordinate in a list that starts as the present corners. Boxes a
 * rule leaves alone therefore keep their place, and the page is touched only after all corners are
 * known.
 */
#include "editing/arrange.h"

#include "model/catalogue.h"
#include "model/page.h"

#include <algorithm>
#include <numeric>

namespace zel {

namespace {

// One axis of a box: x with widths, or y with heights.
struct Span {
    int low;
    int extent;
};

// The far edge is reckoned as low + extent, one past the last pixel; QRect's right() and bottom()
// lie one pixel short of that.
Span SpanOf(const QRect& box, bool horizontal) {
    return horizontal ? Span{box.left(), box.width()} : Span{box.top(), box.height()};
}

bool FixedOn(const MovableBox& box, bool horizontal) {
    return horizontal ? box.leftFixed : box.topFixed;
}

// C++ division cuts towards zero, which would round negative values up: -5 / 3 gives -1, and this
// gives -2.
int FloorDiv(int value, int divisor) {
    const int quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// The low edge that keeps a span of `extent` on a page `pageExtent` long.
int KeepOnPage(int low, int extent, int pageExtent) {
    // The limit at 0 comes last, so a span longer than the page starts at 0 and runs over the far
    // edge.
    return std::max(0, std::min(low, pageExtent - extent));
}

void Align(const QList<MovableBox>& boxes, bool horizontal, int towards, QList<QPoint>& corners) {
    // towards: -1 low edges, 0 centres, +1 high edges.
    const int pageExtent = horizontal ? kPageWidth : kPageHeight;
    int low = 0;
    int high = pageExtent;
    if (boxes.size() > 1) {
        low = SpanOf(boxes.front().rect, horizontal).low;
        high = low;
        // Fixed boxes count here though they never move, so the others can line up with them.
        for (const MovableBox& box : boxes) {
            const Span span = SpanOf(box.rect, horizontal);
            low = std::min(low, span.low);
            high = std::max(high, span.low + span.extent);
        }
    }
    for (int i = 0; i < boxes.size(); ++i) {
        if (FixedOn(boxes[i], horizontal)) {
            continue;
        }
        const int extent = SpanOf(boxes[i].rect, horizontal).extent;
        int target = low;
        if (towards > 0) {
            target = high - extent;
        } else if (towards == 0) {
            // With low 10, high 51 and extent 20, 41 / 2 gives 20, the pixel before the true
            // middle of 20.5.
            target = FloorDiv(low + high - extent, 2);
        }
        target = KeepOnPage(target, extent, pageExtent);
        (horizontal ? corners[i].rx() : corners[i].ry()) = target;
    }
}

void Distribute(const QList<MovableBox>& boxes, bool horizontal, QList<QPoint>& corners) {
    QList<int> order;
    for (int i = 0; i < boxes.size(); ++i) {
        if (!FixedOn(boxes[i], horizontal)) {
            order.append(i);
        }
    }
    // With two boxes both are ends and stay, so there is nothing to spread.
    if (order.size() < 3) {
        return;
    }
    // Ties keep the order given, so the result is the same however often it is asked for.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return SpanOf(boxes[a].rect, horizontal).low < SpanOf(boxes[b].rect, horizontal).low;
    });
    const Span first = SpanOf(boxes[order.front()].rect, horizontal);
    const Span last = SpanOf(boxes[order.back()].rect, horizontal);
    int between = 0;
    for (int k = 1; k + 1 < order.size(); ++k) {
        between += SpanOf(boxes[order[k]].rect, horizontal).extent;
    }
    const int gaps = static_cast<int>(order.size()) - 1;
    const int room = last.low - (first.low + first.extent) - between;
    // Rounding down keeps leftOver from 0 to gaps - 1, also when boxes overlap. Room 11 over 3
    // gaps gives gap 3 and 2 left over: 4, 4, 3. Room -5 gives gap -2 and 1 left over: -1, -2, -2.
    const int gap = FloorDiv(room, gaps);
    int leftOver = room - gap * gaps;
    const int pageExtent = horizontal ? kPageWidth : kPageHeight;
    int position = first.low + first.extent;
    for (int k = 1; k + 1 < order.size(); ++k) {
        position += gap;
        if (leftOver > 0) {
            ++position;
            --leftOver;
        }
        const int index = order[k];
        const int extent = SpanOf(boxes[index].rect, horizontal).extent;
        (horizontal ? corners[index].rx() : corners[index].ry()) =
            KeepOnPage(position, extent, pageExtent);
        // Goes on from the position before KeepOnPage, so one box held at the page's edge does not
        // shift those after it.
        position += extent;
    }
}

} // namespace

QList<QPoint> Arrange(const QList<MovableBox>& boxes, Arrangement arrangement) {
    QList<QPoint> corners;
    corners.reserve(boxes.size());
    for (const MovableBox& box : boxes) {
        corners.append(box.rect.topLeft());
    }
    switch (arrangement) {
    case Arrangement::AlignLeft:
        Align(boxes, true, -1, corners);
        break;
    case Arrangement::AlignRight:
        Align(boxes, true, 1, corners);
        break;
    case Arrangement::AlignTop:
        Align(boxes, false, -1, corners);
        break;
    case Arrangement::AlignBottom:
        Align(boxes, false, 1, corners);
        break;
    case Arrangement::AlignHorizontalCentres:
        Align(boxes, true, 0, corners);
        break;
    case Arrangement::AlignVerticalCentres:
        Align(boxes, false, 0, corners);
        break;
    case Arrangement::DistributeHorizontally:
        Distribute(boxes, true, corners);
        break;
    case Arrangement::DistributeVertically:
        Distribute(boxes, false, corners);
        break;
    }
    return corners;
}

bool ArrangeElements(Page& page, const QStringList& names, Arrangement arrangement) {
    QStringList found;
    QList<MovableBox> boxes;
    for (const QString& name : names) {
        // Names and boxes are added together, so one index serves both lists after missing names
        // are dropped.
        if (const Element* element = page.Find(name)) {
            found.append(name);
            boxes.append(MovableBoxOf(*element));
        }
    }
    const QList<QPoint> corners = Arrange(boxes, arrangement);
    bool moved = false;
    for (int i = 0; i < found.size(); ++i) {
        if (corners[i] != boxes[i].rect.topLeft()) {
            // MoveTo stands before the ||; the other way round, the first move would stop all
            // later ones.
            moved = page.MoveTo(found[i], corners[i].x(), corners[i].y()) || moved;
        }
    }
    return moved;
}

} // namespace zel
