#include "editing/snapping.h"

#include "model/catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace zel {

namespace {

// Positions are kept doubled so that the centre line of an odd-sized box is a whole number.

// The parts of the moving box a line may catch.
enum Feature { kLowEdge = 1, kCentre = 2, kHighEdge = 4 };

struct Line {
    int doubled;
    SnapSource source;
    int other; // index into the other elements, -1 for the page and the grid
};

// One axis of the request: x with widths, or y with heights.
struct Axis {
    int low;    // left or top
    int extent; // width or height
    int pageExtent;
    int features;     // Feature bits that travel with the gesture
    int gridFeatures; // the ones the grid attracts
};

int FeatureDoubled(const Axis& axis, Feature feature) {
    switch (feature) {
    case kLowEdge:
        return 2 * axis.low;
    case kCentre:
        return 2 * axis.low + axis.extent;
    case kHighEdge:
        return 2 * (axis.low + axis.extent);
    }
    return 0;
}

constexpr Feature kFeatures[] = {kLowEdge, kCentre, kHighEdge};

int Priority(SnapSource source) {
    switch (source) {
    case SnapSource::Page:
        return 0;
    case SnapSource::Element:
        return 1;
    case SnapSource::Grid:
        return 2;
    }
    return 3;
}

// The page's and the other elements' lines along one axis.
QList<Line> ObjectLines(const QList<QRect>& others, Qt::Orientation orientation, int pageExtent) {
    QList<Line> lines{{0, SnapSource::Page, -1},
                      {pageExtent, SnapSource::Page, -1},
                      {2 * pageExtent, SnapSource::Page, -1}};
    const bool vertical = orientation == Qt::Vertical;
    for (int i = 0; i < others.size(); ++i) {
        const QRect& box = others[i];
        const int low = vertical ? box.left() : box.top();
        const int extent = vertical ? box.width() : box.height();
        lines.append({2 * low, SnapSource::Element, i});
        lines.append({2 * low + extent, SnapSource::Element, i});
        lines.append({2 * (low + extent), SnapSource::Element, i});
    }
    return lines;
}

// The grid lines on either side of a feature, within the page.
QList<Line> GridLinesAround(int featureDoubled, int spacing, int pageExtent) {
    QList<Line> lines;
    const int position = featureDoubled / 2;
    // Floor division, so that a box dragged past the top left still finds the line at 0.
    int below = position / spacing * spacing;
    if (position < 0 && position % spacing != 0) {
        below -= spacing;
    }
    for (int line : {below, below + spacing}) {
        if (line >= 0 && line <= pageExtent) {
            lines.append({2 * line, SnapSource::Grid, -1});
        }
    }
    return lines;
}

// Calls `visit(featureDoubled, line)` for every pair of a travelling feature and a line that may
// catch it.
template <typename Visit>
void ForEachPair(const Axis& axis, const QList<Line>& objectLines, bool gridShown, int spacing,
                 Visit visit) {
    for (Feature feature : kFeatures) {
        if (!(axis.features & feature)) {
            continue;
        }
        const int doubled = FeatureDoubled(axis, feature);
        for (const Line& line : objectLines) {
            visit(doubled, line);
        }
        if (gridShown && (axis.gridFeatures & feature)) {
            for (const Line& line : GridLinesAround(doubled, spacing, axis.pageExtent)) {
                visit(doubled, line);
            }
        }
    }
}

struct Catch {
    int offset;   // whole page pixels the travelling edges shift by
    int distance; // doubled distance before the shift, for ranking
    int priority;
};

// The nearest line within reach along one axis, as the shift it asks for.
std::optional<Catch> NearestCatch(const Axis& axis, const QList<Line>& objectLines,
                                  const SnapRequest& request, int spacing) {
    std::optional<Catch> best;
    const bool grid = request.view.gridShown;
    ForEachPair(axis, objectLines, grid, spacing, [&](int doubled, const Line& line) {
        const int difference = line.doubled - doubled;
        // Toward zero: a centre half a pixel off a line already stands as close as it can.
        const int offset = difference / 2;
        if (std::abs(offset) * request.view.zoom > kSnapReachScreenPixels) {
            return;
        }
        const Catch candidate{offset, std::abs(difference), Priority(line.source)};
        if (!best || candidate.distance < best->distance ||
            (candidate.distance == best->distance && candidate.priority < best->priority)) {
            best = candidate;
        }
    });
    return best;
}

void AddGuide(QList<SnapGuide>& guides, const SnapGuide& guide) {
    for (SnapGuide& existing : guides) {
        if (existing.orientation == guide.orientation && existing.at == guide.at) {
            existing.from = std::min(existing.from, guide.from);
            existing.to = std::max(existing.to, guide.to);
            if (Priority(guide.source) < Priority(existing.source)) {
                existing.source = guide.source;
            }
            return;
        }
    }
    guides.append(guide);
}

// Guides for every line the final box lines up with along one axis.
void CollectGuides(const Axis& axis, const QList<Line>& objectLines, const SnapRequest& request,
                   int spacing, const QRect& box, Qt::Orientation orientation,
                   QList<SnapGuide>& guides) {
    const bool vertical = orientation == Qt::Vertical;
    const int acrossPage = vertical ? kPageHeight : kPageWidth;
    const int boxFrom = vertical ? box.top() : box.left();
    const int boxTo = boxFrom + (vertical ? box.height() : box.width());
    const bool grid = request.view.gridShown;
    ForEachPair(axis, objectLines, grid, spacing, [&](int doubled, const Line& line) {
        if (std::abs(line.doubled - doubled) > 1) {
            return;
        }
        SnapGuide guide{orientation, line.doubled / 2.0, 0, acrossPage, line.source};
        if (line.other >= 0) {
            const QRect& other = request.others[line.other];
            const int otherFrom = vertical ? other.top() : other.left();
            const int otherTo = otherFrom + (vertical ? other.height() : other.width());
            guide.from = std::min(boxFrom, otherFrom);
            guide.to = std::max(boxTo, otherTo);
        }
        AddGuide(guides, guide);
    });
}

Axis AxisOf(const QRect& box, Qt::Orientation orientation, SnapGesture gesture) {
    const bool vertical = orientation == Qt::Vertical;
    Axis axis{};
    axis.low = vertical ? box.left() : box.top();
    axis.extent = vertical ? box.width() : box.height();
    axis.pageExtent = vertical ? kPageWidth : kPageHeight;
    if (gesture == SnapGesture::Move) {
        axis.features = kLowEdge | kCentre | kHighEdge;
        axis.gridFeatures = kLowEdge;
    } else {
        axis.features = kHighEdge;
        axis.gridFeatures = kHighEdge;
    }
    return axis;
}

} // namespace

SnapResult Snap(const SnapRequest& request) {
    const QRect& rect = request.box.rect;
    SnapResult result{rect, {}};
    if (request.suspended || request.view.zoom < 1) {
        return result;
    }
    const int spacing = std::clamp(request.view.gridSpacing, kMinGridSpacing, kMaxGridSpacing);
    const bool resize = request.gesture == SnapGesture::Resize;
    const bool xActive = resize || !request.box.leftFixed;
    const bool yActive = resize || !request.box.topFixed;

    const QList<Line> xLines = ObjectLines(request.others, Qt::Vertical, kPageWidth);
    const QList<Line> yLines = ObjectLines(request.others, Qt::Horizontal, kPageHeight);
    const Axis xAxis = AxisOf(rect, Qt::Vertical, request.gesture);
    const Axis yAxis = AxisOf(rect, Qt::Horizontal, request.gesture);
    std::optional<Catch> xCatch;
    std::optional<Catch> yCatch;
    if (xActive) {
        xCatch = NearestCatch(xAxis, xLines, request, spacing);
    }
    if (yActive) {
        yCatch = NearestCatch(yAxis, yLines, request, spacing);
    }

    QRect& box = result.rect;
    if (!resize) {
        box.translate(xCatch ? xCatch->offset : 0, yCatch ? yCatch->offset : 0);
    } else if (request.square) {
        // One side decides for both: the nearer catch.
        const bool byWidth = !yCatch || (xCatch && xCatch->distance <= yCatch->distance);
        const std::optional<Catch>& side = byWidth ? xCatch : yCatch;
        const int size = (byWidth ? rect.width() : rect.height()) + (side ? side->offset : 0);
        box.setSize(QSize(size, size));
    } else {
        box.setWidth(box.width() + (xCatch ? xCatch->offset : 0));
        box.setHeight(box.height() + (yCatch ? yCatch->offset : 0));
    }

    if (xActive) {
        CollectGuides(AxisOf(box, Qt::Vertical, request.gesture), xLines, request, spacing, box,
                      Qt::Vertical, result.guides);
    }
    if (yActive) {
        CollectGuides(AxisOf(box, Qt::Horizontal, request.gesture), yLines, request, spacing, box,
                      Qt::Horizontal, result.guides);
    }
    return result;
}

QList<QRect> SnapTargets(const QList<Element>& elements, const QString& moving) {
    QList<QRect> boxes;
    boxes.reserve(elements.size());
    for (const Element& element : elements) {
        if (element.name != moving) {
            boxes.append(element.Box());
        }
    }
    return boxes;
}

} // namespace zel
