/*
 * Runs undo and redo on the document followed last and keeps the two actions in step with its
 * history. Each Follow sets one document pointer and clears the other, then Show moves the signal
 * links to the new history; Run picks its target by the same pointers.
 */
#include "designer/history_commands.h"

#include "designer/command_registry.h"
#include "designer/dropped_links.h"
#include "designer/handler_guard.h"
#include "editing/page_document.h"
#include "editing/set_document.h"

#include <QAction>
#include <QUndoGroup>
#include <QUndoStack>

namespace zel {

HistoryCommands::HistoryCommands(const CommandRegistry& commands, Dialogs& dialogs, QWidget* window)
    : QObject(window), mUndo(commands.Action(Command::Undo)), mRedo(commands.Action(Command::Redo)),
      mDialogs(dialogs), mWindow(window) {
    connect(mUndo, &QAction::triggered, this, [this] { Run(true); });
    connect(mRedo, &QAction::triggered, this, [this] { Run(false); });
}

// Before the first Follow both pointers are null and the command does nothing.
void HistoryCommands::Run(bool undo) {
    // A value typed in the panel is committed first, as for every whole-page command.
    RunGuarded(mDialogs, mWindow, [this, undo] {
        if (mSet)
            undo ? mSet->Undo() : mSet->Redo();
        else if (mPage)
            undo ? mPage->Undo() : mPage->Redo();
    });
}

void HistoryCommands::Follow(PageDocument& page) {
    mSet = nullptr;
    mPage = &page;
    Show(page.History());
}

void HistoryCommands::Follow(SetDocument& set) {
    mPage = nullptr;
    mSet = &set;
    Show(set.Histories());
}

// A template because the two history classes share these signal and getter names but no base class
// that declares them.
template <typename History> void HistoryCommands::Show(const History& history) {
    // Links left to the former history would let its changes overwrite what the actions show.
    DropLinks(mLinks);
    const auto showUndo = [this, steps = &history] {
        mUndo->setEnabled(steps->canUndo());
        // Without a step the text is empty, and trimming leaves just "Undo".
        mUndo->setText(tr("Undo %1").arg(steps->undoText()).trimmed());
    };
    const auto showRedo = [this, steps = &history] {
        mRedo->setEnabled(steps->canRedo());
        mRedo->setText(tr("Redo %1").arg(steps->redoText()).trimmed());
    };
    mLinks << connect(&history, &History::canUndoChanged, mUndo, showUndo)
           << connect(&history, &History::undoTextChanged, mUndo, showUndo)
           << connect(&history, &History::canRedoChanged, mRedo, showRedo)
           << connect(&history, &History::redoTextChanged, mRedo, showRedo);
    // The signals tell only of later changes, so the present state is shown once directly.
    showUndo();
    showRedo();
}

} // namespace zel
