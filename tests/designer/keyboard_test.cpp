// The window from the keyboard alone: Tab walks every control there and back with the canvas
// walking its elements on the way, the designer's keys work from the first frame, a text or
// number box keeps the keys it uses, and the menu keys open the menu of what has the keyboard: the
// selected element's, the page's or the log's.
#include "designer/palette_item_widget.h"
#include "designer/roll_out_group.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <functional>

namespace zel::test {
namespace {

class KeyboardTest : public WindowTest {
protected:
    static QWidget* Focus() { return QApplication::focusWidget(); }

    struct Walked {
        QList<QWidget*> stops;   // from the start, each control once as the keyboard reached it
        QStringList onTheCanvas; // the elements selected while the canvas had the keyboard
    };
    // Presses Tab (Shift+Tab) where the keyboard is until it is back where it started; a control
    // that keeps the keyboard for several presses (the canvas) is one stop.
    Walked Walk(bool backwards) {
        QWidget* const start = Focus();
        Walked walked{{start}, {}};
        bool left = false;
        for (int i = 0; i < 300 && Focus(); ++i) {
            if (backwards)
                QTest::keyClick(Focus(), Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(Focus(), Qt::Key_Tab);
            if (Focus() == window->Canvas())
                walked.onTheCanvas.append(SelectedName());
            if (walked.stops.last() != Focus())
                walked.stops.append(Focus());
            left = left || Focus() != start;
            if (left && Focus() == start)
                break;
        }
        return walked;
    }

    static std::string Names(const QList<QWidget*>& widgets) {
        std::string names;
        for (const QWidget* widget : widgets) {
            const QString name = !widget                           ? QStringLiteral("null")
                                 : !widget->objectName().isEmpty() ? widget->objectName()
                                 : !widget->accessibleName().isEmpty()
                                     ? widget->accessibleName()
                                     : QString::fromLatin1(widget->metaObject()->className());
            names += name.toStdString() + " ";
        }
        return names;
    }

    // Every control of the window the keyboard should reach now: shown, on, and taking the focus
    // by Tab.
    QSet<QWidget*> Reachable() {
        QSet<QWidget*> controls;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->isVisible() && widget->isEnabled() &&
                (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
                controls.insert(widget);
        }
        return controls;
    }

    // The walk there and back from where the keyboard is: every reachable control once, the way
    // back the reverse of the way there.
    Walked WalkThereAndBack() {
        const Walked there = Walk(false);
        const Walked back = Walk(true);
        const QSet<QWidget*> reachable = Reachable();
        // Both walks end where they began.
        EXPECT_EQ(there.stops.last(), there.stops.first()) << Names(there.stops);
        EXPECT_EQ(back.stops.last(), back.stops.first()) << Names(back.stops);
        const QList<QWidget*> round = there.stops.mid(0, there.stops.size() - 1);
        EXPECT_EQ(QSet<QWidget*>(round.begin(), round.end()), reachable) << Names(round);
        EXPECT_EQ(round.size(), reachable.size()) << Names(round);
        const QList<QWidget*> returned(back.stops.rbegin(), back.stops.rend() - 1);
        EXPECT_EQ(Names(returned), Names(round));
        Walked both = there;
        both.onTheCanvas += back.onTheCanvas;
        return both;
    }
};

TEST_F(KeyboardTest, TabWalksTheWholeWindowFromTheStartAndBack) {
    OpenActive();
    // Two of a kind, so that the property panel shows the same boxes all the way round.
    const QString first = Place("img26", 10, 10);
    const QString second = Place("img21", 100, 100);
    ASSERT_EQ(Focus(), window->Canvas()) << "the canvas has the keyboard from the first frame";
    RollOutGroup* group = window->Palette()->Group(3);
    group->SetExpanded(true);
    const Walked designer = WalkThereAndBack();
    // Entered by Tab the canvas walks up from the bottom element; by Shift+Tab down from the top.
    EXPECT_EQ(designer.onTheCanvas, QStringList({first, second, first, second}));
    // The search box, then each header followed by its open group's items in reading order.
    const QList<QWidget*>& stops = designer.stops;
    const qsizetype header = stops.indexOf(group->Header());
    ASSERT_GE(header, 1);
    EXPECT_EQ(stops.indexOf(window->Palette()->Group(0)->Header()) - 1,
              stops.indexOf(window->Palette()->SearchBox()));
    const QList<PaletteItemWidget*> items =
        group->Body()->findChildren<PaletteItemWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(items.isEmpty());
    for (qsizetype i = 0; i < items.size(); ++i)
        EXPECT_EQ(stops.value(header + 1 + i), items[i]) << i;
    EXPECT_EQ(stops.value(header + 1 + items.size()), window->Palette()->Group(4)->Header());

    // The other tab, chosen on the tab bar by the keyboard.
    QTabBar* tabs = Child<QTabWidget>("tabs")->tabBar();
    while (Focus() != tabs && Focus())
        QTest::keyClick(Focus(), Qt::Key_Tab);
    QTest::keyClick(tabs, Qt::Key_Right);
    ASSERT_EQ(tabs->currentIndex(), 1);
    WalkThereAndBack();
}

TEST_F(KeyboardTest, TheDesignersKeysWorkFromTheFirstFrameAndAnEmptyPageTakesThem) {
    OpenActive();
    ASSERT_EQ(Focus(), window->Canvas());
    QAction* grid = window->findChild<QAction*>(QStringLiteral("gridAction"));
    const bool shown = grid->isChecked();
    QTest::keyClick(Focus(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_NE(grid->isChecked(), shown);
    QTest::keyClick(Focus(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Child<QLabel>("zoomLabel")->text(), "Zoom: 2x");

    // Copied from one page, pasted on an empty one without a click.
    window->Document().Select(Place("img26", 10, 10));
    QTest::keyClick(Focus(), Qt::Key_C, Qt::ControlModifier);
    window->Document().StartNew();
    ASSERT_TRUE(ThePage().IsEmpty());
    QTest::keyClick(Focus(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ThePage().Elements().size(), 1);
    EXPECT_EQ(Focus(), window->Canvas());
}

// Keys a focused box uses for its own text stay with it; the page and its selection stay as
// they were.
TEST_F(KeyboardTest, ATextOrNumberBoxKeepsTheKeysItUses) {
    OpenActive();
    const QString field = Place("img26", 10, 10);
    window->Document().Select(field);
    auto* number = Child<QAbstractSpinBox>("xSpin");
    QLineEdit* search = window->Palette()->SearchBox();
    struct Case {
        QWidget* box;
        QKeyCombination key;
    };
    const Case cases[] = {
        {number, QKeyCombination(Qt::Key_Up)},     {number, QKeyCombination(Qt::Key_Left)},
        {number, Qt::ControlModifier | Qt::Key_A}, {number, QKeyCombination(Qt::Key_Delete)},
        {number, Qt::ControlModifier | Qt::Key_C}, {search, QKeyCombination(Qt::Key_Left)},
        {search, QKeyCombination(Qt::Key_Delete)}, {search, Qt::ControlModifier | Qt::Key_A},
        {search, Qt::ControlModifier | Qt::Key_V}, {search, QKeyCombination(Qt::Key_Tab)},
        {search, Qt::ControlModifier | Qt::Key_D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        QGuiApplication::clipboard()->setText(QStringLiteral("2"));
        c.box->setFocus();
        const QPoint before = Where(field);
        QTest::keyClick(c.box, c.key.key(), c.key.keyboardModifiers());
        EXPECT_EQ(ThePage().Elements().size(), 1);
        EXPECT_EQ(SelectedName(), field);
        // The number box's own step moves the element along its axis; no key nudges it.
        const bool step = c.box == number && c.key.key() == Qt::Key_Up;
        EXPECT_EQ(Where(field), before + (step ? QPoint(1, 0) : QPoint()));
    }
}

TEST_F(KeyboardTest, TheMenuKeysOpenTheSelectedElementsMenuBesideIt) {
    OpenActive();
    const QString bottom = Place("img26", 10, 10);
    Place("img21", 100, 100);
    PageCanvas* canvas = window->Canvas();
    canvas->setFocus();
    // Shift+F10 with nothing selected: the page's menu.
    QTest::keyClick(canvas, Qt::Key_F10, Qt::ShiftModifier);
    auto* pageMenu = canvas->findChild<QMenu*>(QStringLiteral("canvasMenu"));
    ASSERT_NE(pageMenu, nullptr);
    EXPECT_TRUE(pageMenu->isVisible());
    QTest::keyClick(pageMenu, Qt::Key_Escape);
    EXPECT_FALSE(pageMenu->isVisible());

    // The Menu key on the bottom element, wherever the pointer is; "Bring to front" chosen by
    // the arrows.
    window->Document().Select(bottom);
    QTest::keyClick(Focus(), Qt::Key_Menu);
    auto* menu = canvas->findChild<QMenu*>(QStringLiteral("elementMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    const QRect box = canvas->Mapping().ToWidget(ThePage().Find(bottom)->Box());
    EXPECT_TRUE(box.contains(canvas->mapFromGlobal(menu->pos())));
    QAction* front = MenuEntry(menu, QStringLiteral("bringToFrontAction"));
    ASSERT_NE(front, nullptr);
    for (int i = 0; i < menu->actions().size() && menu->activeAction() != front; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    ASSERT_EQ(menu->activeAction(), front);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(ThePage().Elements().last().name, bottom);
}

// Shift+F10 is a key of the canvas and of the log: each opens its own menu while it has the
// keyboard. The log's opens beside its cursor, or in what shows of the log when the cursor is
// scrolled out of sight, whichever way the keyboard asks for it.
TEST_F(KeyboardTest, TheMenuKeysOpenTheMenuOfThePartThatHasTheKeyboard) {
    OpenActive();
    for (int i = 0; i < 200; ++i)
        window->Log()->Append(QStringLiteral("Line %1").arg(i));
    auto* tabs = Child<QTabWidget>("tabs");
    auto* log = Child<QPlainTextEdit>("logText");
    // The menu the key opened, where it opened it (in the log's visible part's pixels), closed.
    const auto opened = [log](const std::function<void()>& press) {
        press();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const std::pair<QString, QPoint> seen{menu ? menu->objectName() : QString(),
                                              menu ? log->viewport()->mapFromGlobal(menu->pos())
                                                   : QPoint()};
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        return seen;
    };
    const auto shiftF10 = [] { QTest::keyClick(Focus(), Qt::Key_F10, Qt::ShiftModifier); };

    window->Canvas()->setFocus();
    EXPECT_EQ(opened(shiftF10).first, "canvasMenu");

    tabs->setCurrentIndex(1);
    log->setFocus();
    ASSERT_EQ(Focus(), log);
    log->moveCursor(QTextCursor::Start);
    const auto [name, at] = opened(shiftF10);
    EXPECT_EQ(name, "logMenu");
    EXPECT_TRUE(log->cursorRect().adjusted(-2, -2, 2, 2).contains(at)) << at.x() << "," << at.y();

    QScrollBar* bar = log->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_FALSE(log->viewport()->rect().contains(log->cursorRect().center()));
    const std::pair<const char*, std::function<void()>> away[] = {
        {"Shift+F10", shiftF10},
        {"Menu", [] { QTest::keyClick(Focus(), Qt::Key_Menu); }},
        // The platform's own keyboard menu event, at the cursor as Qt places it.
        {"menu event",
         [log] {
             const QPoint cursor = log->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
             QContextMenuEvent event(QContextMenuEvent::Keyboard, cursor, log->mapToGlobal(cursor));
             QApplication::sendEvent(log, &event);
         }},
    };
    for (const auto& [how, press] : away) {
        SCOPED_TRACE(how);
        const auto [awayName, awayAt] = opened(press);
        EXPECT_EQ(awayName, "logMenu");
        EXPECT_TRUE(log->viewport()->rect().contains(awayAt)) << awayAt.x() << "," << awayAt.y();
        EXPECT_EQ(bar->value(), bar->maximum());
    }

    tabs->setCurrentIndex(0);
    window->Canvas()->setFocus();
    EXPECT_EQ(opened(shiftF10).first, "canvasMenu");
}

} // namespace
} // namespace zel::test
