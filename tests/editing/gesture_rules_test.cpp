// The rules of canvas editing without a window: hit-testing, the resize corner, which axes move,
// the pointer shapes, the clamp at the end of a move and the limits at the end of a resize. When
// a gesture counts as an edit is the select/move tool's (select_move_tool_test.cpp).

#include "editing/gesture_rules.h"
#include "model/page.h"
#include "model/placement.h"

#include <QRect>
#include <gtest/gtest.h>

namespace zel::test {
namespace {

class GestureRulesTest : public ::testing::Test {
protected:
    // Places a palette item as a double-click does and puts it at (left, top), unclamped.
    QString Place(const char* item, int left, int top) {
        PlacementRequest request;
        request.paletteName = PaletteId::Parse(item);
        const PlacementResult result = CreateFromPalette(page, request, {});
        EXPECT_TRUE(result.Placed()) << item;
        page.MoveTo(result.name, left, top);
        return result.name;
    }
    QString Label(int left, int top, int width = 30, int height = 15) {
        const QString name = LabelName(page.NextFreeLabelNumber());
        page.Add({name, kFreeTextKind, left, top, width, height, "000020Hi"});
        return name;
    }
    const Element& Get(const QString& name) { return *page.Find(name); }
    QRect Box(const QString& name) {
        const Element& e = Get(name);
        return {e.left, e.top, e.width, e.height};
    }

    Page page;
};

TEST_F(GestureRulesTest, ElementAtFindsTheTopmostBoxOnThePageOnly) {
    const QString below = Label(10, 10, 50, 50);
    const QString above = Label(40, 40, 50, 50);
    EXPECT_EQ(ElementAt(page, {45, 45})->name, above);
    EXPECT_EQ(ElementAt(page, {39, 39})->name, below);
    EXPECT_EQ(ElementAt(page, {59, 59})->name, above);
    EXPECT_EQ(ElementAt(page, {90, 90}), nullptr); // right and bottom edges are outside the box
    EXPECT_EQ(ElementAt(page, {5, 5}), nullptr);
    page.SendToBack(above);
    EXPECT_EQ(ElementAt(page, {45, 45})->name, below);

    // A part that sticks out past the page cannot be hit.
    const QString map = Place("gra150", 200, 0);
    EXPECT_EQ(ElementAt(page, {239, 5})->name, map);
    EXPECT_EQ(ElementAt(page, {240, 5}), nullptr);
    EXPECT_EQ(ElementAt(page, {-1, 5}), nullptr);
}

TEST_F(GestureRulesTest, PressStartsResizeOnlyInTheCornerOfMapAndThermalAssistant) {
    const QString map = Place("gra150", 0, 0); // 168 x 168
    const QString tas = Place("gra600", 0, 0); // 84 x 84
    const QString alt = Place("gra010", 0, 0); // graphic altimeter, both axes fixed
    const QString data = Place("img26", 0, 0);
    const QString compass = Place("gra030", 0, 0);
    struct Case {
        QString name;
        QPoint own;
        Gesture expected;
    };
    const int dataW = Get(data).width, dataH = Get(data).height;
    const Case cases[] = {
        {map, {168 - 14, 168 - 14}, Gesture::Resizing},
        {map, {168 - 15, 168 - 14}, Gesture::Moving},
        {map, {168 - 14, 168 - 15}, Gesture::Moving},
        {map, {167, 167}, Gesture::Resizing},
        {map, {200, 200}, Gesture::Resizing}, // "and beyond": a held pointer past the box
        {map, {10, 10}, Gesture::Moving},
        {tas, {84 - 14, 84 - 14}, Gesture::Resizing},
        {tas, {84 - 15, 84 - 1}, Gesture::Moving},
        {data, {dataW - 1, dataH - 1}, Gesture::Moving},
        {alt, {71, 176}, Gesture::None},
        {compass, {5, 5}, Gesture::Moving},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GestureForPress(Get(c.name), c.own), c.expected)
            << c.name.toStdString() << " at " << c.own.x() << "," << c.own.y();
}

TEST_F(GestureRulesTest, MoveStepsFollowOnlyTheFreeAxes) {
    struct Case {
        const char* item;
        QPoint start;
        QPoint expectedAfter; // after a step of (+7, +9)
    };
    const Case cases[] = {
        {"img26", {50, 50}, {57, 59}},  // data field: free on both axes
        {"gra090", {50, 50}, {57, 59}}, // follow-me symbol: free on both axes
        {"gra030", {0, 50}, {0, 59}},   // wide compass: left fixed at 0
        {"gra031", {42, 50}, {42, 59}}, // narrow compass: left fixed at 42
        {"gra010", {48, 0}, {48, 0}},   // graphic altimeter: both fixed
    };
    for (const Case& c : cases) {
        page.Clear();
        const QString name = Place(c.item, c.start.x(), c.start.y());
        MoveStep(page, name, {7, 9});
        EXPECT_EQ(QPoint(Get(name).left, Get(name).top), c.expectedAfter) << c.item;
    }
    const QString label = Label(10, 10);
    MoveStep(page, label, {-30, 5});
    EXPECT_EQ(QPoint(Get(label).left, Get(label).top), QPoint(-20, 15));
}

TEST_F(GestureRulesTest, MovingPointerIsForbiddenAtAndPastEveryEdge) {
    const QString label = Label(0, 0, 40, 20);
    struct Case {
        QPoint at;
        PointerShape expected;
    };
    const Case cases[] = {
        {{1, 1}, PointerShape::SizeAll},    {{0, 50}, PointerShape::No},
        {{50, 0}, PointerShape::No},        {{-5, 50}, PointerShape::No},
        {{199, 50}, PointerShape::SizeAll}, {{200, 50}, PointerShape::No}, // right edge at 240
        {{50, 299}, PointerShape::SizeAll}, {{50, 300}, PointerShape::No}, // bottom at 320
        {{230, 310}, PointerShape::No},
    };
    for (const Case& c : cases) {
        page.MoveTo(label, c.at.x(), c.at.y());
        EXPECT_EQ(MovingPointer(Get(label)), c.expected) << c.at.x() << "," << c.at.y();
    }
    // The wide compass spans the page, so a drag never shows anything but the no-entry sign.
    const QString compass = Place("gra030", 0, 100);
    EXPECT_EQ(MoveStep(page, compass, {0, 5}), PointerShape::No);
}

TEST_F(GestureRulesTest, ReleaseAfterDraggingAcrossEachEdgeBringsTheElementBack) {
    const QString data = Place("img26", 100, 100);
    const int w = Get(data).width, h = Get(data).height;
    struct Case {
        const char* edge;
        QPoint delta;
        QPoint expected;
    };
    const Case cases[] = {
        {"left", {-150, 0}, {0, 100}},
        {"right", {+200, 0}, {240 - w, 100}},
        {"top", {0, -130}, {100, 0}},
        {"bottom", {0, +300}, {100, 320 - h}},
        {"top left corner", {-300, -300}, {0, 0}},
        {"inside", {5, 6}, {105, 106}},
    };
    for (const Case& c : cases) {
        page.MoveTo(data, 100, 100);
        EXPECT_EQ(MoveStep(page, data, c.delta),
                  QString(c.edge) == "inside" ? PointerShape::SizeAll : PointerShape::No)
            << c.edge;
        FinishMove(page, data);
        EXPECT_EQ(QPoint(Get(data).left, Get(data).top), c.expected) << c.edge;
    }
}

TEST_F(GestureRulesTest, ResizingTheMapIsLimitedOnRelease) {
    const QString map = Place("gra150", 0, 0);
    // Past the maximum width while dragging: the size follows, the pointer forbids.
    EXPECT_EQ(ResizeStep(page, map, {92, 0}), PointerShape::No);
    EXPECT_EQ(Box(map), QRect(0, 0, 260, 168));
    FinishResize(page, map);
    EXPECT_EQ(Box(map), QRect(0, 0, 240, 168));

    // Within the limits and the page: the four-headed arrow.
    EXPECT_EQ(ResizeStep(page, map, {-100, -20}), PointerShape::SizeAll);
    EXPECT_EQ(Box(map), QRect(0, 0, 140, 148));
    // Below the minimum: raised to it on release.
    EXPECT_EQ(ResizeStep(page, map, {-40, -40}), PointerShape::No);
    FinishResize(page, map);
    EXPECT_EQ(Box(map), QRect(0, 0, 120, 120));

    // At left 10 the page edge cuts the maximum: 240 - 10.
    page.MoveTo(map, 10, 0);
    ResizeStep(page, map, {200, 0});
    FinishResize(page, map);
    EXPECT_EQ(Box(map), QRect(10, 0, 230, 120));
    // Ending exactly at the right edge already forbids while dragging.
    EXPECT_EQ(ResizingPointer(Get(map)), PointerShape::No);
}

TEST_F(GestureRulesTest, ThermalAssistantStaysSquareWhileDraggingButNotAtThePageEdge) {
    const QString tas = Place("gra600", 150, 0);
    ResizeStep(page, tas, {10, -30});
    EXPECT_EQ(Box(tas), QRect(150, 0, 94, 94));
    ResizeStep(page, tas, {-4, 40});
    EXPECT_EQ(Box(tas), QRect(150, 0, 90, 90));
    // Its maximum is 128, but at left 150 only 90 fit; the height keeps the maximum.
    ResizeStep(page, tas, {100, 0});
    EXPECT_EQ(Box(tas), QRect(150, 0, 190, 190));
    FinishResize(page, tas);
    EXPECT_EQ(Box(tas), QRect(150, 0, 90, 128));
}

TEST_F(GestureRulesTest, PointerPositionTextShowsZeroBeyondThePage) {
    EXPECT_EQ(PointerPositionText(5, 240), "5");
    EXPECT_EQ(PointerPositionText(240, 240), "240");
    EXPECT_EQ(PointerPositionText(241, 240), "0");
    EXPECT_EQ(PointerPositionText(-3, 240), "-3");
    EXPECT_EQ(PointerPositionText(320, 320), "320");
    EXPECT_EQ(PointerPositionText(321, 320), "0");
}

TEST_F(GestureRulesTest, ArrowKeysNudgeWithinThePage) {
    EXPECT_EQ(NudgeStep(Qt::Key_Left, {}), QPoint(-1, 0));
    EXPECT_EQ(NudgeStep(Qt::Key_Right, Qt::ShiftModifier), QPoint(10, 0));
    EXPECT_EQ(NudgeStep(Qt::Key_Up, Qt::ShiftModifier), QPoint(0, -10));
    EXPECT_EQ(NudgeStep(Qt::Key_Down, {}), QPoint(0, 1));
    EXPECT_EQ(NudgeStep(Qt::Key_A, {}), QPoint(0, 0));

    const QString label = Label(5, 5, 40, 20);
    EXPECT_TRUE(NudgeElement(page, label, {-10, 0}));
    EXPECT_EQ(QPoint(Get(label).left, Get(label).top), QPoint(0, 5));
    // Already against the left edge: nothing to do.
    EXPECT_FALSE(NudgeElement(page, label, {-1, 0}));
    EXPECT_EQ(QPoint(Get(label).left, Get(label).top), QPoint(0, 5));
    page.MoveTo(label, 195, 295);
    EXPECT_TRUE(NudgeElement(page, label, {10, 10}));
    EXPECT_EQ(QPoint(Get(label).left, Get(label).top), QPoint(200, 300));

    const QString compass = Place("gra030", 0, 50);
    EXPECT_TRUE(NudgeElement(page, compass, {-1, 1}));
    EXPECT_EQ(QPoint(Get(compass).left, Get(compass).top), QPoint(0, 51));
    const QString altimeter = Place("gra010", 48, 0);
    EXPECT_FALSE(NudgeElement(page, altimeter, {0, 1}));
    EXPECT_EQ(QPoint(Get(altimeter).left, Get(altimeter).top), QPoint(48, 0));
}

} // namespace
} // namespace zel::test
