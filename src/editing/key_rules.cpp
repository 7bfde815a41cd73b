/*
 * Turns a pressed key into a command and, for the canvas, into the tool's own key or an
 * arrangement. CommandOfKey removes the keypad and group-switch modifiers, lets the fixed canvas
 * keys answer first and then searches the command table for the scope. The two canvas conversions
 * both go through it, so they follow the same precedence.
 */
#include "editing/key_rules.h"

#include "editing/gesture_rules.h"

#include <QKeySequence>

namespace zel {

namespace {

Command CanvasCommandOf(QKeyCombination key, Qt::KeyboardModifiers modifiers) {
    switch (key.key()) {
    case Qt::Key_Delete:
        return Command::Delete;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // None does not end the search here: CommandOfKey still looks the combination up in the
        // table.
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
            return Command::None;
        // Shift+Tab can arrive as Backtab or as Tab with Shift held, so both forms select
        // backwards.
        return key.key() == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier)
                   ? Command::SelectPrevious
                   : Command::SelectNext;
    case Qt::Key_Escape:
        return modifiers == Qt::NoModifier ? Command::SelectNone : Command::None;
    default:
        break;
    }
    // A null step means the key does not nudge with these modifiers.
    if (!NudgeStep(key.key(), modifiers).isNull())
        return modifiers.testFlag(Qt::ShiftModifier) ? Command::NudgeFar : Command::Nudge;
    return Command::None;
}

// The command of the scope that lists the key among its keys.
Command ListedCommandOf(KeyScope scope, QKeyCombination key) {
    const QKeySequence pressed(key);
    // The first matching entry in table order wins, so two entries of one scope sharing a key
    // depend on their order.
    for (const CommandEntry& entry : kCommands) {
        if (entry.scope != scope)
            continue;
        // A standard key can have several bindings on a platform, and any of them matches.
        if (entry.standard != QKeySequence::UnknownKey &&
            QKeySequence::keyBindings(entry.standard).contains(pressed))
            return entry.command;
        for (QKeyCombination own : entry.keys) {
            // An empty combination is no key, so it must not match a pressed key that is empty
            // too.
            if (own != QKeyCombination() && own == key)
                return entry.command;
        }
    }
    return Command::None;
}

} // namespace

Command CommandOfKey(KeyScope scope, QKeyCombination key) {
    // As QKeyEvent::matches: a key of the keypad counts as the same key of the main block.
    const Qt::KeyboardModifiers modifiers =
        key.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const QKeyCombination plain(modifiers, key.key());
    switch (scope) {
    case KeyScope::None:
        return Command::None;
    case KeyScope::Canvas:
        // Asked before the table, so that Shift+Delete deletes even where the platform also binds
        // it to Cut.
        if (const Command command = CanvasCommandOf(plain, modifiers); command != Command::None)
            return command;
        break;
    case KeyScope::PaletteSearch:
        if (modifiers != Qt::NoModifier)
            return Command::None;
        break;
    case KeyScope::Window:
    case KeyScope::DesignerTab:
    case KeyScope::Log:
        break;
    }
    return ListedCommandOf(scope, plain);
}

CanvasKey CanvasKeyOf(QKeyCombination key) {
    switch (CommandOfKey(KeyScope::Canvas, key)) {
    case Command::Delete:
        return CanvasKey::Delete;
    case Command::Nudge:
    case Command::NudgeFar:
        return CanvasKey::Nudge;
    case Command::SelectAll:
        return CanvasKey::SelectAll;
    case Command::SelectNone:
        return CanvasKey::SelectNone;
    case Command::SelectNext:
        return CanvasKey::SelectNext;
    case Command::SelectPrevious:
        return CanvasKey::SelectPrevious;
    case Command::Copy:
        return CanvasKey::Copy;
    case Command::Cut:
        return CanvasKey::Cut;
    case Command::Paste:
        return CanvasKey::Paste;
    case Command::Duplicate:
        return CanvasKey::Duplicate;
    case Command::EditLabel:
        return CanvasKey::EditLabel;
    case Command::ElementMenu:
        return CanvasKey::Menu;
    // Other commands, the arrangements among them, give None here; ArrangementKeyOf picks those up
    // from the same key.
    default:
        return CanvasKey::None;
    }
}

std::optional<Arrangement> ArrangementKeyOf(QKeyCombination key) {
    return ArrangementOf(CommandOfKey(KeyScope::Canvas, key));
}

} // namespace zel
