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

Span SpanOf(const QRect& box, bool horizontal) {
    return horizontal ? Span{box.left(), box.width()} : Span{box.top(), box.height()};
}

bool FixedOn(const ArrangeBox& box, bool horizontal) {
    return horizontal ? box.leftFixed : box.topFixed;
}

int FloorDiv(int value, int divisor) {
    const int quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// The low edge that keeps a span of `extent` on a page `pageExtent` long.
int KeepOnPage(int low, int extent, int pageExtent) {
    return std::max(0, std::min(low, pageExtent - extent));
}

void Align(const QList<ArrangeBox>& boxes, bool horizontal, int towards, QList<QPoint>& corners) {
    // towards: -1 low edges, 0 centres, +1 high edges.
    const int pageExtent = horizontal ? kPageWidth : kPageHeight;
    int low = 0;
    int high = pageExtent;
    if (boxes.size() > 1) {
        low = SpanOf(boxes.front().box, horizontal).low;
        high = low;
        for (const ArrangeBox& box : boxes) {
            const Span span = SpanOf(box.box, horizontal);
            low = std::min(low, span.low);
            high = std::max(high, span.low + span.extent);
        }
    }
    for (int i = 0; i < boxes.size(); ++i) {
        if (FixedOn(boxes[i], horizontal)) {
            continue;
        }
        const int extent = SpanOf(boxes[i].box, horizontal).extent;
        int target = low;
        if (towards > 0) {
            target = high - extent;
        } else if (towards == 0) {
            target = FloorDiv(low + high - extent, 2);
        }
        target = KeepOnPage(target, extent, pageExtent);
        (horizontal ? corners[i].rx() : corners[i].ry()) = target;
    }
}

void Distribute(const QList<ArrangeBox>& boxes, bool horizontal, QList<QPoint>& corners) {
    QList<int> order;
    for (int i = 0; i < boxes.size(); ++i) {
        if (!FixedOn(boxes[i], horizontal)) {
            order.append(i);
        }
    }
    if (order.size() < 3) {
        return;
    }
    // Ties keep the order given, so the result is the same however often it is asked for.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return SpanOf(boxes[a].box, horizontal).low < SpanOf(boxes[b].box, horizontal).low;
    });
    const Span first = SpanOf(boxes[order.front()].box, horizontal);
    const Span last = SpanOf(boxes[order.back()].box, horizontal);
    int between = 0;
    for (int k = 1; k + 1 < order.size(); ++k) {
        between += SpanOf(boxes[order[k]].box, horizontal).extent;
    }
    const int gaps = static_cast<int>(order.size()) - 1;
    const int room = last.low - (first.low + first.extent) - between;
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
        const int extent = SpanOf(boxes[index].box, horizontal).extent;
        (horizontal ? corners[index].rx() : corners[index].ry()) =
            KeepOnPage(position, extent, pageExtent);
        position += extent;
    }
}

} // namespace

QList<QPoint> Arrange(const QList<ArrangeBox>& boxes, Arrangement arrangement) {
    QList<QPoint> corners;
    corners.reserve(boxes.size());
    for (const ArrangeBox& box : boxes) {
        corners.append(box.box.topLeft());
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
    QList<ArrangeBox> boxes;
    for (const QString& name : names) {
        if (const Element* element = page.Find(name)) {
            const FixedAxes fixed = FixedAxesOf(*element);
            found.append(name);
            boxes.append({QRect(element->left, element->top, element->width, element->height),
                          fixed.left != kFreePosition, fixed.top != kFreePosition});
        }
    }
    const QList<QPoint> corners = Arrange(boxes, arrangement);
    bool moved = false;
    for (int i = 0; i < found.size(); ++i) {
        if (corners[i] != boxes[i].box.topLeft()) {
            moved = page.MoveTo(found[i], corners[i].x(), corners[i].y()) || moved;
        }
    }
    return moved;
}

} // namespace zel
