// The table of the designer's commands: each command once, each key where it works standing for
// its command alone.

#include "editing/command_table.h"
#include "editing/key_rules.h"
#include "editing/selection_edits.h"

#include <QCoreApplication>
#include <QSet>
#include <gtest/gtest.h>

namespace zel {
namespace {

// The table kCommands is walked row by row to show that its own columns agree and that the lookups
// lead back to it: EntryOf from a command to its row, CommandKeys from a row to its keys,
// CommandOfKey from a scope and a key to the command. Hand-written key samples then pin down
// results that such a round trip cannot judge. The last two tests hold single rows to rules kept
// elsewhere, the canvas's Delete key and the captions of undo steps.
TEST(CommandTable, EveryCommandHasOneRowAndListedCommandsHaveKeys) {
    QSet<int> commands;
    QSet<QByteArray> names;
    for (const CommandEntry& entry : kCommands) {
        SCOPED_TRACE(entry.name);
        EXPECT_NE(entry.command, Command::None);
        EXPECT_TRUE(!commands.contains(static_cast<int>(entry.command)));
        commands.insert(static_cast<int>(entry.command));
        EXPECT_TRUE(!names.contains(entry.name));
        names.insert(entry.name);
        // Addresses are compared, so EntryOf has to return the table's own row; a copy with equal
        // contents would fail.
        EXPECT_EQ(&EntryOf(entry.command), &entry);
        // A command the keys window lists has keys there, and one it does not list has none.
        EXPECT_EQ(entry.group != nullptr, !CommandKeys(entry).isEmpty());
        // Group, description and scope are set together or not at all, so a row that has keys also
        // has a scope to look them up in.
        EXPECT_EQ(entry.group != nullptr, entry.does != nullptr);
        EXPECT_EQ(entry.scope == KeyScope::None, entry.group == nullptr);
    }
    // With None at 0 and AbortUpload last in an enum without gaps, its value is the number of real
    // commands, and one missing row leaves the set one short. A command added after AbortUpload
    // has to take its place here.
    EXPECT_EQ(commands.size(), static_cast<int>(Command::AbortUpload));
}

TEST(CommandTable, EachKeyStandsForItsCommandWhereItWorks) {
    for (const CommandEntry& entry : kCommands) {
        for (const QKeySequence& key : CommandKeys(entry)) {
            SCOPED_TRACE(key.toString().toStdString());
            // If two rows of one scope shared a key, the lookup could return only one of them and
            // the other row would fail here. Only the first chord of a sequence is looked up.
            EXPECT_EQ(CommandOfKey(entry.scope, key[0]), entry.command) << entry.name;
            // The window's and the designer tab's keys are shortcuts: one of the canvas or the
            // search box would never reach them.
            if (entry.scope == KeyScope::Window || entry.scope == KeyScope::DesignerTab) {
                EXPECT_EQ(CommandOfKey(KeyScope::Canvas, key[0]), Command::None);
                EXPECT_EQ(CommandOfKey(KeyScope::PaletteSearch, key[0]), Command::None);
                const KeyScope other =
                    entry.scope == KeyScope::Window ? KeyScope::DesignerTab : KeyScope::Window;
                EXPECT_EQ(CommandOfKey(other, key[0]), Command::None);
            }
            // The log's keys are shortcuts inside the window's: one key in both would be
            // ambiguous there and run neither.
            if (entry.scope == KeyScope::Log) {
                EXPECT_EQ(CommandOfKey(KeyScope::Window, key[0]), Command::None);
            }
        }
    }
}

// The loop above accepts any key that leads back to its row, even a wrongly chosen one, so these
// pairs are spelled out. Keypad arrows and Enter count as the plain keys, and Ctrl+Left still
// nudges while Shift+Up nudges far. Escape leaves the search box but means nothing in scope None.
TEST(CommandTable, KeysOnTheCanvasAndInTheSearchBox) {
    const struct {
        KeyScope scope;
        QKeyCombination key;
        Command command;
    } cases[] = {
        {KeyScope::Canvas, Qt::AltModifier | Qt::Key_A, Command::AlignLeft},
        {KeyScope::Canvas, Qt::AltModifier | Qt::ShiftModifier | Qt::Key_V,
         Command::DistributeVertically},
        {KeyScope::Canvas, Qt::KeypadModifier | Qt::Key_Left, Command::Nudge},
        {KeyScope::Canvas, Qt::ControlModifier | Qt::Key_Left, Command::Nudge},
        {KeyScope::Canvas, Qt::ShiftModifier | Qt::Key_Up, Command::NudgeFar},
        {KeyScope::Canvas, Qt::ShiftModifier | Qt::Key_Delete, Command::Delete},
        {KeyScope::Canvas, Qt::ControlModifier | Qt::Key_Z, Command::None},
        {KeyScope::DesignerTab, Qt::ControlModifier | Qt::Key_Y, Command::Redo},
        {KeyScope::DesignerTab, Qt::ControlModifier | Qt::Key_Equal, Command::ZoomIn},
        {KeyScope::DesignerTab, Qt::ControlModifier | Qt::Key_A, Command::None},
        {KeyScope::PaletteSearch, Qt::KeypadModifier | Qt::Key_Enter, Command::PlaceMatch},
        {KeyScope::PaletteSearch, Qt::ShiftModifier | Qt::Key_Down, Command::None},
        {KeyScope::PaletteSearch, QKeyCombination(Qt::Key_Escape), Command::LeaveSearch},
        {KeyScope::None, QKeyCombination(Qt::Key_Escape), Command::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommandOfKey(c.scope, c.key), c.command)
            << QKeySequence(c.key).toString().toStdString();
    }
    // An empty optional compares unequal to a value, so a lost key fails here without being
    // dereferenced.
    EXPECT_EQ(ArrangementKeyOf(Qt::AltModifier | Qt::Key_H), Arrangement::AlignHorizontalCentres);
    EXPECT_FALSE(ArrangementKeyOf(Qt::ControlModifier | Qt::Key_H).has_value());
}

// Qt's standard Cut keys include Shift+Delete on some platforms, while the cases above give that
// key to Delete on the canvas. Comparing key() without its modifiers catches Delete in each
// combination.
TEST(CommandTable, TheCanvasDeleteKeyIsNoCut) {
    for (const QKeySequence& key : CommandKeys(EntryOf(Command::Cut)))
        EXPECT_NE(key[0].key(), Qt::Key_Delete) << key.toString().toStdString();
}

TEST(CommandTable, ArrangeEntriesAreNamedAsTheirUndoSteps) {
    for (const CommandEntry& entry : kCommands) {
        // Rows that are no arrangement give an empty optional and are passed over.
        if (const std::optional<Arrangement> arrangement = ArrangementOf(entry.command)) {
            EXPECT_EQ(QCoreApplication::translate("zel::Commands", entry.text).toStdString(),
                      ArrangementCaption(*arrangement).toStdString())
                << entry.name;
        }
    }
}

} // namespace
} // namespace zel
