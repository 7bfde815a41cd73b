/*
 * Checks the rectangle and the guide lines that Snap returns for a box being moved or resized.
 * Helpers build the requests: Move fills in the box, a neighbouring element and the zoom, Resize
 * builds on Move, and the others change a copy of a request, so that calls can be nested. A table
 * of requests then goes through Snap one at a time, and both the rectangle and the guides, in
 * their order, must match exactly. Positions are in page pixels, while the reach is measured on
 * the screen and so shrinks as the zoom grows.
 */
#include "editing/snapping.h"

#include <gtest/gtest.h>
#include <ostream>

namespace zel {

// GoogleTest finds this through the namespace of SnapGuide, so it must stay in zel itself and
// outside the unnamed namespace. A failure then reads like "x=30 [0..320] grid" instead of raw
// bytes.
void PrintTo(const SnapGuide& guide, std::ostream* os) {
    // Indexed by the value of SnapSource, so the words must keep the order of its enumerators.
    static const char* const kSources[] = {"grid", "page", "element"};
    *os << (guide.orientation == Qt::Vertical ? "x=" : "y=") << guide.at << " [" << guide.from
        << ".." << guide.to << "] " << kSources[static_cast<int>(guide.source)];
}

namespace {

constexpr Qt::Orientation V = Qt::Vertical;   // guide at an x
constexpr Qt::Orientation H = Qt::Horizontal; // guide at a y
constexpr SnapSource kGrid = SnapSource::Grid;
constexpr SnapSource kPage = SnapSource::Page;
constexpr SnapSource kElement = SnapSource::Element;

// One element in the middle of the page that the moving box lines up with: lines at x 100, 120,
// 140 and y 100, 115, 130.
const QRect kOther(100, 100, 40, 30);

struct Case {
    const char* what;
    SnapRequest request;
    QRect expected;
    // The guide at an x comes before the one at a y. Page and grid guides run across the whole
    // page; an element's guide spans that element and the snapped box, as in 100 to 260 for a box
    // at y 250 to 260 beside kOther.
    QList<SnapGuide> guides;
};

// Leaves the gesture, the grid and the suspension at their defaults, which the helpers below
// change.
SnapRequest Move(QRect rect, int zoom = 1) {
    SnapRequest request;
    request.box.rect = rect;
    request.others = {kOther};
    request.view.zoom = zoom;
    return request;
}

// Takes the request by value, so the caller's stays as it was.
SnapRequest WithGrid(SnapRequest request, int spacing = 10) {
    request.view.gridShown = true;
    request.view.gridSpacing = spacing;
    return request;
}

SnapRequest Suspended(SnapRequest request) {
    request.suspended = true;
    return request;
}

// Only the right and bottom edges travel in a resize, so the expected rectangles keep their left
// and top and change in size alone.
SnapRequest Resize(QRect rect, bool square = false) {
    SnapRequest request = Move(rect);
    request.gesture = SnapGesture::Resize;
    request.square = square;
    return request;
}

TEST(SnappingTest, SnapsToTheNearestLineWithinFourScreenPixels) {
    // The box spans the page from 0 to 240, so its left, centre and right all lie on page lines.
    // With the left fixed none of them may give a guide; only the top moves, from 3 to 0.
    SnapRequest fixedLeft = Move(QRect(0, 3, 240, 25));
    fixedLeft.box.leftFixed = true;
    // The left edge at 143 is 3 from kOther's right edge at 140 and 2 from the added element's
    // left at 145, so it goes to 145.
    SnapRequest nearestOfTwo = Move(QRect(143, 250, 40, 10));
    nearestOfTwo.others.append(QRect(145, 0, 4, 4));
    // The target's centre line is at 50 + 21 / 2 = 60.5 and the box's centre at 62. The box can
    // move only by whole pixels: top 56 puts its centre at 61, half a pixel off, while the guide
    // stays at 60.5.
    SnapRequest oddTarget = Move(QRect(150, 57, 20, 10));
    oddTarget.others = {QRect(10, 50, 10, 21)};

    // The reach is 4 / zoom page pixels: 4 at 1x, 2 at 2x and half a pixel at 8x, where only a box
    // already on a line gets a guide. With a grid of 31, a left edge at 122 is 2 from both the
    // page centre at 120 and the grid line at 124, and the page wins. In the square resize the
    // right edge at 137 is 3 from 140 while the bottom is 7 from 130, so both sides become 90.
    const Case cases[] = {
        {"grid: left and top edge to the nearest grid lines",
         WithGrid(Move(QRect(33, 57, 20, 10))),
         QRect(30, 60, 20, 10),
         {{V, 30, 0, 320, kGrid}, {H, 60, 0, 240, kGrid}}},
        {"grid hidden: no grid snap", Move(QRect(33, 57, 20, 10)), QRect(33, 57, 20, 10), {}},
        {"grid spacing 25",
         WithGrid(Move(QRect(48, 277, 20, 10)), 25),
         QRect(50, 275, 20, 10),
         {{V, 50, 0, 320, kGrid}, {H, 275, 0, 240, kGrid}}},
        {"page left edge",
         Move(QRect(3, 200, 20, 10)),
         QRect(0, 200, 20, 10),
         {{V, 0, 0, 320, kPage}}},
        {"page right and bottom edges",
         Move(QRect(218, 307, 20, 10)),
         QRect(220, 310, 20, 10),
         {{V, 240, 0, 320, kPage}, {H, 320, 0, 240, kPage}}},
        {"left edge to another element's right edge",
         Move(QRect(143, 250, 20, 10)),
         QRect(140, 250, 20, 10),
         {{V, 140, 100, 260, kElement}}},
        {"top edge to another element's bottom edge",
         Move(QRect(10, 132, 20, 10)),
         QRect(10, 130, 20, 10),
         {{H, 130, 10, 140, kElement}}},
        {"centre to the page centre line",
         Move(QRect(108, 40, 20, 10)),
         QRect(110, 40, 20, 10),
         {{V, 120, 0, 320, kPage}}},
        {"odd width: centre half a pixel from the page centre, as close as it gets",
         Move(QRect(108, 40, 21, 10)),
         QRect(109, 40, 21, 10),
         {{V, 120, 0, 320, kPage}}},
        {"centre to another element's centre line",
         Move(QRect(10, 111, 20, 10)),
         QRect(10, 110, 20, 10),
         {{H, 115, 10, 140, kElement}}},
        {"an odd-sized element's centre line lies between two pixels",
         oddTarget,
         QRect(150, 56, 20, 10),
         {{H, 60.5, 10, 170, kElement}}},
        {"five pixels away at 1x: outside the reach",
         Move(QRect(5, 200, 20, 10)),
         QRect(5, 200, 20, 10),
         {}},
        {"four pixels away at 1x: within",
         Move(QRect(4, 200, 20, 10)),
         QRect(0, 200, 20, 10),
         {{V, 0, 0, 320, kPage}}},
        {"two pixels away at 2x: within",
         Move(QRect(2, 200, 20, 10), 2),
         QRect(0, 200, 20, 10),
         {{V, 0, 0, 320, kPage}}},
        {"three pixels away at 2x: outside",
         Move(QRect(3, 200, 20, 10), 2),
         QRect(3, 200, 20, 10),
         {}},
        {"one pixel away at 8x: outside",
         Move(QRect(1, 200, 20, 10), 8),
         QRect(1, 200, 20, 10),
         {}},
        {"on the line at 8x: the guide still shows",
         Move(QRect(0, 200, 20, 10), 8),
         QRect(0, 200, 20, 10),
         {{V, 0, 0, 320, kPage}}},
        {"Ctrl suspends every snap",
         Suspended(WithGrid(Move(QRect(3, 157, 20, 10)))),
         QRect(3, 157, 20, 10),
         {}},
        {"nearest of two lines wins",
         nearestOfTwo,
         QRect(145, 250, 40, 10),
         {{V, 145, 0, 260, kElement}}},
        {"a page line beats a grid line at the same distance",
         WithGrid(Move(QRect(122, 200, 30, 10)), 31),
         QRect(120, 200, 30, 10),
         {{V, 120, 0, 320, kPage}}},
        {"x and y each snap on their own",
         Move(QRect(3, 153, 20, 10)),
         QRect(0, 155, 20, 10),
         {{V, 0, 0, 320, kPage}, {H, 160, 0, 240, kPage}}},
        {"y snaps while x is out of reach",
         Move(QRect(60, 153, 20, 10)),
         QRect(60, 155, 20, 10),
         {{H, 160, 0, 240, kPage}}},
        {"a fixed left neither snaps nor shows a guide",
         fixedLeft,
         QRect(0, 0, 240, 25),
         {{H, 0, 0, 240, kPage}}},
        {"resize: right edge to the page edge, bottom out of reach",
         Resize(QRect(10, 10, 227, 168)),
         QRect(10, 10, 230, 168),
         {{V, 240, 0, 320, kPage}}},
        {"resize: only the travelling edges snap, to a centre line too",
         Resize(QRect(3, 40, 119, 120)),
         QRect(3, 40, 117, 120),
         {{V, 120, 0, 320, kPage}, {H, 160, 0, 240, kPage}}},
        {"resize: the grid catches the right edge",
         WithGrid(Resize(QRect(3, 200, 45, 40))),
         QRect(3, 200, 47, 40),
         {{V, 50, 0, 320, kGrid}, {H, 240, 0, 240, kGrid}}},
        {"square resize: the nearer side decides both",
         Resize(QRect(50, 50, 87, 87), true),
         QRect(50, 50, 90, 90),
         {{V, 140, 50, 140, kElement}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each request is complete in itself, so the cases can be reordered or extended without
        // affecting one another.
        const SnapResult result = Snap(c.request);
        EXPECT_EQ(result.rect, c.expected);
        EXPECT_EQ(result.guides, c.guides);
    }
}

TEST(SnappingTest, GuidesOfSeveralElementsOnOneLineJoin) {
    // Two elements share the left edge 40; the box lines up with both.
    SnapRequest request = Move(QRect(41, 200, 20, 10));
    // The elements cover y 20 to 30 and 280 to 290, with the box between them at 200 to 210. The
    // one guide expected runs from 20 to 290, not a separate one for each element.
    request.others = {QRect(40, 20, 6, 10), QRect(40, 280, 6, 10)};
    const SnapResult result = Snap(request);
    EXPECT_EQ(result.rect, QRect(40, 200, 20, 10));
    EXPECT_EQ(result.guides, (QList<SnapGuide>{{V, 40, 20, 290, kElement}}));
}

} // namespace
} // namespace zel
