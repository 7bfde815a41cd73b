/*
 * Works out which elements a rubber band hits and how far a dragged group travels for one pointer
 * step. GroupMoveStep drops the travel on an axis where no member is free, snaps the group as a
 * single box and then cuts the result to the page, so the page edge wins over a snap. Nothing is
 * kept between steps: each starts again from the boxes at the beginning of the drag and the whole
 * travel since the press.
 */
#include "editing/group_move.h"

#include "model/catalogue.h"

#include <algorithm>
#include <limits>

namespace zel {

QRect RubberBandRect(QPoint from, QPoint to) {
    // QRect counts both corner pixels: dragging from (10, 5) to (4, 9) gives left 4, top 5, width
    // 7 and height 5.
    return QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                 QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
}

QStringList RubberBandHits(const QList<Element>& elements, const QRect& band) {
    QStringList hits;
    for (const Element& element : elements) {
        if (element.Box().intersects(band)) {
            hits.append(element.name);
        }
    }
    return hits;
}

namespace {

QRect BoundingBox(const QList<MovableBox>& members, bool (*takes)(const MovableBox&)) {
    QRect box;
    for (const MovableBox& member : members) {
        if (takes(member)) {
            // A null box means no member has been taken yet. It is also what comes back when none
            // qualifies, which GroupBox relies on for its fallback.
            box = box.isNull() ? member.rect : box.united(member.rect);
        }
    }
    return box;
}

// The range of travel along one axis that keeps every member free on it on the page.
struct TravelRange {
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

TravelRange RangeOnPage(const QList<MovableBox>& members, bool horizontal) {
    TravelRange range;
    const int pageExtent = horizontal ? kPageWidth : kPageHeight;
    for (const MovableBox& member : members) {
        // A fixed member puts no limit on the others. If all are fixed, the range stays as wide as
        // int allows and cuts nothing.
        if (horizontal ? member.leftFixed : member.topFixed) {
            continue;
        }
        const int low = horizontal ? member.rect.left() : member.rect.top();
        const int extent = horizontal ? member.rect.width() : member.rect.height();
        // Each free member narrows the range: on an extent of 100, one at 20 that is 30 wide
        // allows -20 to 50.
        range.lowest = std::max(range.lowest, -low);
        range.highest = std::min(range.highest, pageExtent - extent - low);
    }
    // A member already off the page, or wider than it, may stay where it is but goes no further.
    range.highest = std::max(range.highest, std::min(0, range.lowest));
    // std::clamp needs lowest to be no greater than highest. A member 120 wide at 0 on an extent
    // of 100 first gives 0 and -20, and ends as 0 to 0.
    range.lowest = std::min(range.lowest, range.highest);
    return range;
}

} // namespace

QRect GroupBox(const QList<MovableBox>& members) {
    const QRect all = BoundingBox(members, [](const MovableBox&) { return true; });
    QRect across = BoundingBox(members, [](const MovableBox& m) { return !m.leftFixed; });
    QRect down = BoundingBox(members, [](const MovableBox& m) { return !m.topFixed; });
    if (across.isNull()) {
        across = all;
    }
    if (down.isNull()) {
        down = all;
    }
    return QRect(across.left(), down.top(), across.width(), down.height());
}

GroupMoveResult GroupMoveStep(const GroupMoveRequest& request) {
    GroupMoveResult result;
    if (request.members.isEmpty()) {
        result.pointer = PointerShape::Default;
        return result;
    }
    const bool anyFreeX = std::any_of(request.members.begin(), request.members.end(),
                                      [](const MovableBox& m) { return !m.leftFixed; });
    const bool anyFreeY = std::any_of(request.members.begin(), request.members.end(),
                                      [](const MovableBox& m) { return !m.topFixed; });
    const QRect box = GroupBox(request.members);
    QPoint travel(anyFreeX ? request.travel.x() : 0, anyFreeY ? request.travel.y() : 0);

    SnapRequest snap;
    snap.gesture = SnapGesture::Move;
    // The box goes in already moved by the pointer, with an axis marked as fixed when no member
    // can move on it.
    snap.box = {box.translated(travel), !anyFreeX, !anyFreeY};
    snap.others = request.others;
    snap.view = request.view;
    snap.suspended = request.suspended;
    const SnapResult snapped = Snap(snap);
    // Adds just the snap's correction: a travel of 47 whose box was snapped 3 further becomes 50.
    travel += snapped.rect.topLeft() - snap.box.rect.topLeft();

    const TravelRange xRange = RangeOnPage(request.members, true);
    const TravelRange yRange = RangeOnPage(request.members, false);
    const QPoint cut(std::clamp(travel.x(), xRange.lowest, xRange.highest),
                     std::clamp(travel.y(), yRange.lowest, yRange.highest));
    result.travel = cut;
    // A snap whose line the cut moved the group away from no longer holds.
    for (const SnapGuide& guide : snapped.guides) {
        // A vertical guide marks an x position, so it depends on the x travel alone; a cut in y
        // leaves it standing.
        const bool across = guide.orientation == Qt::Vertical;
        if (across ? cut.x() == travel.x() : cut.y() == travel.y()) {
            result.guides.append(guide);
        }
    }
    // Landing exactly on a limit counts even if nothing was cut: with a range of -20 to 50, a
    // travel of 50 shows the no-entry sign.
    const bool atEdge = (anyFreeX && (cut.x() == xRange.lowest || cut.x() == xRange.highest)) ||
                        (anyFreeY && (cut.y() == yRange.lowest || cut.y() == yRange.highest));
    result.pointer = atEdge ? PointerShape::No : PointerShape::SizeAll;
    return result;
}

} // namespace zel
