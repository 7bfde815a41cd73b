// What a key pressed on the canvas stands for, and what the select/move tool does with it.

#include "editing/key_rules.h"
#include "editing/page_document.h"
#include "editing/select_move_tool.h"

#include <QKeySequence>
#include <gtest/gtest.h>

namespace zel {
namespace {

// A row holds a key with its modifiers and the one meaning CanvasKeyOf must give it. Modifiers
// decide as much as the key: Shift turns Tab round, Control or Alt leaves it without a meaning,
// and A, C and D mean something only with Control. Shift+Tab stands in two rows because Qt can
// report it as Key_Tab or as Key_Backtab.
TEST(KeyRules, WhatEachKeyStandsFor) {
    const struct {
        QKeyCombination key;
        CanvasKey meaning;
    } cases[] = {
        {{Qt::Key_Delete}, CanvasKey::Delete},
        {Qt::ShiftModifier | Qt::Key_Delete, CanvasKey::Delete}, // never a cut on the canvas
        {{Qt::Key_Tab}, CanvasKey::SelectNext},
        {Qt::ShiftModifier | Qt::Key_Tab, CanvasKey::SelectPrevious},
        {Qt::ShiftModifier | Qt::Key_Backtab, CanvasKey::SelectPrevious},
        {Qt::ControlModifier | Qt::Key_Tab, CanvasKey::None},
        {Qt::AltModifier | Qt::Key_Tab, CanvasKey::None},
        {{Qt::Key_Escape}, CanvasKey::SelectNone},
        {Qt::ShiftModifier | Qt::Key_Escape, CanvasKey::None},
        {Qt::ControlModifier | Qt::Key_C, CanvasKey::Copy},
        {Qt::ControlModifier | Qt::Key_Insert, CanvasKey::Copy},
        {Qt::ControlModifier | Qt::Key_X, CanvasKey::Cut},
        {Qt::ControlModifier | Qt::Key_V, CanvasKey::Paste},
        {Qt::ShiftModifier | Qt::Key_Insert, CanvasKey::Paste},
        {Qt::ControlModifier | Qt::Key_D, CanvasKey::Duplicate},
        {QKeyCombination(Qt::Key_F2), CanvasKey::EditLabel},
        {{Qt::Key_Left}, CanvasKey::Nudge},
        {Qt::ShiftModifier | Qt::Key_Down, CanvasKey::Nudge},
        {Qt::KeypadModifier | Qt::Key_Up, CanvasKey::Nudge},
        {Qt::ControlModifier | Qt::Key_A, CanvasKey::SelectAll},
        {Qt::AltModifier | Qt::Key_A, CanvasKey::None}, // the Arrange keys are the canvas' own
        {{Qt::Key_A}, CanvasKey::None},
        {{Qt::Key_D}, CanvasKey::None},
        {{Qt::Key_C}, CanvasKey::None},
    };
    for (const auto& c : cases) {
        // The key's text names the failing row, since the loop reports the same line for all of
        // them.
        EXPECT_EQ(CanvasKeyOf(c.key), c.meaning) << QKeySequence(c.key).toString().toStdString();
    }
}

// The tool answers a key in two parts: whether it took it, and what is left for the window to do.
// Tab and Escape change the selection at once; Delete and Copy are only passed on.
TEST(KeyRules, TheToolDoesWhatNeedsNoWindowAndWaitsWhileAButtonIsHeld) {
    PageDocument document;
    Page& page = document.PageOutsideHistory();
    // The two fields get the names AF01 and AF02 in this order, which the selection checks below
    // rely on.
    for (const char* item : {"img26", "img43"}) {
        PlacementRequest request;
        request.paletteName = PaletteId::Parse(item);
        ASSERT_TRUE(CreateFromPalette(page, request, {}).Placed());
    }
    const CanvasView view;
    SelectMoveTool tool(document, view);
    using Outcome = SelectMoveTool::KeyOutcome;
    const auto key = [&](QKeyCombination combination) {
        const Outcome outcome = tool.Key(combination);
        return std::pair(outcome.taken, outcome.forWindow);
    };

    // Still taken, but with nothing selected there is nothing to hand to the window.
    EXPECT_EQ(key({Qt::Key_Delete}), std::pair(true, CanvasKey::None)) << "nothing selected";
    EXPECT_EQ(key({Qt::Key_Tab}), std::pair(true, CanvasKey::None));
    EXPECT_EQ(document.Selected().Current(), "AF01");
    // Going back from the first element, AF01, wraps round to the last, AF02.
    EXPECT_EQ(key(Qt::ShiftModifier | Qt::Key_Tab), std::pair(true, CanvasKey::None));
    EXPECT_EQ(document.Selected().Current(), "AF02");
    // The tool itself removes nothing: AF02 is still there and current in the checks that follow.
    EXPECT_EQ(key({Qt::Key_Delete}), std::pair(true, CanvasKey::Delete));
    EXPECT_EQ(key(Qt::ControlModifier | Qt::Key_C), std::pair(true, CanvasKey::Copy));
    EXPECT_EQ(key({Qt::Key_A}), std::pair(false, CanvasKey::None));

    // A button held on the canvas: keys are taken and do nothing.
    tool.Press(Qt::LeftButton, QPoint(300, 300));
    EXPECT_EQ(key({Qt::Key_Escape}), std::pair(true, CanvasKey::None));
    EXPECT_EQ(key({Qt::Key_Tab}), std::pair(true, CanvasKey::None));
    EXPECT_EQ(key({Qt::Key_Delete}), std::pair(true, CanvasKey::None));
    EXPECT_EQ(key(Qt::ControlModifier | Qt::Key_V), std::pair(true, CanvasKey::None));
    // Neither the press nor Escape or Tab touched the selection; Escape would have emptied it and
    // Tab would have moved it on.
    EXPECT_EQ(document.Selected().Current(), "AF02");
    tool.Release(Qt::LeftButton, QPoint(300, 300));
    EXPECT_EQ(key({Qt::Key_Escape}), std::pair(true, CanvasKey::None));
    EXPECT_TRUE(document.Selected().IsEmpty());

    // On an empty page Tab is not the canvas's: the focus moves on.
    document.StartNew();
    EXPECT_EQ(key({Qt::Key_Tab}), std::pair(false, CanvasKey::None));
    // StartNew began a fresh history, so this covers only the Tab just pressed.
    EXPECT_EQ(document.History().count(), 0);
}

// CanvasKeyOf gives None for Alt+A, yet the tool takes it and aligns the selection itself, leaving
// nothing for the window.
TEST(KeyRules, TheArrangeKeysLineUpThroughTheToolAndWaitWhileAButtonIsHeld) {
    PageDocument document;
    // Placing and moving the fields outside the history keeps the step count at 0, so a later
    // count of 1 can only come from the key.
    Page& page = document.PageOutsideHistory();
    QStringList names;
    for (const char* item : {"img26", "img43"}) {
        PlacementRequest request;
        request.paletteName = PaletteId::Parse(item);
        const PlacementResult placed = CreateFromPalette(page, request, {});
        ASSERT_TRUE(placed.Placed());
        names.append(placed.name);
    }
    // The left edges must differ, 10 and 40, or aligning them would change nothing and leave no
    // step.
    page.MoveTo(names[0], 10, 10);
    page.MoveTo(names[1], 40, 100);
    document.Select(names[0]);
    document.AddToSelection(names[1]);
    const CanvasView view;
    SelectMoveTool tool(document, view);

    tool.Press(Qt::LeftButton, QPoint(300, 300));
    const SelectMoveTool::KeyOutcome held = tool.Key(Qt::AltModifier | Qt::Key_A);
    EXPECT_TRUE(held.taken);
    EXPECT_EQ(document.History().count(), 0) << "waits for the button";
    tool.Release(Qt::LeftButton, QPoint(300, 300));

    const SelectMoveTool::KeyOutcome outcome = tool.Key(Qt::AltModifier | Qt::Key_A);
    EXPECT_TRUE(outcome.taken);
    EXPECT_EQ(outcome.forWindow, CanvasKey::None);
    // Only that the edges agree is checked, not which of the two fields moved.
    EXPECT_EQ(page.Find(names[0])->left, page.Find(names[1])->left);
    EXPECT_EQ(document.History().count(), 1);
}

} // namespace
} // namespace zel
