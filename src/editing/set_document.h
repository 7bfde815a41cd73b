#pragma once

// A page set as one document: the instrument's twelve destination pages, each empty or holding a
// page document with its own undo history, and which destination the designer is showing. The
// set's own changes (a page added to an empty destination, moved, copied or removed) are steps of
// the set's history, apart from the pages' histories; a removed or replaced page keeps its
// history in the step, so undo brings it back as it was. One QUndoGroup holds every history: its
// active one is the set's while the destinations have the keyboard, else the shown page's.

#include "editing/page_document.h"
#include "model/element.h"
#include "model/page_set.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUndoGroup>
#include <QUndoStack>
#include <array>
#include <memory>

namespace zel {

class SetDocument : public QObject {
    Q_OBJECT

public:
    static constexpr int kDestinations = 12; // destination pages 1 to 12

    // What a destination shows beside its caption.
    enum class State {
        Empty,   // no page
        Page,    // a page as the set file holds it
        Unsaved, // a page edited, added, moved or copied since the set was last opened or saved
    };

    explicit SetDocument(QObject* parent = nullptr);
    ~SetDocument() override;

    // The page of destination `number` (1..12), or null when it is empty or out of range. The
    // document lives as long as the page stays in the set or in a step that can bring it back.
    PageDocument* PageAt(int number) const;
    State StateOf(int number) const;
    // The destinations that hold a page, in ascending order.
    QList<int> Destinations() const;
    // The number of a page document of this set, 0 when it is none of them (a removed page kept
    // by a step).
    int NumberOf(const PageDocument* page) const;

    // The destination the designer shows, 1..12; it may be empty.
    int Current() const { return mCurrent; }
    PageDocument* CurrentPage() const { return PageAt(mCurrent); }
    // Shows another destination. Refused (false, nothing changes) out of range or while a mouse
    // gesture runs on the shown page.
    bool SetCurrent(int number);

    // Every history; its active stack is the one Undo and Redo act on.
    const QUndoGroup& Histories() const { return mHistories; }
    // The set's own steps, to show and count them.
    const QUndoStack& SetHistory() const { return mSetHistory; }
    // While true (the destinations have the keyboard) Undo and Redo act on the set's history,
    // else on the shown page's.
    void UseSetHistory(bool use);
    bool UsesSetHistory() const { return mUseSetHistory; }
    // Undo and Redo of the active history; a value typed and not committed on the shown page is
    // committed first.
    void Undo();
    void Redo();

    // The set's changes, each one step of the set's history that makes its destination the shown
    // one (undo shows the destination it gives back). Each is refused (false, nothing changes)
    // when a number is out of range, the source is empty or the target holds a page (a move
    // trades places with it instead).
    // A new, empty page.
    bool AddNewPage(int number);
    // A page holding `elements` (read from a page file or a starter page); `text` names the step.
    bool AddPage(int number, const QList<Element>& elements, const QString& text);
    // The page and its history go to `to`; a page there trades places with it.
    bool MovePage(int from, int to);
    // A new page at `to` holding what the page at `from` holds now, with a history of its own.
    bool CopyPage(int from, int to);
    // The destination becomes empty; undo gives the page back with its history.
    bool RemovePage(int number);

    // Empties the page of destination `number` as one step of that page's history, which leaves
    // the page unsaved like any edit (the set file still holds what it had); false when empty.
    bool ClearPage(int number);

    // Replaces the whole set by `set` as read from `fileName` ("" for a set not saved yet): each
    // page with a new history, saved as read; destination 1's page shown, or the first page's.
    // The set's history starts anew.
    void StartFrom(const PageSet& set, const QString& fileName);
    // What each destination holds now, with the keys of the file this release does not know
    // (they travel with their page), for saving.
    PageSet ToPageSet() const;

    // The set file opened or last saved; empty for a set not saved yet.
    const QString& FileName() const { return mFileName; }
    // A page or the set changed since the set was last opened or saved.
    bool IsUnsaved() const { return mUnsaved; }
    // The set was written to `fileName`: what every destination holds now is the saved state.
    void MarkSaved(const QString& fileName);

signals:
    // The shown destination changed (also when a set change or StartFrom made another one shown).
    void CurrentChanged(int number);
    // What a destination holds or shows changed: its page came or went, was edited, or its state.
    void DestinationChanged(int number);
    void UnsavedChanged(bool unsaved);
    // The set was saved, to this file.
    void FileChanged(const QString& fileName);

private:
    // A destination: its page and a number that tells this page apart from every other page the
    // set has held, so a page put back by undo counts as saved again and a copy does not.
    struct Slot {
        std::unique_ptr<PageDocument> page;
        quint64 identity = 0;
        QJsonObject keys; // the page's keys this release does not know
    };
    friend class SetChangeCommand;

    Slot NewSlot(const QList<Element>& elements);
    // The steps' one change: a destination trades what it holds with another destination or with
    // what the step keeps; run again, it undoes itself.
    void Trade(int number, Slot& other);
    // Commits what is typed on the shown page; true when the set may change now (no gesture).
    bool ReadyForChange();
    void ShowDestination(int number);
    void UpdateActiveHistory();
    void UpdateUnsaved();
    void Follow(PageDocument* page);
    bool IsUsable(int number) const { return number >= 1 && number <= kDestinations; }
    Slot& SlotOf(int number) { return mSlots[static_cast<size_t>(number - 1)]; }
    const Slot& SlotOf(int number) const { return mSlots[static_cast<size_t>(number - 1)]; }

    std::array<Slot, kDestinations> mSlots;
    std::array<quint64, kDestinations> mSavedIdentities{};
    quint64 mNextIdentity = 1;
    int mCurrent = 1;
    bool mUseSetHistory = false;
    bool mUnsaved = false;
    QString mFileName;
    QJsonObject mOtherKeys; // the set file's keys this release does not know
    QUndoStack mSetHistory;
    QUndoGroup mHistories;
};

} // namespace zel
