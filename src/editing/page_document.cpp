/*
 * Keeps the page, its selection, its undo history and its unsaved mark in step. An edit takes the
 * state before, changes the page and ends in Record, which pushes a step if the elements differ;
 * undo and redo come back through Restore. UpdateUnsaved then derives the mark from the flags and
 * the distance to the history's clean index, and signals only a real change.
 */
#include "editing/page_document.h"

#include "editing/page_change_command.h"
#include "model/page_image.h"

#include <algorithm>

namespace zel {

PageDocument::PageDocument(QObject* parent) : QObject(parent) {
    // Both signals are needed: marking the history clean can change the answer without moving its
    // index.
    connect(&mHistory, &QUndoStack::indexChanged, this, [this] { UpdateUnsaved(); });
    connect(&mHistory, &QUndoStack::cleanChanged, this, [this] { UpdateUnsaved(); });
}

bool PageDocument::Select(const QString& name) {
    return mSelection.SelectOnly(name);
}

bool PageDocument::AddToSelection(const QString& name) {
    return mSelection.Add(name);
}

bool PageDocument::RemoveFromSelection(const QString& name) {
    return mSelection.Remove(name);
}

bool PageDocument::ToggleSelected(const QString& name) {
    return mSelection.Toggle(name);
}

void PageDocument::SelectAll() {
    mSelection.SelectAll();
}

void PageDocument::SelectNone() {
    mSelection.SelectNone();
}

void PageDocument::SetSelection(const QStringList& names, const QString& current) {
    mSelection.Replace(names, current);
}

bool PageDocument::Edit(const QString& text, const std::function<bool(Page&)>& change, int mergeKey,
                        const QString& subject) {
    // Must be taken before the change runs, since it is what undo will restore.
    const PageState before = Take();
    const bool result = change(mPage);
    Record(text, before, mergeKey, subject);
    return result;
}

void PageDocument::BeginGesture() {
    mGestureStart = Take();
    mInGesture = true;
}

bool PageDocument::EndGesture(const QString& text) {
    if (!mInGesture) {
        return false;
    }
    // Both flags drop before Record, so that its UpdateUnsaved judges by the history and no longer
    // by the drag.
    mInGesture = false;
    mUnsavedDuringGesture = false;
    const bool changed = mGestureStart.elements != mPage.Elements();
    Record(text, mGestureStart, -1, {});
    mGestureStart = {};
    return changed;
}

void PageDocument::MarkUnsavedDuringGesture() {
    if (mInGesture) {
        // Compared with the start each time, so dragging back to the original size takes the mark
        // away again.
        mUnsavedDuringGesture = mGestureStart.elements != mPage.Elements();
        UpdateUnsaved();
    }
}

PlacementResult PageDocument::Place(const PlacementRequest& request, const TextMeasure& measure) {
    const PageState before = Take();
    const PlacementResult result = CreateFromPalette(mPage, request, measure);
    if (result.Placed()) {
        // Selected before the step is recorded, so a redo brings it back outlined.
        mSelection.SelectOnly(result.name);
        Record(tr("Place"), before, -1, {});
        emit ElementPlaced(result.name);
    }
    return result;
}

QStringList PageDocument::AddElements(const QString& text, const QList<Element>& elements) {
    const PageState before = Take();
    QStringList names;
    for (const Element& element : elements) {
        // An element the page refuses is left out of the names, and so out of the new selection.
        if (mPage.Add(element)) {
            names.append(element.name);
        }
    }
    if (!names.isEmpty()) {
        // Selected before the step is recorded, so a redo brings them back selected.
        mSelection.Replace(names, names.last());
    }
    Record(text, before, -1, {});
    return names;
}

void PageDocument::Clear() {
    const PageState before = Take();
    mPage.Clear();
    Record(tr("Clear"), before, -1, {});
    // A cleared page is a new page: nothing of it is unsaved until it is edited.
    mHistory.setClean();
    mMarkedUnsaved = false;
    SetFile({});
    UpdateUnsaved();
}

void PageDocument::Open(const Page& read, const QString& fileName) {
    // The old steps hold whole states of the previous page; undoing one would bring its elements
    // back.
    mHistory.clear();
    mMarkedUnsaved = false;
    mPage.SetElements(read.Elements());
    // As if each element read had been selected in turn: all outlined, the last one selected.
    QSet<QString> names;
    for (const Element& element : mPage.Elements()) {
        names.insert(element.name);
    }
    mSelection.Restore(mPage.IsEmpty() ? QStringList() : QStringList{mPage.Elements().last().name},
                       names);
    SetFile(FileAt(fileName));
    UpdateUnsaved();
}

void PageDocument::StartNew() {
    mHistory.clear();
    mMarkedUnsaved = false;
    SetFile({});
    mPage.Clear();
    UpdateUnsaved();
}

void PageDocument::MarkSaved(const DocumentFile& file) {
    mMarkedUnsaved = false;
    mHistory.setClean();
    SetFile(file);
    UpdateUnsaved();
}

void PageDocument::SetFile(const DocumentFile& file) {
    // Saving again to the same file sends no signal.
    if (file == mFile)
        return;
    mFile = file;
    emit FileChanged(mFile);
}

void PageDocument::MarkUnsaved() {
    mMarkedUnsaved = true;
    UpdateUnsaved();
}

void PageDocument::Undo() {
    // Comes first, so that a value committed now as a new step is the one undone.
    CommitPendingEdits();
    mHistory.undo();
}

void PageDocument::Redo() {
    CommitPendingEdits();
    mHistory.redo();
}

void PageDocument::CommitPendingEdits() {
    emit PendingEditsRequested();
}

void PageDocument::Restore(const PageState& state) {
    // The elements go back before the selection, which refers to them by name.
    mPage.SetElements(state.elements);
    mSelection.Restore(state.selected, state.outlined);
    UpdateUnsaved();
}

void PageDocument::Record(const QString& text, const PageState& before, int mergeKey,
                          const QString& subject) {
    // The comparison includes stacking order, so restacking is recorded, while a change of
    // selection alone is not.
    if (before.elements != mPage.Elements()) {
        // Take reads the selection as it is now, so callers set it beforehand. The history owns
        // the command and may merge it into the previous one and delete it, so no pointer to it is
        // kept.
        mHistory.push(new PageChangeCommand(*this, text, before, Take(), mergeKey, subject));
    }
    UpdateUnsaved();
}

void PageDocument::UpdateUnsaved() {
    bool unsaved = mMarkedUnsaved || mUnsavedDuringGesture;
    const int clean = mHistory.cleanIndex();
    if (clean < 0) {
        // The saved state was dropped from the history: it cannot be reached again.
        unsaved = true;
    } else {
        // The steps between the two indexes count in either direction: clean at 2 and now at 5, or
        // the reverse, both look at steps 2, 3 and 4.
        const int from = std::min(clean, mHistory.index());
        const int to = std::max(clean, mHistory.index());
        for (int i = from; i < to && !unsaved; ++i) {
            const QUndoCommand* step = mHistory.command(i);
            // Only page changes are ever pushed; anything else would count as a change.
            unsaved = step->id() != PageChangeCommand::kId ||
                      static_cast<const PageChangeCommand*>(step)->ChangesPageFile();
        }
    }
    if (unsaved != mUnsaved) {
        mUnsaved = unsaved;
        emit UnsavedChanged(unsaved);
    }
}

} // namespace zel
