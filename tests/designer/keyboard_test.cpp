// The whole window from the keyboard alone: Tab walks every control there and back, the canvas
// takes part in the walk, and every key the keys window lists reaches its command.
#include "designer/command_registry.h"
#include "designer/keys_window.h"
#include "designer/page_canvas.h"
#include "designer/palette_pane.h"
#include "editing/command_table.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace zel::test {
namespace {

class KeyboardTest : public WindowTest {
protected:
    QWidget* Focus() { return QApplication::focusWidget(); }

    // Presses Tab (or Shift+Tab) where the keyboard is until it comes back to where it started;
    // the controls in the order the keyboard reached them, the start last.
    QList<QWidget*> Walk(bool backwards) {
        QWidget* start = Focus();
        QList<QWidget*> reached;
        for (int i = 0; i < 200 && Focus(); ++i) {
            if (backwards)
                QTest::keyClick(Focus(), Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(Focus(), Qt::Key_Tab);
            reached.append(Focus());
            if (Focus() == start)
                break;
        }
        return reached;
    }

    static std::string Names(const QList<QWidget*>& widgets) {
        std::string names;
        for (const QWidget* widget : widgets)
            names += (widget ? widget->objectName().toStdString() + "(" +
                                   widget->metaObject()->className() + ")"
                             : std::string("null")) +
                     " ";
        return names;
    }

    // Every control of the window the keyboard should reach now: shown, on, and taking the focus
    // by Tab. An exclusive group's radio buttons are one stop, the one checked (or the first).
    QSet<QWidget*> Reachable() {
        QSet<QWidget*> controls;
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible() || !widget->isEnabled() ||
                !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
                continue;
            if (auto* radio = qobject_cast<QAbstractButton*>(widget);
                radio && radio->autoExclusive() && !radio->isChecked())
                continue;
            controls.insert(widget);
        }
        return controls;
    }
};

TEST_F(KeyboardTest, TabWalksTheWholeWindowAndShiftTabWalksBack) {
    const QString first = Place("img26", 10, 10);
    const QString second = Place("gra090", 100, 100);
    OpenActive();
    // The canvas has the keyboard from the first frame.
    ASSERT_EQ(Focus(), window->Canvas());
    window->Document().Select(QString());
    for (const char* tab : {"designerTab", "uploaderTab"}) {
        SCOPED_TRACE(tab);
        auto* tabs = Child<QTabWidget>("tabs");
        const QSet<QWidget*> reachable = Reachable();
        const QList<QWidget*> forwards = Walk(false);
        ASSERT_FALSE(forwards.isEmpty());
        const QList<QWidget*> backwards = Walk(true);
        // Each control once, the same way back; nothing missed.
        EXPECT_EQ(QSet<QWidget*>(forwards.begin(), forwards.end()), reachable) << Names(forwards);
        EXPECT_EQ(forwards.size(), reachable.size()) << Names(forwards);
        QList<QWidget*> returned(backwards.rbegin() + 1, backwards.rend());
        returned.append(backwards.last());
        EXPECT_EQ(Names(returned), Names(forwards));
        if (std::string(tab) == "designerTab") {
            // The canvas walked its elements on the way through.
            EXPECT_EQ(forwards.count(window->Canvas()), 1);
            EXPECT_EQ(SelectedName(), first) << "entered by Shift+Tab: the walk ends at the bottom";
            (void)second;
            tabs->setCurrentIndex(1);
            tabs->tabBar()->setFocus(Qt::OtherFocusReason);
        }
    }
}

TEST_F(KeyboardTest, TheCanvasWalksItsElementsOnTheWay) {
    const QString first = Place("img26", 10, 10);
    const QString second = Place("gra090", 100, 100);
    OpenActive();
    window->Document().Select(QString());
    QWidget* canvas = window->Canvas();
    QTest::keyClick(canvas, Qt::Key_Tab);
    EXPECT_EQ(SelectedName(), first);
    QTest::keyClick(canvas, Qt::Key_Tab);
    EXPECT_EQ(SelectedName(), second);
    EXPECT_EQ(Focus(), canvas);
    QTest::keyClick(canvas, Qt::Key_Tab);
    EXPECT_NE(Focus(), canvas);
}

// The keys of every line of the keys window, each pressed once where it works, reach their
// command's action.
TEST_F(KeyboardTest, EveryKeyOfTheKeysWindowRunsItsCommand) {
    const QString field = Place("img26", 10, 10);
    Place("img21", 100, 100);
    OpenActive();
    // What each kind of key needs to have the keyboard.
    auto* search = window->findChild<QLineEdit*>("paletteSearch");
    ASSERT_NE(search, nullptr);
    const auto placeFocus = [&](KeyScope scope) -> QWidget* {
        QWidget* target =
            scope == KeyScope::PaletteSearch ? static_cast<QWidget*>(search) : window->Canvas();
        Child<QTabWidget>("tabs")->setCurrentIndex(0);
        target->setFocus(Qt::OtherFocusReason);
        if (scope == KeyScope::PaletteSearch)
            search->setText("alt");
        return target;
    };
    // Menus and questions the keys open are closed again at once.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    closer.start(20);
    int pressed = 0;
    for (const CommandEntry& entry : kCommands) {
        if (!entry.group)
            continue;
        QAction* action = window->findChild<CommandRegistry*>()->Action(entry.command);
        ASSERT_FALSE(action->shortcuts().isEmpty()) << entry.name;
        window->Document().Select(field);
        QWidget* target = placeFocus(entry.scope);
        QSignalSpy triggered(action, &QAction::triggered);
        const QKeyCombination key = action->shortcuts().first()[0];
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
        EXPECT_EQ(triggered.count(), 1) << entry.name;
        ++pressed;
        // A window the key opened goes again.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != window.get() && top->isVisible() && !qobject_cast<QMenu*>(top))
                top->close();
    }
    EXPECT_GT(pressed, 30);
}

} // namespace
} // namespace zel::test
