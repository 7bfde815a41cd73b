// The keys window lists the keys of the window's actions, and every key it lists runs its action
// where its keys work.

#include "designer/keys_window.h"
#include "editing/command_table.h"
#include "editing/selection_edits.h"
#include "window_fixture.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTreeWidget>
#include <iterator>
#include <map>
#include <memory>

namespace zel::test {
namespace {

class KeysWindowTest : public WindowTest {
protected:
    KeysWindow* ShowKeys() {
        QTest::keyClick(window->Canvas(), Qt::Key_F1);
        auto* keys = window->findChild<KeysWindow*>(QStringLiteral("keysWindow"));
        EXPECT_NE(keys, nullptr);
        return keys;
    }

    // The window's lines of commands: the action's name and the keys as listed.
    std::map<QString, QString> ListedKeys(const KeysWindow& keys) {
        std::map<QString, QString> listed;
        const QTreeWidget* list = keys.List();
        for (int group = 0; group < list->topLevelItemCount(); ++group) {
            for (int i = 0; i < list->topLevelItem(group)->childCount(); ++i) {
                const QTreeWidgetItem* line = list->topLevelItem(group)->child(i);
                const QString name = line->data(0, Qt::UserRole).toString();
                if (!name.isEmpty()) {
                    EXPECT_TRUE(listed.emplace(name, line->text(0)).second)
                        << "twice: " << name.toStdString();
                }
            }
        }
        return listed;
    }

    QAction* ActionNamed(const char* name) {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }

    // Two elements with the first selected, one step to undo (and, for redo, one to redo), the
    // page saved, and the keyboard where the command's keys work.
    QWidget* Prepare(const CommandEntry& entry) {
        PageDocument& document = window->Document();
        document.StartNew();
        const QString first = Place("img26", 10, 10);
        Place("img21", 120, 200);
        document.Select(first);
        // Duplicate and changing a text run on a free text label alone.
        if (entry.command == Command::Duplicate || entry.command == Command::EditLabel)
            document.Select(Place("txt000", 100, 100));
        NudgeSelected(document, QPoint(1, 0), QStringLiteral("Move"));
        if (entry.command == Command::Redo)
            document.Undo();
        MarkSaved();
        dialogs->answers.clear();
        if (!window->isActiveWindow()) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        }
        QWidget* target = window->Canvas();
        Child<QTabWidget>("tabs")->setCurrentIndex(entry.scope == KeyScope::Log ? 1 : 0);
        switch (entry.scope) {
        case KeyScope::DesignerTab:
            // Number boxes included.
            target = Child<QAbstractSpinBox>("xSpin");
            break;
        case KeyScope::PaletteSearch:
            target = window->Palette()->SearchBox();
            window->Palette()->SearchBox()->clear();
            target->setFocus();
            QTest::keyClicks(target, QStringLiteral("altimeter"));
            break;
        case KeyScope::Log:
            target = Child<QPlainTextEdit>("logText");
            break;
        default:
            break;
        }
        target->setFocus();
        EXPECT_TRUE(target->hasFocus()) << entry.name;
        return target;
    }
};

TEST_F(KeysWindowTest, ListsTheKeysOfTheWindowsActionsInThePlatformsNames) {
    OpenActive();
    KeysWindow* keys = ShowKeys();
    ASSERT_NE(keys, nullptr);
    std::map<QString, QString> listed = ListedKeys(*keys);
    for (const CommandEntry& entry : kCommands) {
        SCOPED_TRACE(entry.name);
        QAction* action = ActionNamed(entry.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcuts(), CommandKeys(entry));
        const auto line = listed.find(QString::fromLatin1(entry.name));
        if (!entry.group) {
            EXPECT_TRUE(action->shortcuts().isEmpty());
            EXPECT_EQ(line, listed.end());
            continue;
        }
        ASSERT_NE(line, listed.end());
        QStringList names;
        for (const QKeySequence& key : action->shortcuts())
            names.append(key.toString(QKeySequence::NativeText));
        EXPECT_FALSE(names.isEmpty());
        EXPECT_EQ(line->second, names.join(QStringLiteral(", ")));
        listed.erase(line);
    }
    EXPECT_TRUE(listed.empty()) << "a line of no action";
}

TEST_F(KeysWindowTest, EveryListedKeyRunsItsActionAndNoOther) {
    OpenActive();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const CommandEntry& entry : kCommands)
        spies.push_back(std::make_unique<QSignalSpy>(ActionNamed(entry.name), &QAction::triggered));
    for (size_t row = 0; row < std::size(kCommands); ++row) {
        const CommandEntry& entry = kCommands[row];
        for (const QKeySequence& key : ActionNamed(entry.name)->shortcuts()) {
            SCOPED_TRACE(key.toString().toStdString());
            QWidget* target = Prepare(entry);
            for (auto& spy : spies)
                spy->clear();
            QTest::keyClick(target, key[0].key(), key[0].keyboardModifiers());
            EXPECT_EQ(spies[row]->count(), 1) << entry.name;
            int others = 0;
            for (auto& spy : spies)
                others += static_cast<int>(spy->count());
            EXPECT_EQ(others, 1) << entry.name;
            if (auto* keys = window->findChild<KeysWindow*>(QStringLiteral("keysWindow")))
                keys->close();
            // The menu keys' menu closes again before the next key.
            while (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        }
    }
}

// A keyboard user reaches the list by Tab and scrolls it by the arrow and page keys; Escape still
// closes the window.
TEST_F(KeysWindowTest, TheListTakesTheKeyboardAndScrolls) {
    OpenActive();
    KeysWindow* keys = ShowKeys();
    ASSERT_NE(keys, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(keys));
    QTreeWidget* list = keys->List();
    EXPECT_EQ(list->accessibleName(), "Keys");
    // Short enough that the list scrolls.
    keys->resize(keys->width(), 200);
    QApplication::processEvents();
    list->clearFocus();
    QTest::keyClick(keys, Qt::Key_Tab);
    ASSERT_TRUE(list->hasFocus());

    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_EQ(bar->value(), 0);
    // Down moves line by line until the list scrolls; Page Down a page further, Page Up back.
    for (int i = 0; i < 100 && bar->value() == 0; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    const int byLines = bar->value();
    EXPECT_GT(byLines, 0);
    QTest::keyClick(list, Qt::Key_PageDown);
    const int byPage = bar->value();
    EXPECT_GT(byPage, byLines);
    QTest::keyClick(list, Qt::Key_PageUp);
    EXPECT_LT(bar->value(), byPage);
    for (int i = 0; i < 100 && bar->value() > 0; ++i)
        QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(bar->value(), 0);

    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(keys->isVisible());
}

// With nothing to undo the undo action is off; its key still never undoes a number box's own
// typing, as it never did while the key belonged to the page's history.
TEST_F(KeysWindowTest, UndoKeysLeaveANumberBoxAloneWithNothingToUndo) {
    OpenActive();
    window->Document().Select(Place("img26", 10, 10));
    ASSERT_FALSE(ActionNamed("undoAction")->isEnabled());
    auto* box = Child<QAbstractSpinBox>("xSpin");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_5);
    const QString typed = box->text();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), typed);
}

} // namespace
} // namespace zel::test
