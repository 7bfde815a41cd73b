// Canvas editing in the window, driven by real mouse and key events on the canvas: selecting,
// moving and resizing with the pointer shapes, the pointer position display, the context menu and
// the editing keys.

#include "designer/page_canvas.h"
#include "model/placement.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QWindow>

namespace zel::test {
namespace {

class CanvasWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Open();
        canvas = Child<PageCanvas>("pageCanvas");
        pointerX = Child<QLabel>("pointerXLabel");
        pointerY = Child<QLabel>("pointerYLabel");
    }

    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseMove(canvas, at);
        QTest::mousePress(canvas, button, {}, at);
    }
    void MoveTo(QPoint at) { QTest::mouseMove(canvas, at); }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(canvas, button, {}, at);
    }
    void Drag(QPoint from, QPoint to) {
        Press(from);
        MoveTo(to);
        Release(to);
    }

    // The application-wide pointer shape, Qt::ArrowCursor when none is set.
    static Qt::CursorShape AppPointer() {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->shape() : Qt::ArrowCursor;
    }

    const Element& Get(const QString& name) { return *ThePage().Find(name); }
    QSize Size(const QString& name) { return {Get(name).width, Get(name).height}; }

    void ContextClick(QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at));
        QApplication::sendEvent(canvas, &event);
    }
    // Chooses an entry of the element context menu, which must be open.
    void Choose(const char* item) {
        QMenu* menu = window->findChild<QMenu*>(QStringLiteral("elementMenu"));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->isVisible());
        QAction* action = MenuEntry(menu, QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        menu->hide();
        action->trigger();
    }

    PageCanvas* canvas = nullptr;
    QLabel* pointerX = nullptr;
    QLabel* pointerY = nullptr;
};

TEST_F(CanvasWindowTest, LeftPressOnAnElementSelectsItOtherPressesDoNot) {
    const QString a = Label(10, 10);
    const QString b = Label(100, 100);
    Press({15, 15});
    Release({15, 15});
    EXPECT_EQ(SelectedName(), a);
    EXPECT_EQ(Child<QLabel>("elementNameLabel")->text(), a);

    Press({200, 300}); // free canvas
    Release({200, 300});
    EXPECT_EQ(SelectedName(), a);
    Press({105, 105}, Qt::RightButton);
    Release({105, 105}, Qt::RightButton);
    EXPECT_EQ(SelectedName(), a);
    EXPECT_EQ(Where(b), QPoint(100, 100));
}

TEST_F(CanvasWindowTest, PlainClickLeavesThePageSaved) {
    const QString altimeter = Place("gra010", 48, 0);
    Press({60, 10});
    Release({60, 10});
    EXPECT_EQ(SelectedName(), altimeter);
    EXPECT_FALSE(Unsaved());

    const QString label = Label(150, 250);
    Press({155, 255});
    Release({155, 255});
    EXPECT_EQ(SelectedName(), label);
    EXPECT_EQ(Where(label), QPoint(150, 250));
    EXPECT_FALSE(Unsaved());
}

TEST_F(CanvasWindowTest, DraggingADataFieldPastTheLeftEdgeForbidsThenClampsOnRelease) {
    const QString field = Place("img26", 20, 100);
    auto* xBox = Child<QSpinBox>("xSpin");
    Press({25, 105});
    MoveTo({35, 110});
    EXPECT_EQ(Where(field), QPoint(30, 105));
    EXPECT_EQ(AppPointer(), Qt::SizeAllCursor);
    EXPECT_EQ(xBox->value(), 30);
    MoveTo({5, 110}); // touching the left edge already forbids
    EXPECT_EQ(AppPointer(), Qt::ForbiddenCursor);
    MoveTo({-10, 110});
    EXPECT_EQ(Where(field), QPoint(-15, 105));
    EXPECT_EQ(AppPointer(), Qt::ForbiddenCursor);
    EXPECT_FALSE(Unsaved()) << "the steps do not mark the page";
    Release({-10, 110});
    EXPECT_EQ(Where(field), QPoint(0, 105));
    EXPECT_EQ(xBox->value(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Unsaved());
}

TEST_F(CanvasWindowTest, DraggingPastTheBottomRightClampsBothAxes) {
    const QString field = Place("img26", 100, 200);
    const QSize size = Size(field);
    Drag({105, 205}, {300, 400});
    EXPECT_EQ(Where(field), QPoint(240 - size.width(), 320 - size.height()));
    EXPECT_EQ(Child<QSpinBox>("ySpin")->value(), 320 - size.height());
}

TEST_F(CanvasWindowTest, WideCompassMovesOnlyVerticallyAndAlwaysForbids) {
    const QString compass = Place("gra030", 0, 100);
    Press({120, 110});
    MoveTo({150, 130});
    EXPECT_EQ(Where(compass), QPoint(0, 120));
    EXPECT_EQ(AppPointer(), Qt::ForbiddenCursor);
    Release({150, 130});
    EXPECT_EQ(Where(compass), QPoint(0, 120));
}

TEST_F(CanvasWindowTest, FieldFixedOnBothAxesIsSelectedButNeverMoves) {
    const QString altimeter = Place("gra010", 48, 0);
    pointerX->setText("7");
    Press({60, 10});
    MoveTo({120, 90});
    Release({120, 90});
    EXPECT_EQ(Where(altimeter), QPoint(48, 0));
    EXPECT_EQ(SelectedName(), altimeter);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // It takes no pointer moves, so the display is not updated over it.
    MoveTo({70, 20});
    EXPECT_EQ(pointerX->text(), "7");
}

TEST_F(CanvasWindowTest, GraphicFieldPressedWithoutAMoveBeforeDoesNotJump) {
    const QString follow = Place("gra090", 30, 100);
    MoveTo({10, 300}); // the last pointer position lies far away
    QTest::mousePress(canvas, Qt::LeftButton, {}, {35, 105});
    MoveTo({40, 105});
    EXPECT_EQ(Where(follow), QPoint(35, 100));
    Release({40, 105});
}

TEST_F(CanvasWindowTest, CornerPressResizesTheMapAtWidthMinus14AndMovesAtMinus15) {
    const QString map = Place("gra150", 10, 10); // 168 x 168
    Press({10 + 168 - 14, 10 + 168 - 14});
    EXPECT_EQ(AppPointer(), Qt::SizeAllCursor);
    MoveTo({10 + 168 - 4, 10 + 168 - 4});
    EXPECT_EQ(Size(map), QSize(178, 178));
    EXPECT_EQ(Where(map), QPoint(10, 10));
    Release({10 + 168 - 4, 10 + 168 - 4});

    Press({10 + 178 - 15, 10 + 178 - 14});
    MoveTo({10 + 178 - 5, 10 + 178 - 4});
    EXPECT_EQ(Size(map), QSize(178, 178));
    EXPECT_EQ(Where(map), QPoint(20, 20));
    Release({10 + 178 - 5, 10 + 178 - 4});
}

TEST_F(CanvasWindowTest, ResizingTheMapPastItsMaximumForbidsAndEndsAtThePageEdge) {
    const QString map = Place("gra150", 0, 0);
    Press({160, 160});
    MoveTo({252, 160}); // 168 + 92 = 260 wide
    EXPECT_EQ(Size(map), QSize(260, 168));
    EXPECT_EQ(AppPointer(), Qt::ForbiddenCursor);
    EXPECT_EQ(Child<QSpinBox>("widthSpin")->value(), 240) << "the box keeps to its range";
    EXPECT_TRUE(Unsaved());
    Release({252, 160});
    EXPECT_EQ(Size(map), QSize(240, 168));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // From left 30 the same drag ends at the page edge: 240 - 30.
    ThePage().MoveTo(map, 30, 0);
    ThePage().Resize(map, 168, 168);
    Press({190, 160});
    MoveTo({290, 160});
    Release({290, 160});
    EXPECT_EQ(Size(map), QSize(210, 168));
}

TEST_F(CanvasWindowTest, ThermalAssistantKeepsSquareWhileDraggingItsCorner) {
    // Away from the page's centre lines, so no snap takes a part.
    const QString tas = Place("gra600", 10, 10); // 84 x 84
    Press({10 + 80, 10 + 80});
    MoveTo({10 + 100, 10 + 90});
    EXPECT_EQ(Size(tas), QSize(104, 104));
    MoveTo({10 + 90, 10 + 130});
    EXPECT_EQ(Size(tas), QSize(94, 94));
    EXPECT_EQ(Child<QSpinBox>("heightSpin")->value(), 94);
    MoveTo({10 + 150, 10 + 60}); // 154: past its maximum of 128
    EXPECT_EQ(AppPointer(), Qt::ForbiddenCursor);
    Release({10 + 150, 10 + 60});
    EXPECT_EQ(Size(tas), QSize(128, 128));
}

TEST_F(CanvasWindowTest, ResizeCornerShowsOverTheSelectedMapOnly) {
    const QString map = Place("gra150", 0, 0);
    window->Document().Select(QString());
    MoveTo({160, 160});
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor) << "not selected";
    window->Document().Select(map);
    MoveTo({161, 161});
    EXPECT_EQ(canvas->cursor().shape(), Qt::SizeAllCursor);
    MoveTo({150, 160});
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
    MoveTo({200, 200}); // free canvas beyond the map
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(CanvasWindowTest, PointerPositionShowsCanvasOrElementPixels) {
    const QString label = Label(100, 100);
    MoveTo({50, 60});
    EXPECT_EQ(pointerX->text(), "50");
    EXPECT_EQ(pointerY->text(), "60");
    MoveTo({241, 321});
    EXPECT_EQ(pointerX->text(), "0");
    EXPECT_EQ(pointerY->text(), "0");
    MoveTo({105, 107}); // over the label: its own pixels
    EXPECT_EQ(pointerX->text(), "5");
    EXPECT_EQ(pointerY->text(), "7");
    // While the button is held the label keeps the pointer, even off it, so the display shows
    // its own pixels left of and above it.
    Press({105, 107});
    MoveTo({90, 95});
    EXPECT_EQ(pointerX->text(), "-10");
    EXPECT_EQ(pointerY->text(), "-5");
    EXPECT_EQ(Where(label), QPoint(85, 88));
    Release({90, 95});

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(canvas, &leave);
    EXPECT_EQ(pointerX->text(), "0");
    EXPECT_EQ(pointerY->text(), "0");
}

TEST_F(CanvasWindowTest, ContextClickSelectsTheElementUnderThePointerAndItsMenuActsOnIt) {
    const QString a = Label(10, 10);
    const QString b = Label(100, 100);
    window->Document().Select(a);
    MarkSaved();

    ContextClick({105, 105});
    EXPECT_EQ(SelectedName(), b) << "the menu acts on what is under the pointer";
    EXPECT_EQ(Child<QLabel>("elementNameLabel")->text(), b);
    dialogs->answers = {false};
    Choose("deleteAction");
    EXPECT_EQ(dialogs->Texts("ask"), QStringList{"Do you confirm this object deletion?"});
    EXPECT_NE(ThePage().Find(b), nullptr);
    EXPECT_FALSE(Unsaved()) << "a refused deletion changes nothing";

    ContextClick({105, 105});
    dialogs->answers = {true};
    Choose("deleteAction");
    EXPECT_EQ(ThePage().Find(b), nullptr);
    EXPECT_NE(ThePage().Find(a), nullptr);
    EXPECT_EQ(SelectedName(), "");
    EXPECT_EQ(Child<QLabel>("elementNameLabel")->text(), "");
    EXPECT_TRUE(Unsaved()) << "the page file no longer holds this page";
    // The name is free again.
    EXPECT_EQ(ThePage().NextFreeLabelNumber(), 2);
}

TEST_F(CanvasWindowTest, RestackingMovesTheElementUnderThePointerAndLeavesTheFlag) {
    const QString a = Label(10, 10);
    const QString b = Label(100, 100);
    const QString c = Label(150, 250);
    const auto order = [this] {
        QStringList names;
        for (const Element& element : ThePage().Elements())
            names << element.name;
        return names;
    };
    ContextClick({15, 15});
    Choose("bringToFrontAction");
    EXPECT_EQ(order(), QStringList({b, c, a}));
    ContextClick({155, 255});
    Choose("sendToBackAction");
    EXPECT_EQ(order(), QStringList({c, b, a}));
    EXPECT_FALSE(Unsaved());
}

// The element menu opens on the right press and takes the pointer, so the canvas never sees
// that button's release. The press that follows must start a gesture of its own: with the menu's
// press still taken as held, a drag of another element would stick to the field pressed before.
TEST_F(CanvasWindowTest, ContextMenuLeavesNoButtonHeld) {
    Place("gra010", 48, 0); // graphic altimeter: takes no moves and no releases
    const QString label = Label(150, 250);
    QWindow* handle = window->windowHandle();
    const QPoint onAltimeter = canvas->mapTo(window.get(), QPoint(60, 10));
    QTest::mouseMove(handle, onAltimeter);
    QTest::mousePress(handle, Qt::RightButton, {}, onAltimeter);
    QMenu* menu = window->findChild<QMenu*>(QStringLiteral("elementMenu"));
    ASSERT_TRUE(menu && menu->isVisible());
    QTest::mouseRelease(handle, Qt::RightButton, {}, onAltimeter);
    menu->hide();

    Drag({155, 255}, {165, 260});
    EXPECT_EQ(Where(label), QPoint(160, 255));
    MoveTo({200, 200}); // no button: the label stays where it was put
    EXPECT_EQ(Where(label), QPoint(160, 255));
    EXPECT_EQ(pointerX->text(), "200");
}

TEST_F(CanvasWindowTest, FreeCanvasOpensTheCanvasMenuNotTheElementMenu) {
    ContextClick({200, 300});
    QMenu* menu = window->findChild<QMenu*>(QStringLiteral("elementMenu"));
    EXPECT_TRUE(menu == nullptr || !menu->isVisible());
    QMenu* canvasMenu = window->findChild<QMenu*>(QStringLiteral("canvasMenu"));
    ASSERT_NE(canvasMenu, nullptr);
    EXPECT_TRUE(canvasMenu->isVisible());
    canvasMenu->hide();
}

TEST_F(CanvasWindowTest, KeysDeleteAndNudgeTheSelectedElement) {
    const QString label = Label(100, 100);
    Press({105, 105});
    Release({105, 105});
    MarkSaved();
    QTest::keyClick(canvas, Qt::Key_Right);
    QTest::keyClick(canvas, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Where(label), QPoint(101, 110));
    EXPECT_EQ(Child<QSpinBox>("ySpin")->value(), 110);
    EXPECT_TRUE(Unsaved());
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(canvas, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Where(label), QPoint(0, 110));

    dialogs->answers = {true};
    QTest::keyClick(canvas, Qt::Key_Delete);
    EXPECT_EQ(dialogs->Texts("ask"), QStringList{"Do you confirm this object deletion?"});
    EXPECT_EQ(ThePage().Find(label), nullptr);
    // With nothing selected the key asks nothing.
    QTest::keyClick(canvas, Qt::Key_Delete);
    EXPECT_EQ(dialogs->Texts("ask").size(), 1);
}

// Neither the delete question nor the menu may take the pointer from a held button: the release
// would never reach the canvas and the gesture's pointer shape would stay on the whole program.
TEST_F(CanvasWindowTest, KeysAndContextMenuWaitForTheGestureToEnd) {
    const QString label = Label(100, 100);
    Press({105, 105});
    MoveTo({110, 105});
    dialogs->answers = {true};
    QTest::keyClick(canvas, Qt::Key_Delete);
    QTest::keyClick(canvas, Qt::Key_Left);
    ContextClick({110, 105});
    ContextClick({200, 300});
    for (const char* name : {"elementMenu", "canvasMenu"}) {
        QMenu* menu = window->findChild<QMenu*>(QString::fromLatin1(name));
        EXPECT_TRUE(menu == nullptr || !menu->isVisible()) << name;
    }
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_EQ(Where(label), QPoint(105, 100));
    Release({110, 105});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A field that cannot move starts no gesture, but the button held on it waits all the same.
    const QString altimeter = Place("gra010", 48, 0);
    Press({60, 10});
    QTest::keyClick(canvas, Qt::Key_Delete);
    EXPECT_TRUE(dialogs->shown.isEmpty());
    Release({60, 10});
    EXPECT_NE(ThePage().Find(altimeter), nullptr);
}

} // namespace
} // namespace zel::test
