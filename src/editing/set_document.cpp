/*
 * Keeps the slots of a page set and makes adding, moving, copying and removing pages undoable.
 * Those methods check their numbers, call ReadyForChange and push a SetChangeCommand, whose redo
 * and undo swap slots through Trade. Page edits go to the page's own history and come back as
 * signals through Follow. Whether the set is unsaved follows from comparing each slot's identity
 * with the one recorded at the last StartFrom or MarkSaved, together with the page's own unsaved
 * state.
 */
#include "editing/set_document.h"

#include <QSet>
#include <utility>
#include <vector>

namespace zel {

// One step of the set's history: destinations trade what they hold with each other or with the
// pages the step keeps. A trade undoes itself when run again, so undo runs the trades backwards.
class SetChangeCommand : public QUndoCommand {
public:
    struct Trade {
        int number; // the destination
        int with;   // another destination, or 0: the page the step keeps
    };

    SetChangeCommand(SetDocument& set, const QString& text, std::vector<Trade> trades,
                     SetDocument::Slot kept, int shown, int shownBefore)
        : QUndoCommand(text), mSet(set), mTrades(std::move(trades)), mKept(std::move(kept)),
          mShown(shown), mShownBefore(shownBefore) {}

    // QUndoStack::push calls this at once, so pushing the command is what makes the change.
    void redo() override {
        for (const Trade& trade : mTrades)
            Run(trade);
        mSet.ShowDestination(mShown);
    }

    void undo() override {
        for (auto trade = mTrades.rbegin(); trade != mTrades.rend(); ++trade)
            Run(*trade);
        mSet.ShowDestination(mShownBefore);
    }

private:
    void Run(const Trade& trade) {
        mSet.Trade(trade.number, trade.with == 0 ? mKept : mSet.SlotOf(trade.with));
    }

    SetDocument& mSet;
    std::vector<Trade> mTrades;
    // Owns what the step holds outside the set: an added page before redo and after undo, a
    // removed one between redo and undo.
    SetDocument::Slot mKept;
    int mShown;
    int mShownBefore;
};

SetDocument::SetDocument(QObject* parent) : QObject(parent) {
    mHistories.addStack(&mSetHistory);
    UpdateActiveHistory();
}

SetDocument::~SetDocument() {
    // The steps keep pages whose signals reach this document: they go while it still stands.
    mSetHistory.clear();
    // reset nulls the pointer before it deletes the page, so a signal from the dying page finds no
    // destination in NumberOf.
    for (Slot& slot : mSlots)
        slot.page.reset();
}

PageDocument* SetDocument::PageAt(int number) const {
    return IsUsable(number) ? SlotOf(number).page.get() : nullptr;
}

SetDocument::State SetDocument::StateOf(int number) const {
    const PageDocument* page = PageAt(number);
    if (!page)
        return State::Empty;
    // A page with identity 5 saved at 2 and moved to an empty 3 stands where 0 was recorded, so it
    // reads as unsaved without any edit.
    const bool asSaved = SlotOf(number).identity == mSavedIdentities[size_t(number - 1)];
    return asSaved && !page->IsUnsaved() ? State::Page : State::Unsaved;
}

QList<int> SetDocument::Destinations() const {
    QList<int> numbers;
    for (int number = 1; number <= kDestinations; ++number) {
        if (PageAt(number))
            numbers.append(number);
    }
    return numbers;
}

int SetDocument::NumberOf(const PageDocument* page) const {
    // Without the null test, a null page would match the first empty destination.
    for (int number = 1; page && number <= kDestinations; ++number) {
        if (SlotOf(number).page.get() == page)
            return number;
    }
    return 0;
}

bool SetDocument::SetCurrent(int number) {
    if (!IsUsable(number))
        return false;
    // A drag in progress belongs to the page it started on; a value typed in the panel too.
    if (PageDocument* shown = CurrentPage()) {
        if (shown->InGesture())
            return false;
        shown->CommitPendingEdits();
    }
    ShowDestination(number);
    return true;
}

// Neither checks for a gesture nor commits typed values. The active history is refreshed even when
// the number stays the same, as a trade may have put another page there.
void SetDocument::ShowDestination(int number) {
    const bool changed = number != mCurrent;
    mCurrent = number;
    UpdateActiveHistory();
    if (changed)
        emit CurrentChanged(number);
}

void SetDocument::UseSetHistory(bool use) {
    mUseSetHistory = use;
    UpdateActiveHistory();
}

void SetDocument::UpdateActiveHistory() {
    // An empty destination has no history of its own, so the set's takes over and can bring a
    // removed page back.
    if (mUseSetHistory || !CurrentPage()) {
        mHistories.setActiveStack(&mSetHistory);
        return;
    }
    mHistories.setActiveStack(&CurrentPage()->mHistory);
}

void SetDocument::Undo() {
    if (mHistories.activeStack() == &mSetHistory) {
        if (ReadyForChange())
            mSetHistory.undo();
    } else if (PageDocument* page = CurrentPage()) {
        page->Undo();
    }
}

void SetDocument::Redo() {
    if (mHistories.activeStack() == &mSetHistory) {
        if (ReadyForChange())
            mSetHistory.redo();
    } else if (PageDocument* page = CurrentPage()) {
        page->Redo();
    }
}

bool SetDocument::ReadyForChange() {
    PageDocument* shown = CurrentPage();
    if (!shown)
        return true;
    if (shown->InGesture())
        return false;
    // Typed values settle in the page before it moves, is copied or leaves the set.
    shown->CommitPendingEdits();
    return true;
}

SetDocument::Slot SetDocument::NewSlot(const QList<Element>& elements) {
    // Identities count up from 1, leaving 0 for empty slots.
    Slot slot{std::make_unique<PageDocument>(), mNextIdentity++, {}};
    PageDocument* page = slot.page.get();
    // As a page opened from a file: every element outlined, the top one selected.
    QSet<QString> outlined;
    for (const Element& element : elements)
        outlined.insert(element.name);
    page->Restore({elements, elements.isEmpty() ? QStringList() : QStringList{elements.last().name},
                   outlined});
    page->MarkSaved(QString());
    mHistories.addStack(&page->mHistory);
    // Connected last, so that Restore and MarkSaved above send nothing to the set.
    Follow(page);
    return slot;
}

void SetDocument::Follow(PageDocument* page) {
    // A page tells its destination by where it is when it changes: it may have moved meanwhile,
    // or wait in a step outside the set.
    const auto changed = [this, page] {
        if (const int number = NumberOf(page)) {
            emit DestinationChanged(number);
            UpdateUnsaved();
        }
    };
    connect(page, &PageDocument::UnsavedChanged, this, changed);
    connect(&page->History(), &QUndoStack::indexChanged, this, changed);
}

// `other` is a destination's slot or the one a step keeps; comparing addresses tells which, so
// that both destinations of a move are announced.
void SetDocument::Trade(int number, Slot& other) {
    int with = 0;
    for (int n = 1; n <= kDestinations; ++n) {
        if (&SlotOf(n) == &other)
            with = n;
    }
    // Page, identity and keys change places together; the page object itself stays the same, so
    // its history and connections survive.
    std::swap(SlotOf(number), other);
    emit DestinationChanged(number);
    if (with)
        emit DestinationChanged(with);
    UpdateActiveHistory();
    UpdateUnsaved();
}

bool SetDocument::AddNewPage(int number) {
    return AddPage(number, {}, tr("New page"));
}

bool SetDocument::AddPage(int number, const QList<Element>& elements, const QString& text) {
    // ReadyForChange comes last, so a request refused for its numbers commits no typed values.
    if (!IsUsable(number) || PageAt(number) || !ReadyForChange())
        return false;
    mSetHistory.push(
        new SetChangeCommand(*this, text, {{number, 0}}, NewSlot(elements), number, mCurrent));
    return true;
}

bool SetDocument::MovePage(int from, int to) {
    if (!IsUsable(to) || from == to || !PageAt(from) || !ReadyForChange())
        return false;
    const QString text = PageAt(to) ? tr("Swap pages") : tr("Move page");
    mSetHistory.push(new SetChangeCommand(*this, text, {{from, to}}, {}, to, mCurrent));
    return true;
}

bool SetDocument::CopyPage(int from, int to) {
    if (!IsUsable(to) || !PageAt(from) || PageAt(to) || !ReadyForChange())
        return false;
    // Read after ReadyForChange, so values just typed on the shown page are in the copy.
    Slot copy = NewSlot(PageAt(from)->CurrentPage().Elements());
    copy.keys = SlotOf(from).keys;
    mSetHistory.push(
        new SetChangeCommand(*this, tr("Copy page"), {{to, 0}}, std::move(copy), to, mCurrent));
    return true;
}

bool SetDocument::RemovePage(int number) {
    if (!PageAt(number) || !ReadyForChange())
        return false;
    // The kept slot starts empty with identity 0; the swap puts it in the set and the page in the
    // step.
    mSetHistory.push(
        new SetChangeCommand(*this, tr("Remove page"), {{number, 0}}, {}, number, mCurrent));
    return true;
}

bool SetDocument::ClearPage(int number) {
    PageDocument* page = PageAt(number);
    // The page need not be the shown one, so its own gesture and typed values are handled here
    // instead of through ReadyForChange.
    if (!page || page->InGesture())
        return false;
    page->CommitPendingEdits();
    // Unlike "Clear" of a lone page, the emptied page differs from what the set file holds.
    page->Edit(tr("Clear"), [](Page& edited) {
        edited.Clear();
        return true;
    });
    return true;
}

void SetDocument::StartFrom(const PageSet& set, const QString& fileName) {
    // Old steps name destinations by number and would trade their pages into the new set.
    mSetHistory.clear();
    for (Slot& slot : mSlots)
        slot = {};
    for (int number : set.AssignedPages()) {
        if (!IsUsable(number))
            continue;
        SlotOf(number) = NewSlot(set.Elements(number));
        SlotOf(number).keys = set.PageKeys(number);
    }
    mOtherKeys = set.OtherKeys();
    for (int number = 1; number <= kDestinations; ++number)
        mSavedIdentities[size_t(number - 1)] = SlotOf(number).identity;
    mFileName = fileName;
    const QList<int> held = Destinations();
    // Pages at 4 and 7 show 4; an empty set shows 1.
    const int shown = held.isEmpty() || held.contains(1) ? 1 : held.first();
    // Every destination may have changed: the views show them all afresh.
    mCurrent = 0;
    // An mCurrent of 0 matches no destination, so CurrentChanged goes out even when the same
    // number is shown again.
    ShowDestination(shown);
    for (int number = 1; number <= kDestinations; ++number)
        emit DestinationChanged(number);
    UpdateUnsaved();
}

PageSet SetDocument::ToPageSet() const {
    PageSet set;
    for (int number : Destinations()) {
        set.SetPage(number, PageAt(number)->CurrentPage().Elements());
        set.SetPageKeys(number, SlotOf(number).keys);
    }
    set.SetOtherKeys(mOtherKeys);
    return set;
}

void SetDocument::MarkSaved(const QString& fileName) {
    const bool moved = fileName != mFileName;
    mFileName = fileName;
    if (moved)
        emit FileChanged(fileName);
    for (int number = 1; number <= kDestinations; ++number) {
        // Recorded before the page's MarkSaved, whose signal can run UpdateUnsaved at once; the
        // set turns saved only when no destination differs any more.
        mSavedIdentities[size_t(number - 1)] = SlotOf(number).identity;
        if (PageDocument* page = PageAt(number))
            page->MarkSaved(QString());
    }
    for (int number = 1; number <= kDestinations; ++number)
        emit DestinationChanged(number);
    UpdateUnsaved();
}

void SetDocument::UpdateUnsaved() {
    bool unsaved = false;
    for (int number = 1; number <= kDestinations && !unsaved; ++number) {
        // The identity test catches a removed page, which StateOf calls Empty: 0 against a
        // recorded 5, say.
        unsaved = SlotOf(number).identity != mSavedIdentities[size_t(number - 1)] ||
                  StateOf(number) == State::Unsaved;
    }
    if (unsaved != mUnsaved) {
        mUnsaved = unsaved;
        emit UnsavedChanged(unsaved);
    }
}

} // namespace zel
