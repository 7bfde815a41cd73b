/*
 * Checks how boxes are aligned and spread over the page by comparing the corners that come back
 * with ones worked out by hand. Three tests are tables of Case rows, and each row goes through
 * Arrange, which takes the boxes and an arrangement and returns the new top left corners in the
 * order of the boxes. The last test goes through ArrangeElements instead, which looks up elements
 * of a Page by name and moves them in place. The tests share only the constant kThree, so they can
 * run in any order.
 */
#include "editing/arrange.h"
#include "model/page.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zel {
namespace {

// One row of a table. The corner at index i of expected belongs to boxes[i], so a box that must
// stay is listed too, with its old corner.
struct Case {
    const char* what;
    QList<MovableBox> boxes;
    Arrangement arrangement;
    QList<QPoint> expected;
};

// The flags after the rectangle fix the left and the top, in that order.
MovableBox Free(int left, int top, int width, int height) {
    return {QRect(left, top, width, height), false, false};
}

// Held across only: such a box can still move up and down, as in the row where its top goes from
// 20 to 143.
MovableBox FixedLeft(int left, int top, int width, int height) {
    return {QRect(left, top, width, height), true, false};
}

// Never moved, yet its rectangle still widens the selection's box: a height of 320 from top 0 puts
// the bottom at 320, so a free box 44 high lands at 276.
MovableBox FixedBoth(int left, int top, int width, int height) {
    return {QRect(left, top, width, height), true, true};
}

// Three fields of different widths, picked in an order unrelated to their places.
const QList<MovableBox> kThree = {Free(50, 10, 69, 44), Free(20, 100, 89, 44),
                                  Free(35, 200, 46, 44)};

TEST(ArrangeTest, AlignsToTheSelectionsBoundingBox) {
    // An edge is left plus width, one more than QRect::right() gives: kThree reaches 50 + 69 =
    // 119, so the box 46 wide goes to 119 - 46 = 73. Centring halves the spare room and rounds
    // down: the same box has 99 - 46 = 53 to spare and starts at 20 + 26 = 46.
    const Case cases[] = {
        {"left edges to the leftmost",
         kThree,
         Arrangement::AlignLeft,
         {{20, 10}, {20, 100}, {20, 200}}},
        {"right edges to the rightmost (119)",
         kThree,
         Arrangement::AlignRight,
         {{50, 10}, {30, 100}, {73, 200}}},
        {"top edges", kThree, Arrangement::AlignTop, {{50, 10}, {20, 10}, {35, 10}}},
        {"bottom edges to 244",
         kThree,
         Arrangement::AlignBottom,
         {{50, 200}, {20, 200}, {35, 200}}},
        {"horizontal centres on the box's centre line (20..119), odd rounds left",
         kThree,
         Arrangement::AlignHorizontalCentres,
         {{35, 10}, {25, 100}, {46, 200}}},
        {"vertical centres",
         {Free(0, 10, 10, 10), Free(30, 50, 10, 31)},
         Arrangement::AlignVerticalCentres,
         {{0, 40}, {30, 30}}},
        {"fixed left stays but still counts in the box",
         {FixedLeft(0, 40, 240, 25), Free(60, 100, 69, 44)},
         Arrangement::AlignLeft,
         {{0, 40}, {0, 100}}},
        {"fixed left does take part on the free axis",
         {FixedLeft(0, 40, 240, 25), Free(60, 100, 69, 44)},
         Arrangement::AlignTop,
         {{0, 40}, {60, 40}}},
        {"fixed on both axes never moves",
         {FixedBoth(48, 0, 43, 320), Free(100, 30, 69, 44)},
         Arrangement::AlignBottom,
         {{48, 0}, {100, 276}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Arrange(c.boxes, c.arrangement), c.expected) << c.what;
    }
}

TEST(ArrangeTest, OrderOfPickingDoesNotChangeTheResult) {
    QList<MovableBox> reversed(kThree.rbegin(), kThree.rend());
    // The widths of kThree add up to 204 in a span of 99, so distributing across has less than no
    // room to share out. Only the independence from the order is asked for here, not the places
    // themselves.
    for (Arrangement a : {Arrangement::AlignLeft, Arrangement::AlignRight, Arrangement::AlignTop,
                          Arrangement::AlignBottom, Arrangement::AlignHorizontalCentres,
                          Arrangement::AlignVerticalCentres, Arrangement::DistributeHorizontally,
                          Arrangement::DistributeVertically}) {
        QList<QPoint> forward = Arrange(kThree, a);
        QList<QPoint> backward = Arrange(reversed, a);
        // The corners come back in the order of the boxes passed in, so the second list must be
        // turned round before the two can be compared index by index.
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(forward, backward) << static_cast<int>(a);
    }
}

TEST(ArrangeTest, OneElementLinesUpWithThePage) {
    const QList<MovableBox> one = {Free(33, 44, 69, 44)};
    // With a single box the page, 240 by 320, takes the place of the bounding box: right is 240 -
    // 69 = 171 and bottom 320 - 44 = 276.
    const Case cases[] = {
        {"left", one, Arrangement::AlignLeft, {{0, 44}}},
        {"right", one, Arrangement::AlignRight, {{171, 44}}},
        {"top", one, Arrangement::AlignTop, {{33, 0}}},
        {"bottom", one, Arrangement::AlignBottom, {{33, 276}}},
        {"centred across: (240 - 69) / 2 rounds left",
         one,
         Arrangement::AlignHorizontalCentres,
         {{85, 44}}},
        {"centred down", one, Arrangement::AlignVerticalCentres, {{33, 138}}},
        {"a fixed axis stays on the page too",
         {FixedLeft(0, 40, 240, 25)},
         Arrangement::AlignHorizontalCentres,
         {{0, 40}}},
        {"distribute needs three", one, Arrangement::DistributeHorizontally, {{33, 44}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Arrange(c.boxes, c.arrangement), c.expected) << c.what;
    }
}

TEST(ArrangeTest, DistributesGapsEquallyBetweenTheOutermost) {
    // The gap is the span less all the sizes, divided by the number of gaps, and left-over pixels
    // go one each to the first gaps. In the row ordered by place the span is 240 and the widths
    // 130, so 110 pixels over three gaps give 37, 37 and 36: the lefts become 0, 20 + 37 = 57, 67
    // + 37 = 104 and 200.
    const Case cases[] = {
        {"three down a column: the middle one centres in the room",
         {Free(10, 0, 69, 44), Free(12, 60, 69, 44), Free(8, 200, 69, 44)},
         Arrangement::DistributeVertically,
         {{10, 0}, {12, 100}, {8, 200}}},
        {"six dropped roughly: gaps of 10, the two left-over pixels to the first two gaps",
         {Free(0, 0, 50, 40), Free(0, 41, 50, 40), Free(0, 110, 50, 40), Free(0, 150, 50, 40),
          Free(0, 230, 50, 40), Free(0, 252, 50, 40)},
         Arrangement::DistributeVertically,
         {{0, 0}, {0, 51}, {0, 102}, {0, 152}, {0, 202}, {0, 252}}},
        {"ordered by place, not by picking; widths differ",
         {Free(200, 0, 40, 10), Free(0, 0, 20, 10), Free(50, 0, 60, 10), Free(30, 0, 10, 10)},
         Arrangement::DistributeHorizontally,
         {{200, 0}, {0, 0}, {104, 0}, {57, 0}}},
        {"two are left as they are",
         {Free(0, 0, 10, 10), Free(100, 0, 10, 10)},
         Arrangement::DistributeHorizontally,
         {{0, 0}, {100, 0}}},
        {"a fixed member takes no part: two free ones left, nothing moves",
         {Free(0, 0, 10, 10), FixedLeft(0, 50, 240, 25), Free(100, 0, 10, 10)},
         Arrangement::DistributeHorizontally,
         {{0, 0}, {0, 50}, {100, 0}}},
        {"a fixed-left member still spreads down",
         {Free(0, 0, 10, 10), FixedLeft(0, 20, 240, 25), Free(100, 300, 10, 10)},
         Arrangement::DistributeVertically,
         {{0, 0}, {0, 143}, {100, 300}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Arrange(c.boxes, c.arrangement), c.expected) << c.what;
    }
}

TEST(ArrangeTest, ArrangesElementsOfAPageKeepingFixedAxes) {
    Page page;
    // Two altimeters and the wide compass, whose left is fixed at 0.
    page.Add({"AF01", 26, 30, 10, 73, 45, "74022"});
    page.Add({"AF02", 27, 120, 90, 69, 44, "64022"});
    page.Add({"AF03", 3, 0, 200, 240, 25, "0"});
    // AF99 is not on the page; the others are still arranged and the call reports a change. The
    // compass reaches 240, so the altimeters go to 240 - 73 = 167 and 240 - 69 = 171.
    EXPECT_TRUE(ArrangeElements(page, {"AF01", "AF02", "AF03", "AF99"}, Arrangement::AlignRight));
    EXPECT_EQ(page.Find("AF01")->left, 167);
    EXPECT_EQ(page.Find("AF02")->left, 171);
    EXPECT_EQ(page.Find("AF03")->left, 0);
    EXPECT_TRUE(ArrangeElements(page, {"AF01", "AF02"}, Arrangement::AlignTop));
    // The result tells whether anything moved: the call before brought both tops to 10, so the
    // same call again finds nothing to do.
    EXPECT_FALSE(ArrangeElements(page, {"AF01", "AF02"}, Arrangement::AlignTop))
        << "aligned elements stay where they are";
}

} // namespace
} // namespace zel
