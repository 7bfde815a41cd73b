#pragma once

// The one undo step of the designer: the page's elements before and after an edit. Every edit
// (place, move, resize, a property, delete, restacking, clear) is one of these, so undo and redo
// give back exactly the elements that were there, in their stacking order.

#include "model/element.h"

#include <QList>
#include <QUndoCommand>

namespace zel {

class PageDocument;

class PageChangeCommand : public QUndoCommand {
public:
    // Steps with the same merge id and the same subject element join into one while they follow
    // each other (arrow-key nudges); -1 never merges.
    static constexpr int kNudgeMergeId = 1;

    PageChangeCommand(PageDocument& document, const QString& text, QList<Element> before,
                      QList<Element> after, int mergeId = -1, const QString& subject = {});

    // The edit was made on the page before the step was recorded, so the first redo has nothing
    // to do.
    void redo() override;
    void undo() override;
    int id() const override { return mMergeId; }
    bool mergeWith(const QUndoCommand* other) override;

    // Whether the step changes what a page file holds. Restacking does not: the page image places
    // fields by kind and labels by number.
    bool ChangesPageFile() const { return mChangesPageFile; }

private:
    PageDocument& mDocument;
    QList<Element> mBefore;
    QList<Element> mAfter;
    int mMergeId;
    QString mSubject;
    bool mChangesPageFile;
    bool mApplied = true;
};

// Whether two element lists give the same page file: the same elements, whatever their order.
// Selection marks do not count.
bool SamePageFile(const QList<Element>& a, const QList<Element>& b);

// Whether two element lists are the same, order included. Selection marks do not count.
bool SameElements(const QList<Element>& a, const QList<Element>& b);

} // namespace zel
