#pragma once

// What a key pressed on the canvas stands for. The select/move tool carries out what needs no
// window; the canvas carries out the rest (a question, the clipboard).

#include <QKeyCombination>

namespace zel {

enum class CanvasKey {
    None,           // not a key of the canvas
    Nudge,          // an arrow key: move the selection (NudgeStep gives how far)
    SelectNext,     // Tab: the next element in stacking order
    SelectPrevious, // Shift+Tab
    SelectNone,     // Escape
    SelectAll,      // the platform's select-all key (Ctrl+A)
    Delete,         // Delete: asks, then removes the selection
    Copy,           // the platform's copy, cut and paste keys
    Cut,
    Paste,
    DuplicateLabel, // Ctrl+D
};

// Delete with any modifier is Delete (Shift+Delete is no cut here); Tab and Shift+Tab only without
// Ctrl and Alt; Escape only alone.
CanvasKey CanvasKeyOf(QKeyCombination key);

} // namespace zel
