// Editing in the window as a pilot does it: undo and redo from the keys and the element menu, a
// typed value that is never lost to a whole-page command, the keys after placing, and the
// keyboard on the panel's buttons.

#include "designer/palette_item_widget.h"
#include "designer/panel_button.h"
#include "editing/page_document.h"
#include "model/page_image.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <functional>

namespace zel::test {
namespace {

class EditingWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        OpenActive();
        canvas = window->Canvas();
    }

    // A free text label, selected, on a page that counts as saved.
    QString Label(int left, int top) {
        const QString name = LabelName(ThePage().NextFreeLabelNumber());
        ThePage().Add({name, kFreeTextKind, left, top, 40, 20, "000020Hi"});
        window->Document().Select(name);
        MarkSaved();
        return name;
    }
    QPoint Where(const QString& name) {
        return {ThePage().Find(name)->left, ThePage().Find(name)->top};
    }
    void Drag(QPoint from, QPoint to) {
        QTest::mouseMove(canvas, from);
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    }
    // Types into a number box without committing the value.
    static void TypeOnly(QSpinBox* box, int value) {
        QLineEdit* text = box->findChild<QLineEdit*>();
        box->setFocus();
        text->selectAll();
        QTest::keyClicks(text, QString::number(value));
    }

    PageCanvas* canvas = nullptr;
};

TEST_F(EditingWindowTest, UndoAndRedoKeysActWhereverTheFocusIsOnTheDesignerTab) {
    const QString label = Label(100, 100);
    Drag({105, 105}, {135, 125});
    ASSERT_EQ(Where(label), QPoint(130, 120));
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Where(label), QPoint(100, 100));
    EXPECT_FALSE(Unsaved());
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Where(label), QPoint(130, 120));
    EXPECT_TRUE(Unsaved());

    // In a number box the keys undo the page, not the box's text.
    auto* x = Child<QSpinBox>("xSpin");
    QLineEdit* text = x->findChild<QLineEdit*>();
    x->setFocus();
    QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Where(label), QPoint(100, 100));
    EXPECT_EQ(x->value(), 100);
    QTest::keyClick(text, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Where(label), QPoint(130, 120));
    EXPECT_EQ(x->value(), 130);
}

TEST_F(EditingWindowTest, ElementMenuUndoesAndRedoesTheNamedStep) {
    const QString label = Label(100, 100);
    Drag({105, 105}, {115, 105});
    const auto openMenu = [this] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(120, 110),
                                canvas->mapToGlobal(QPoint(120, 110)));
        QApplication::sendEvent(canvas, &event);
        return window->findChild<QMenu*>(QStringLiteral("elementMenu"));
    };
    QMenu* menu = openMenu();
    ASSERT_TRUE(menu && menu->isVisible());
    auto* undo = MenuEntry(menu, QStringLiteral("undoAction"));
    auto* redo = MenuEntry(menu, QStringLiteral("redoAction"));
    ASSERT_TRUE(undo && redo);
    EXPECT_EQ(undo->text(), "Undo Move");
    EXPECT_FALSE(redo->isEnabled());
    menu->hide();
    undo->trigger();
    EXPECT_EQ(Where(label), QPoint(100, 100));
    EXPECT_EQ(redo->text(), "Redo Move");
    redo->trigger();
    EXPECT_EQ(Where(label), QPoint(110, 100));
}

// A value typed into a position box and not yet committed is part of the page: every command on
// the whole page commits it first, so its question and its result account for it.
TEST_F(EditingWindowTest, TypedValueIsCommittedBeforeEveryWholePageCommand) {
    const QString pages = window->PagesFolder();
    struct Case {
        const char* command;
        std::function<void()> run;
        bool asks; // the unsaved question comes up (answered No)
    };
    const Case cases[] = {
        {"Open", [&] { QTest::mouseClick(Child<PanelButton>("openButton"), Qt::LeftButton); },
         true},
        {"Clear", [&] { QTest::mouseClick(Child<PanelButton>("clearButton"), Qt::LeftButton); },
         true},
        {"Close", [&] { window->close(); }, true},
        {"Save",
         [&] {
             dialogs->saveChoices = {{pages + "/typed.dat", 0}};
             QTest::mouseClick(Child<PanelButton>("saveButton"), Qt::LeftButton);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ThePage().Clear();
        const QString label = Label(10, 10);
        dialogs->shown.clear();
        TypeOnly(Child<QSpinBox>("ySpin"), 77);
        c.run();
        EXPECT_EQ(Where(label), QPoint(10, 77));
        EXPECT_EQ(dialogs->Texts("ask").size(), c.asks ? 1 : 0);
    }
    // The saved file holds the typed value.
    QFile saved(pages + "/typed.dat");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), EncodePage(ThePage()));
    EXPECT_FALSE(Unsaved());
}

TEST_F(EditingWindowTest, PlacingGivesTheKeysToTheCanvas) {
    QTest::mouseDClick(window->Palette()->Item("img26"), Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(SelectedName(), "AF01");
    EXPECT_TRUE(canvas->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(Where("AF01"), QPoint(1, 0));
    dialogs->answers = {true};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(ThePage().Find("AF01"), nullptr);
}

TEST_F(EditingWindowTest, PanelButtonsAreRealButtons) {
    for (const char* name : {"openButton", "saveButton", "clearButton", "setComButton",
                             "setPageButton", "startButton"}) {
        auto* button = Child<PanelButton>(name);
        EXPECT_EQ(button->focusPolicy(), Qt::StrongFocus) << name;
        EXPECT_EQ(button->accessibleName(), button->text()) << name;
    }
    auto* open = Child<PanelButton>("openButton");
    open->setFocus();
    QTest::keyClick(open, Qt::Key_Space);
    QTest::keyClick(open, Qt::Key_Return);
    // Return presses the button as a click would, briefly: the click comes when it is let go.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs->Texts("open").size() >= 2; }));
    EXPECT_EQ(dialogs->Texts("open").size(), 2);
}

} // namespace
} // namespace zel::test
