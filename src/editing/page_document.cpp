#include "editing/page_document.h"

#include "editing/page_change_command.h"
#include "model/page_image.h"

#include <algorithm>

namespace zel {

PageDocument::PageDocument(QObject* parent) : QObject(parent) {
    connect(&mHistory, &QUndoStack::indexChanged, this, [this] { UpdateUnsaved(); });
    connect(&mHistory, &QUndoStack::cleanChanged, this, [this] { UpdateUnsaved(); });
}

void PageDocument::Select(const QString& name) {
    mPage.Select(name);
}

bool PageDocument::Edit(const QString& text, const std::function<bool(Page&)>& change, int mergeId,
                        const QString& subject) {
    const QList<Element> before = mPage.Elements();
    const bool result = change(mPage);
    Record(text, before, mergeId, subject);
    return result;
}

void PageDocument::BeginGesture() {
    mGestureStart = mPage.Elements();
    mInGesture = true;
}

bool PageDocument::EndGesture(const QString& text) {
    if (!mInGesture) {
        return false;
    }
    mInGesture = false;
    mUnsavedDuringGesture = false;
    const bool changed = !SameElements(mGestureStart, mPage.Elements());
    Record(text, mGestureStart, -1, {});
    mGestureStart.clear();
    return changed;
}

void PageDocument::MarkUnsavedDuringGesture() {
    if (mInGesture) {
        mUnsavedDuringGesture = true;
        UpdateUnsaved();
    }
}

PlacementResult PageDocument::Place(const PlacementRequest& request, const TextMeasure& measure) {
    const QList<Element> before = mPage.Elements();
    const PlacementResult result = CreateFromPalette(mPage, request, measure);
    if (result.Placed()) {
        Record(tr("Place"), before, -1, {});
        emit ElementPlaced(result.name);
    }
    return result;
}

void PageDocument::Clear() {
    const QList<Element> before = mPage.Elements();
    mPage.Clear();
    Record(tr("Clear"), before, -1, {});
    // A cleared page is a new page: nothing of it is unsaved until it is edited.
    mHistory.setClean();
    mMarkedUnsaved = false;
    mFileName.clear();
    UpdateUnsaved();
}

bool PageDocument::Open(const QByteArray& pageBlock, const QString& fileName,
                        const TextMeasure& measure, const Report& report) {
    mHistory.clear();
    mMarkedUnsaved = false;
    mFileName.clear();
    mPage.Clear();
    if (!CheckPageFile(pageBlock)) {
        UpdateUnsaved();
        return false;
    }
    // Each field and label read is selected in turn, so the last one read ends selected.
    DecodePage(pageBlock, mPage, measure, report);
    mFileName = fileName;
    UpdateUnsaved();
    return true;
}

void PageDocument::StartNew() {
    mHistory.clear();
    mMarkedUnsaved = false;
    mFileName.clear();
    mPage.Clear();
    UpdateUnsaved();
}

void PageDocument::MarkSaved(const QString& fileName) {
    mFileName = fileName;
    mMarkedUnsaved = false;
    mHistory.setClean();
    UpdateUnsaved();
}

void PageDocument::MarkUnsaved() {
    mMarkedUnsaved = true;
    UpdateUnsaved();
}

void PageDocument::Undo() {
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

void PageDocument::RestoreElements(const QList<Element>& elements) {
    const QString selected = mPage.Selected();
    QList<Element> restored = elements;
    for (Element& element : restored) {
        // Marks are view state: an element keeps the outline it has now.
        if (const Element* current = mPage.Find(element.name)) {
            element.outlined = element.outlined || current->outlined;
        }
    }
    // Clearing resets the saved state of the page; the history sets it again below.
    mPage.Clear();
    for (const Element& element : restored) {
        mPage.Add(element);
    }
    if (!selected.isEmpty() && mPage.Find(selected)) {
        mPage.Select(selected);
    }
    UpdateUnsaved();
}

void PageDocument::Record(const QString& text, const QList<Element>& before, int mergeId,
                          const QString& subject) {
    if (SameElements(before, mPage.Elements())) {
        UpdateUnsaved();
        return;
    }
    mHistory.push(new PageChangeCommand(*this, text, before, mPage.Elements(), mergeId, subject));
    UpdateUnsaved();
}

void PageDocument::UpdateUnsaved() {
    bool unsaved = mMarkedUnsaved || mUnsavedDuringGesture;
    const int clean = mHistory.cleanIndex();
    if (clean < 0) {
        // The saved state was dropped from the history: it cannot be reached again.
        unsaved = true;
    } else {
        const int from = std::min(clean, mHistory.index());
        const int to = std::max(clean, mHistory.index());
        for (int i = from; i < to && !unsaved; ++i) {
            const auto* step = static_cast<const PageChangeCommand*>(mHistory.command(i));
            unsaved = step->ChangesPageFile();
        }
    }
    mPage.SetUnsaved(unsaved);
}

} // namespace zel
