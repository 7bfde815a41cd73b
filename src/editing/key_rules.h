#pragma once

// What a key stands for where it is pressed: the command of the designer it runs (the keys are
// those of the command table), and on the canvas what the select/move tool makes of it. The tool
// carries out what needs no window; the canvas carries out the rest (a question, the clipboard).

#include "editing/arrange.h"
#include "editing/command_table.h"

#include <QKeyCombination>
#include <optional>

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
    Duplicate, // Ctrl+D
    EditLabel, // F2: the selected free text label's text
};

// The command a key stands for where `scope`'s keys work, or None. A key of the keypad counts as
// the same key of the main block. On the canvas Delete counts with any modifier (Shift+Delete is
// no cut here), Tab and Shift+Tab only without Ctrl and Alt, Escape only alone, and an arrow with
// any modifier (with Shift it moves far); in the search box a key counts only without modifiers.
Command CommandOfKey(KeyScope scope, QKeyCombination key);

// What a key on the canvas stands for among the tool's keys; the Arrange keys are apart.
CanvasKey CanvasKeyOf(QKeyCombination key);

// The arrangement an Alt key of the canvas lines the selection up by.
std::optional<Arrangement> ArrangementKeyOf(QKeyCombination key);

} // namespace zel
