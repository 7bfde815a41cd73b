// The select/move tool driven in page pixels: a gesture is one undo step, a plain click is none and
// changes nothing, nudges of one element join into one step.

#include "editing/page_document.h"
#include "editing/select_move_tool.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace zel::test {
namespace {

class SelectMoveToolTest : public ::testing::Test {
protected:
    QString Place(const char* item, int left, int top) {
        PlacementRequest request;
        request.paletteName = PaletteId::Parse(item);
        request.path = PlacementPath::Drop;
        request.left = left;
        request.top = top;
        const PlacementResult result =
            CreateFromPalette(document.PageOutsideHistory(), request, {});
        EXPECT_TRUE(result.Placed()) << item;
        document.MarkSaved(DocumentFile());
        return result.name;
    }
    QPoint Where(const QString& name) {
        const Element* element = document.CurrentPage().Find(name);
        return {element->left, element->top};
    }
    void Click(QPoint at) {
        tool.Press(Qt::LeftButton, at);
        tool.Release(Qt::LeftButton, at);
    }

    PageDocument document;
    CanvasView view;
    SelectMoveTool tool{document, view};
};

TEST_F(SelectMoveToolTest, AWholeDragIsOneStep) {
    const QString field = Place("img26", 100, 100);
    tool.Press(Qt::LeftButton, {105, 105});
    for (int x = 106; x <= 300; x += 7)
        tool.Move({x, 110});
    EXPECT_EQ(tool.GesturePointer(), PointerShape::No);
    EXPECT_EQ(document.History().count(), 0) << "nothing is recorded while the button is held";
    tool.Release(Qt::LeftButton, {300, 110});
    const QPoint moved = Where(field);
    EXPECT_EQ(moved.x() + document.CurrentPage().Find(field)->width, 240);
    EXPECT_EQ(document.History().count(), 1);
    EXPECT_EQ(document.History().undoText(), "Move");
    EXPECT_TRUE(document.IsUnsaved());
    EXPECT_EQ(tool.GesturePointer(), PointerShape::Default);

    document.Undo();
    EXPECT_EQ(Where(field), QPoint(100, 100));
    EXPECT_FALSE(document.IsUnsaved());
    document.Redo();
    EXPECT_EQ(Where(field), moved);
}

TEST_F(SelectMoveToolTest, ResizeIsOneStepNamedResize) {
    const QString map = Place("gra150", 0, 0);
    tool.Press(Qt::LeftButton, {160, 160}); // in the corner of the 168 x 168 map
    tool.Move({170, 165});
    tool.Move({200, 180});
    tool.Release(Qt::LeftButton, {200, 180});
    EXPECT_EQ(document.CurrentPage().Find(map)->width, 208);
    EXPECT_EQ(document.History().count(), 1);
    EXPECT_EQ(document.History().undoText(), "Resize");
    document.Undo();
    EXPECT_EQ(document.CurrentPage().Find(map)->width, 168);
}

// A mark on a click that changes nothing would teach the pilot to answer Yes to losing work.
TEST_F(SelectMoveToolTest, PlainClickIsNoStepAndNoChange) {
    const QString altimeter = Place("gra010", 48, 0);
    Click({60, 10});
    EXPECT_EQ(document.Selected().Current(), altimeter);
    EXPECT_FALSE(document.IsUnsaved());

    const QString field = Place("img26", 100, 100);
    const QString map = Place("gra150", 0, 150);
    Click({105, 105});
    EXPECT_EQ(document.Selected().Current(), field);
    EXPECT_FALSE(document.IsUnsaved());
    // Nor a press in the map's resize corner, held and let go where it was; nor a drag that
    // comes back to where it began.
    // (Ctrl: no snapping, which could pull an edge by a pixel.)
    tool.Press(Qt::LeftButton, {160, 310});
    tool.Move({160, 310}, Qt::ControlModifier);
    EXPECT_FALSE(document.IsUnsaved()) << "nothing resized yet";
    tool.Move({150, 300}, Qt::ControlModifier);
    EXPECT_TRUE(document.IsUnsaved()) << "a resize shows while the button is held";
    tool.Move({160, 310}, Qt::ControlModifier);
    tool.Release(Qt::LeftButton, {160, 310});
    EXPECT_EQ(document.CurrentPage().Find(map)->width, 168);
    EXPECT_FALSE(document.IsUnsaved());
    tool.Press(Qt::LeftButton, {105, 105});
    tool.Move({150, 150}, Qt::ControlModifier);
    tool.Move({105, 105}, Qt::ControlModifier);
    tool.Release(Qt::LeftButton, {105, 105});
    // Several selected: a click on one of them selects it alone, and is no change either.
    document.SelectAll();
    Click({105, 105});
    EXPECT_EQ(document.Selected().Count(), 1);
    EXPECT_FALSE(document.IsUnsaved());
    EXPECT_EQ(document.History().count(), 0) << "a click is no step to undo";

    // Presses of other buttons and on free canvas select nothing.
    document.Select(altimeter);
    tool.Press(Qt::RightButton, {105, 105});
    tool.Release(Qt::RightButton, {105, 105});
    Click({200, 300});
    EXPECT_EQ(document.Selected().Current(), altimeter);
}

TEST_F(SelectMoveToolTest, NudgesOfOneElementJoinIntoOneStep) {
    const QString a = Place("img26", 100, 100);
    const QString b = Place("img20", 10, 200);
    document.Select(a);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(tool.NudgeKey(Qt::Key_Right, {}));
    EXPECT_TRUE(tool.NudgeKey(Qt::Key_Down, Qt::ShiftModifier));
    EXPECT_EQ(Where(a), QPoint(103, 110));
    EXPECT_EQ(document.History().count(), 1);
    EXPECT_TRUE(document.IsUnsaved());

    document.Select(b);
    tool.NudgeKey(Qt::Key_Up, {});
    EXPECT_EQ(document.History().count(), 2) << "another element is another step";
    document.Undo();
    document.Undo();
    EXPECT_EQ(Where(a), QPoint(100, 100));
    EXPECT_EQ(Where(b), QPoint(10, 200));
    EXPECT_FALSE(document.IsUnsaved());

    // Back where the run started: nothing is left to undo. Against the edge: no step at all.
    document.Select(a);
    tool.NudgeKey(Qt::Key_Left, {});
    tool.NudgeKey(Qt::Key_Right, {});
    EXPECT_FALSE(document.History().canUndo());
    EXPECT_FALSE(document.IsUnsaved());
    document.PageOutsideHistory().MoveTo(a, 0, 100);
    tool.NudgeKey(Qt::Key_Left, {});
    EXPECT_FALSE(document.History().canUndo());
    EXPECT_FALSE(tool.NudgeKey(Qt::Key_A, {}));
}

TEST_F(SelectMoveToolTest, PointerPositionIsInThePixelsOfWhatThePointerIsOn) {
    const QString field = Place("img26", 100, 100);
    QSignalSpy shown(&tool, &SelectMoveTool::PointerPositionChanged);
    tool.Move({105, 107});
    tool.Move({241, 10});
    tool.Leave();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], (QVariantList{"5", "7"}));
    EXPECT_EQ(shown[1], (QVariantList{"0", "10"}));
    EXPECT_EQ(shown[2], (QVariantList{"0", "0"}));
    // While the button is held on the field, positions stay the field's own, even off it.
    tool.Press(Qt::LeftButton, {105, 107});
    tool.Move({90, 95}, Qt::ControlModifier); // no snapping: the field lands where dragged
    EXPECT_EQ(shown.last(), (QVariantList{"-10", "-5"}));
    EXPECT_TRUE(tool.Busy());
    EXPECT_EQ(tool.ContextClick({90, 95}), SelectMoveTool::ContextMenu::None);
    tool.Release(Qt::LeftButton, {90, 95});
    EXPECT_FALSE(tool.Busy());
    EXPECT_EQ(Where(field), QPoint(85, 88));
}

TEST_F(SelectMoveToolTest, DragSnapsFromWhereItBeganShowsGuidesAndCtrlSuspends) {
    const QString anchor = Place("gra090", 150, 40); // its left edge is the line to meet
    const QString field = Place("img26", 20, 200);
    QSignalSpy guidesChanged(&tool, &SelectMoveTool::GuidesChanged);
    tool.Press(Qt::LeftButton, {25, 205});
    // Left edge 3 pixels short of x = 150: caught at 1x (reach 4), with a vertical guide.
    tool.Move({25 + 127, 205});
    EXPECT_EQ(Where(field).x(), 150);
    ASSERT_FALSE(tool.Guides().isEmpty());
    EXPECT_EQ(tool.Guides().first().orientation, Qt::Vertical);
    EXPECT_EQ(tool.Guides().first().at, 150);
    // Ctrl: where the pointer puts it, no guide; the snap lets go at once, with no drift.
    tool.Move({25 + 127, 205}, Qt::ControlModifier);
    EXPECT_EQ(Where(field).x(), 147);
    EXPECT_TRUE(tool.Guides().isEmpty());
    // At 4x the reach is one page pixel: 3 short is left alone.
    view.Set({4, false, 10});
    tool.Move({25 + 127, 205});
    EXPECT_EQ(Where(field).x(), 147);
    tool.Move({25 + 129, 205});
    EXPECT_EQ(Where(field).x(), 150);
    tool.Release(Qt::LeftButton, {25 + 129, 205});
    EXPECT_TRUE(tool.Guides().isEmpty());
    EXPECT_GE(guidesChanged.size(), 3);
    EXPECT_EQ(document.History().count(), 1);
    EXPECT_EQ(Where(anchor), QPoint(150, 40));
}

TEST_F(SelectMoveToolTest, ShiftArrowGoesOntoTheNextGridLineWhileTheGridShows) {
    const QString field = Place("img26", 20, 200);
    document.Select(field);
    tool.NudgeKey(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Where(field), QPoint(30, 200));
    tool.NudgeKey(Qt::Key_Right, {});
    EXPECT_EQ(Where(field), QPoint(31, 200));

    // Grid of 8: from anywhere, the left or top edge lands on the next line in the key's
    // direction; from a line, on the next one; never beyond the page.
    view.Set({1, true, 8});
    const struct {
        int key;
        QPoint to;
    } steps[] = {
        {Qt::Key_Right, {32, 200}}, {Qt::Key_Right, {40, 200}}, {Qt::Key_Left, {32, 200}},
        {Qt::Key_Down, {32, 208}},  {Qt::Key_Up, {32, 200}},    {Qt::Key_Up, {32, 192}},
    };
    for (const auto& step : steps) {
        tool.NudgeKey(step.key, Qt::ShiftModifier);
        EXPECT_EQ(Where(field), step.to) << step.key;
    }
    tool.NudgeKey(Qt::Key_Up, {});
    tool.NudgeKey(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Where(field), QPoint(24, 191));
    tool.NudgeKey(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(Where(field), QPoint(24, 184));
    for (int i = 0; i < 4; ++i)
        tool.NudgeKey(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Where(field), QPoint(0, 184));
}

TEST_F(SelectMoveToolTest, EscapeDuringADragPutsBackWhatItMovedAndIgnoresTheRest) {
    const QString map = Place("gra150", 0, 0);
    const QString a = Place("img26", 100, 200);
    const QString b = Place("img20", 10, 250);
    const auto boxes = [&] {
        QList<QRect> all;
        for (const Element& element : document.CurrentPage().Elements())
            all.append(element.Box());
        return all;
    };
    const QList<QRect> before = boxes();
    const struct {
        const char* what;
        QPoint press;
        QPoint to;
        bool group;
    } cases[] = {
        {"a move of one element", {105, 205}, {150, 330}, false},
        {"a move of the selected elements", {105, 205}, {150, 240}, true},
        {"a resize", {160, 160}, {200, 180}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        document.Select(QString());
        if (c.group) {
            for (QPoint at : {QPoint(105, 205), QPoint(15, 255)}) {
                tool.Press(Qt::LeftButton, at, Qt::ShiftModifier);
                tool.Release(Qt::LeftButton, at);
            }
            ASSERT_EQ(document.Selected().Count(), 2);
        }
        tool.Press(Qt::LeftButton, c.press);
        tool.Move(c.press + QPoint(3, 3));
        tool.Move(c.to);
        ASSERT_NE(boxes(), before);

        EXPECT_EQ(tool.Key({Qt::Key_Escape}).taken, true);
        EXPECT_EQ(boxes(), before);
        EXPECT_EQ(tool.GesturePointer(), PointerShape::Default);
        EXPECT_TRUE(tool.Guides().isEmpty());
        EXPECT_TRUE(tool.Busy()) << "the button is still held";
        // The rest of the drag and every other key do nothing.
        tool.Move(c.to + QPoint(5, 5));
        EXPECT_EQ(tool.Key({Qt::Key_Right}).taken, true);
        EXPECT_EQ(tool.Key({Qt::Key_Delete}).forWindow, CanvasKey::None);
        EXPECT_EQ(boxes(), before);
        tool.Release(Qt::LeftButton, c.to + QPoint(5, 5));

        EXPECT_FALSE(tool.Busy());
        EXPECT_EQ(boxes(), before);
        EXPECT_EQ(document.History().count(), 0);
        EXPECT_FALSE(document.IsUnsaved());
        EXPECT_EQ(document.Selected().Count(), c.group ? 2 : 1);
    }
    // The next drag is an ordinary one.
    tool.Press(Qt::LeftButton, {105, 205});
    tool.Move({110, 205});
    tool.Release(Qt::LeftButton, {110, 205});
    EXPECT_EQ(Where(a), QPoint(105, 200));
    EXPECT_EQ(document.History().count(), 1);
}

} // namespace
} // namespace zel::test
