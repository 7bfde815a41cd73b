#pragma once

// The one undo step of the designer: the page's elements, the selection and the outlines before
// and after an edit. Every edit (place, paste, move, resize, a property, delete, restacking,
// clear) is one of these; undo and redo put back exactly the elements that differ, in their
// stacking order, and the selection and outlines as they were.

#include "model/element.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUndoCommand>

namespace zel {

class PageDocument;

// The elements of a page, the names selected among them (in the order added, the current one
// last) and the names outlined, as a step records them.
struct PageState {
    QList<Element> elements;
    QStringList selected;
    QSet<QString> outlined;
};

class PageChangeCommand : public QUndoCommand {
public:
    // The id() of every page change: the document tells its steps by it.
    static constexpr int kId = 1;
    // Steps with the same merge key and the same subject element join into one while they follow
    // each other (arrow-key nudges); -1 never merges.
    static constexpr int kNudgeMergeKey = 1;

    PageChangeCommand(PageDocument& document, const QString& text, PageState before,
                      PageState after, int mergeKey = -1, const QString& subject = {});

    // The edit was made on the page before the step was recorded, so the first redo has nothing
    // to do.
    void redo() override;
    void undo() override;
    int id() const override { return kId; }
    bool mergeWith(const QUndoCommand* other) override;

    // Whether the step changes what a page file holds. Restacking does not: the page image places
    // fields by kind and labels by number.
    bool ChangesPageFile() const { return mChangesPageFile; }

private:
    PageDocument& mDocument;
    PageState mBefore;
    PageState mAfter;
    int mMergeKey;
    QString mSubject;
    bool mChangesPageFile;
    bool mApplied = true;
};

// Whether two element lists give the same page file: the same elements, whatever their order.
bool SamePageFile(const QList<Element>& a, const QList<Element>& b);

} // namespace zel
