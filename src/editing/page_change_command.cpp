#include "editing/page_change_command.h"

#include "editing/page_document.h"

#include <algorithm>

namespace zel {

namespace {

Element WithoutMark(Element element) {
    element.outlined = false;
    return element;
}

QList<Element> SortedByName(const QList<Element>& elements) {
    QList<Element> sorted;
    sorted.reserve(elements.size());
    for (const Element& element : elements) {
        sorted.append(WithoutMark(element));
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const Element& a, const Element& b) { return a.name < b.name; });
    return sorted;
}

} // namespace

bool SamePageFile(const QList<Element>& a, const QList<Element>& b) {
    return SortedByName(a) == SortedByName(b);
}

bool SameElements(const QList<Element>& a, const QList<Element>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (WithoutMark(a[i]) != WithoutMark(b[i])) {
            return false;
        }
    }
    return true;
}

PageChangeCommand::PageChangeCommand(PageDocument& document, const QString& text,
                                     QList<Element> before, QList<Element> after, int mergeId,
                                     const QString& subject)
    : QUndoCommand(text), mDocument(document), mBefore(std::move(before)), mAfter(std::move(after)),
      mMergeId(mergeId), mSubject(subject), mChangesPageFile(!SamePageFile(mBefore, mAfter)) {}

void PageChangeCommand::redo() {
    if (mApplied) {
        mApplied = false;
        return;
    }
    mDocument.RestoreElements(mAfter);
}

void PageChangeCommand::undo() {
    mDocument.RestoreElements(mBefore);
}

bool PageChangeCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const PageChangeCommand*>(other);
    if (next->mMergeId != mMergeId || next->mSubject != mSubject) {
        return false;
    }
    mAfter = next->mAfter;
    mChangesPageFile = !SamePageFile(mBefore, mAfter);
    // Nudged back to where the run started: nothing is left to undo.
    setObsolete(SameElements(mBefore, mAfter));
    return true;
}

} // namespace zel
