#include "editing/key_rules.h"

#include "editing/gesture_rules.h"

#include <QKeySequence>
#include <QList>

namespace zel {

namespace {

// As QKeyEvent::matches: a key of the keypad counts as the same key of the main block.
bool IsStandard(QKeyCombination key, QKeySequence::StandardKey standard) {
    const QKeyCombination plain(
        key.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), key.key());
    return QKeySequence::keyBindings(standard).contains(QKeySequence(plain));
}

} // namespace

CanvasKey CanvasKeyOf(QKeyCombination key) {
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Delete:
        return CanvasKey::Delete;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
            return CanvasKey::None;
        return key.key() == Qt::Key_Backtab || modifiers.testFlag(Qt::ShiftModifier)
                   ? CanvasKey::SelectPrevious
                   : CanvasKey::SelectNext;
    case Qt::Key_Escape:
        return modifiers == Qt::NoModifier ? CanvasKey::SelectNone : CanvasKey::None;
    default:
        break;
    }
    if (IsStandard(key, QKeySequence::SelectAll))
        return CanvasKey::SelectAll;
    if (IsStandard(key, QKeySequence::Copy))
        return CanvasKey::Copy;
    if (IsStandard(key, QKeySequence::Cut))
        return CanvasKey::Cut;
    if (IsStandard(key, QKeySequence::Paste))
        return CanvasKey::Paste;
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_D))
        return CanvasKey::DuplicateLabel;
    if (!NudgeStep(key.key(), modifiers).isNull())
        return CanvasKey::Nudge;
    return CanvasKey::None;
}

} // namespace zel
