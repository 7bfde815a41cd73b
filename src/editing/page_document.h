#pragma once

// The page being designed as a document: the page, what is selected on it, whether it is saved,
// its undo history and the file it was last read from or saved to. Every edit of the
// page goes through here and becomes one undo step that puts back the selection too; the window
// parts listen to the page's signals and to this document, never to each other. Only this
// document changes the selection (selecting alone is never an undo step) and decides whether the
// page is unsaved.

#include "editing/document_file.h"
#include "editing/page_change_command.h"
#include "editing/selection.h"
#include "model/page.h"
#include "model/placement.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUndoStack>
#include <functional>

namespace zel {

class PageDocument : public QObject {
    Q_OBJECT

public:
    explicit PageDocument(QObject* parent = nullptr);

    const Page& CurrentPage() const { return mPage; }
    // The page itself, for the page's signals and for building a page outside the history (the
    // screenshot tool, test set-ups). Edits made here are not undoable; editors use the
    // operations below.
    Page& PageOutsideHistory() { return mPage; }
    // The steps, to show and count them: only this document adds or removes steps.
    const QUndoStack& History() const { return mHistory; }

    // What is selected, and the outline marks; changed only by the operations below.
    const Selection& Selected() const { return mSelection; }

    // The file the page was last opened from or saved to, and its form; unnamed for a new or
    // cleared page.
    const DocumentFile& File() const { return mFile; }
    const QString& FileName() const { return mFile.path; }

    // Not clean: the history has a step between the last save, open or clear and now that
    // changes what a page file holds (restacking does not), a resize is under way, or the page
    // was changed outside its history (MarkUnsaved). Undoing back to the saved state clears it.
    bool IsUnsaved() const { return mUnsaved; }

    // Selecting, never an undo step. Each sends the selection's Changed when it changes it; see
    // Selection for what each does. Select makes the element the only selected one ("" selects
    // none) and sends Changed even when it was so already (the panel shows it afresh); false,
    // changing nothing, when there is no such element.
    bool Select(const QString& name);
    // Adds the element, which becomes current; false when there is no such element.
    bool AddToSelection(const QString& name);
    // Takes the element out (the one added before it becomes current); false when not selected.
    bool RemoveFromSelection(const QString& name);
    bool ToggleSelected(const QString& name);
    // Every element: the current one stays current, else the top one becomes current.
    void SelectAll();
    void SelectNone();
    // Exactly these elements, `current` the current one (else the last of `names`): a rubber
    // band, a context click on one of several selected.
    void SetSelection(const QStringList& names, const QString& current);

    // One edit: runs `change` on the page and records what it did as one undo step named `text`
    // (the step is left out when nothing changed). Returns what `change` returned. Steps with the
    // same merge key and subject join while they follow each other.
    bool Edit(const QString& text, const std::function<bool(Page&)>& change, int mergeKey = -1,
              const QString& subject = {});

    // A gesture (a mouse drag) is one undo step however many changes it makes on the way: they
    // are made on the page between Begin and End, and End records them under `text`.
    void BeginGesture();
    Page& GesturePage() { return mPage; }
    // Returns whether the gesture changed the page (and so became an undo step).
    bool EndGesture(const QString& text);
    // A resize shows the page as unsaved while the button is held, once it has changed the page
    // (a move only when it is released); ending the gesture decides for good.
    void MarkUnsavedDuringGesture();
    bool InGesture() const { return mInGesture; }

    // Places a palette item with every check of the page rules; a placed element is selected,
    // makes the page unsaved and is one undo step "Place".
    PlacementResult Place(const PlacementRequest& request, const TextMeasure& measure);

    // Adds the elements on top as one undo step named `text` and selects them all, the last one
    // current, so they can be moved on together (a paste, a duplicate). Returns the names added.
    QStringList AddElements(const QString& text, const QList<Element>& elements);

    // "Clear": every element goes, as one undo step; the cleared page counts as saved.
    void Clear();

    // Replaces the page by `read` (a page file opened by the model) and starts a new history.
    // Every element read is outlined and the last one read (the top one) is selected.
    void Open(const Page& read, const QString& fileName);

    // An empty page with a new history, as when the window closes.
    void StartNew();

    // The page was written to `file`: the current state becomes the saved one, and the document is
    // kept there from now on.
    void MarkSaved(const DocumentFile& file);
    void MarkSaved(const QString& fileName) { MarkSaved(FileAt(fileName)); }
    // The page was changed outside its history (a set-up built with PageOutsideHistory): it
    // counts as unsaved until the next save. An edit that changes nothing never counts.
    void MarkUnsaved();

    // Undo and redo the last step; a value typed into an editor and not yet committed is
    // committed first.
    void Undo();
    void Redo();

    // Asks every editor to commit a value typed and not yet committed, before a command that acts
    // on the whole page (open, save, clear, close, undo) runs.
    void CommitPendingEdits();

    // Puts the elements, the selection and the outlines back as a step recorded them.
    void Restore(const PageState& state);

signals:
    void UnsavedChanged(bool unsaved);
    // The document is kept in another file, or in none any more.
    void FileChanged(const DocumentFile& file);
    void PendingEditsRequested();
    // An element was placed from the palette; the canvas takes the keyboard focus for it.
    void ElementPlaced(const QString& name);

private:
    // A set puts every page's history into one group of histories.
    friend class SetDocument;

    // The page, its selection and its outlines now, to record an edit as one step.
    PageState Take() const {
        return {mPage.Elements(), mSelection.Members(), mSelection.Outlined()};
    }
    void Record(const QString& text, const PageState& before, int mergeKey, const QString& subject);
    void UpdateUnsaved();
    void SetFile(const DocumentFile& file);

    Page mPage;
    Selection mSelection{mPage};
    QUndoStack mHistory;
    bool mUnsaved = false;
    DocumentFile mFile;
    bool mMarkedUnsaved = false;
    bool mInGesture = false;
    bool mUnsavedDuringGesture = false;
    PageState mGestureStart;
};

} // namespace zel
