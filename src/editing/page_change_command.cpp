/*
 * Undoes and redoes an edit by handing whole recorded page states back to the document, and joins
 * runs of related steps into one.
 */
#include "editing/page_change_command.h"

#include "editing/page_document.h"

#include <algorithm>

namespace zel {

namespace {

QList<Element> SortedByName(QList<Element> elements) {
    std::sort(elements.begin(), elements.end(),
              [](const Element& a, const Element& b) { return a.name < b.name; });
    return elements;
}

} // namespace

bool SamePageFile(const QList<Element>& a, const QList<Element>& b) {
    // Sorting copies by name makes the comparison ignore stacking order.
    return SortedByName(a) == SortedByName(b);
}

// The file comparison reads the members because the parameters have been moved from; both states
// must stay declared before mChangesPageFile.
PageChangeCommand::PageChangeCommand(PageDocument& document, const QString& text, PageState before,
                                     PageState after, int mergeKey, const QString& subject)
    : QUndoCommand(text), mDocument(document), mBefore(std::move(before)), mAfter(std::move(after)),
      mMergeKey(mergeKey), mSubject(subject),
      mChangesPageFile(!SamePageFile(mBefore.elements, mAfter.elements)) {}

void PageChangeCommand::redo() {
    // QUndoStack::push calls redo at once, so the flag swallows that one call.
    if (mApplied) {
        mApplied = false;
        return;
    }
    mDocument.Restore(mAfter);
}

void PageChangeCommand::undo() {
    mDocument.Restore(mBefore);
}

bool PageChangeCommand::mergeWith(const QUndoCommand* other) {
    if (other->id() != kId) {
        return false;
    }
    const auto* next = static_cast<const PageChangeCommand*>(other);
    if (mMergeKey < 0 || next->mMergeKey != mMergeKey || next->mSubject != mSubject) {
        return false;
    }
    // Keeps the first start and takes the latest end: nudges from 10 to 11 and then to 12 undo
    // straight to 10.
    mAfter = next->mAfter;
    mChangesPageFile = !SamePageFile(mBefore.elements, mAfter.elements);
    // Nudged back to where the run started: nothing is left to undo.
    setObsolete(mBefore.elements == mAfter.elements);
    return true;
}

} // namespace zel
