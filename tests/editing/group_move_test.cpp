#include "editing/group_move.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(RubberBandTest, TakesEveryElementSharingAPixelInStackingOrder) {
    const QList<Element> elements = {
        {"AF01", 20, 10, 10, 20, 20, "64022"},   // pixels 10..29
        {"AF02", 21, 100, 100, 40, 30, "64022"}, // pixels 100..139, 100..129
        {"AT01", kFreeTextKind, 50, 50, 0, 0, "000020Hi"},
    };
    struct Case {
        const char* what;
        QPoint from;
        QPoint to;
        QStringList hits;
    };
    const Case cases[] = {
        {"drawn up and left, touching the last pixel", {35, 35}, {29, 29}, {"AF01"}},
        {"between the two, touching neither", {30, 30}, {99, 99}, {}},
        {"over both, bottom first", {120, 5}, {5, 120}, {"AF01", "AF02"}},
        {"a single pixel inside", {110, 110}, {110, 110}, {"AF02"}},
        {"an element without pixels is never touched", {45, 45}, {55, 55}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RubberBandHits(elements, RubberBandRect(c.from, c.to)), c.hits) << c.what;
    }
}

MovableBox Free(int left, int top, int width, int height) {
    return {QRect(left, top, width, height), false, false};
}

TEST(GroupMoveTest, GroupStopsAtThePageEdgesAndKeepsFixedAxes) {
    // Two fields: A at 10..29 across, B at 50..69 across and 60..79 down.
    const QList<MovableBox> two = {Free(10, 10, 20, 20), Free(50, 60, 20, 20)};
    // The wide compass keeps its left at 0 and is as wide as the page.
    const MovableBox compass{QRect(0, 100, 240, 25), true, false};
    const MovableBox variometer{QRect(0, 0, 48, 320), true, true};
    struct Case {
        const char* what;
        QList<MovableBox> members;
        QPoint travel;
        QPoint expected;
        PointerShape pointer;
    };
    const Case cases[] = {
        {"inside: the pointer's travel", two, {7, 13}, {7, 13}, PointerShape::SizeAll},
        {"left: A stops at 0", two, {-30, 5}, {-10, 5}, PointerShape::No},
        {"right: B stops at 240", two, {200, 5}, {170, 5}, PointerShape::No},
        {"bottom: B stops at 320", two, {3, 400}, {3, 240}, PointerShape::No},
        {"top: A stops at 0", two, {3, -11}, {3, -10}, PointerShape::No},
        {"the compass moves down only; the field alone limits the travel across",
         {compass, Free(10, 10, 20, 20)},
         {30, 5},
         {30, 5},
         PointerShape::SizeAll},
        {"a member fixed on both axes does not hold the others back",
         {variometer, Free(100, 10, 20, 20)},
         {-60, 7},
         {-60, 7},
         PointerShape::SizeAll},
        {"nobody free across: no travel across", {compass}, {30, 5}, {0, 5}, PointerShape::SizeAll},
    };
    for (const Case& c : cases) {
        GroupMoveRequest request;
        request.members = c.members;
        request.travel = c.travel;
        request.view.zoom = 8; // a reach of half a page pixel: nothing snaps here
        const GroupMoveResult result = GroupMoveStep(request);
        EXPECT_EQ(result.travel, c.expected) << c.what;
        EXPECT_EQ(result.pointer, c.pointer) << c.what;
    }
}

TEST(GroupMoveTest, SnapsTheGroupsBoundingBoxAsOne) {
    GroupMoveRequest request;
    // The group spans 10..59 across; neither member alone reaches the other element's edge.
    request.members = {Free(10, 10, 20, 20), Free(40, 10, 20, 20)};
    request.others = {QRect(100, 100, 40, 30)};
    request.travel = {37, 0}; // the group's right edge at 97, three pixels short of 100

    GroupMoveResult result = GroupMoveStep(request);
    EXPECT_EQ(result.travel, QPoint(40, 0));
    ASSERT_EQ(result.guides.size(), 1);
    EXPECT_EQ(result.guides[0].orientation, Qt::Vertical);
    EXPECT_EQ(result.guides[0].at, 100);

    request.suspended = true;
    result = GroupMoveStep(request);
    EXPECT_EQ(result.travel, QPoint(37, 0)) << "Ctrl: no snapping";
    EXPECT_TRUE(result.guides.isEmpty());

    // The grid catches the group's left edge.
    request.suspended = false;
    request.others.clear();
    request.view.gridShown = true;
    request.travel = {12, 0}; // the group's left at 22
    result = GroupMoveStep(request);
    EXPECT_EQ(result.travel, QPoint(10, 0));

    // Dragged past the left edge, the page edge holds the group and the pointer says so.
    request.view.gridShown = false;
    request.members = {Free(2, 50, 20, 20), Free(30, 50, 20, 20)};
    request.others = {QRect(0, 0, 1, 1)};
    request.travel = {-5, 0};
    result = GroupMoveStep(request);
    EXPECT_EQ(result.travel, QPoint(-2, 0));
    EXPECT_EQ(result.pointer, PointerShape::No);
}

} // namespace
} // namespace zel
