/*
 * Holds the selection as names rather than pointers and looks them up in the page when an element
 * is needed. The end of the member list is the current element, so making another one current
 * means moving its name there. Signals from the page drop names that have gone, and Changed is
 * sent only after both containers have their new content.
 */
#include "editing/selection.h"

namespace zel {

// The page is kept by reference and read by later calls, so it must outlive the selection.
Selection::Selection(const Page& page, QObject* parent) : QObject(parent), mPage(page) {
    connect(&page, &Page::ElementRemoved, this, &Selection::Forget);
    connect(&page, &Page::Cleared, this, &Selection::ForgetAll);
}

// Returns a reference into the member list, so copy the name before anything changes the
// selection. The static string gives the empty case something lasting to refer to.
const QString& Selection::Current() const {
    static const QString kNone;
    return mMembers.isEmpty() ? kNone : mMembers.constLast();
}

const Element* Selection::CurrentElement() const {
    return mMembers.isEmpty() ? nullptr : mPage.Find(mMembers.constLast());
}

// Walks the page rather than the member list, which is in order of adding: with A below B,
// selecting B and then A still gives A, B.
QStringList Selection::Names() const {
    QStringList names;
    for (const Element& element : mPage.Elements()) {
        if (mMembers.contains(element.name)) {
            names.append(element.name);
        }
    }
    return names;
}

bool Selection::SelectOnly(const QString& name) {
    // An unknown name returns before the list is cleared, so the old selection survives.
    if (!name.isEmpty() && !mPage.Find(name)) {
        return false;
    }
    mMembers.clear();
    if (!name.isEmpty()) {
        mMembers.append(name);
        mOutlined.insert(name);
    }
    emit Changed();
    return true;
}

bool Selection::Add(const QString& name) {
    if (name.isEmpty() || !mPage.Find(name)) {
        return false;
    }
    // Taking the name out first avoids a duplicate and makes a selected element current again:
    // adding A to A, B, C gives B, C, A.
    mMembers.removeOne(name);
    mMembers.append(name);
    mOutlined.insert(name);
    emit Changed();
    return true;
}

bool Selection::Remove(const QString& name) {
    if (!mMembers.removeOne(name)) {
        return false;
    }
    emit Changed();
    return true;
}

bool Selection::Toggle(const QString& name) {
    return Contains(name) ? Remove(name) : Add(name);
}

void Selection::SelectAll() {
    const QList<Element>& elements = mPage.Elements();
    if (elements.isEmpty()) {
        return;
    }
    // Copied before the list is cleared, because it is put back at the end below.
    const QString current = mMembers.isEmpty() ? elements.last().name : mMembers.last();
    mMembers.clear();
    for (const Element& element : elements) {
        mMembers.append(element.name);
        mOutlined.insert(element.name);
    }
    // The current one stays the last added.
    mMembers.removeOne(current);
    mMembers.append(current);
    emit Changed();
}

void Selection::Replace(const QStringList& names, const QString& current) {
    QStringList members;
    for (const QString& name : names) {
        if (!members.contains(name) && mPage.Find(name)) {
            members.append(name);
        }
    }
    // The current one is the last added: `current`, else the last of `names`.
    if (members.contains(current)) {
        members.removeOne(current);
        members.append(current);
    }
    // Equal members do not prove that nothing changes: Restore sets members and marks separately,
    // so a member may still lack its mark.
    bool outlinesGrow = false;
    for (const QString& name : members) {
        outlinesGrow = outlinesGrow || !mOutlined.contains(name);
    }
    if (members == mMembers && !outlinesGrow) {
        return;
    }
    mMembers = members;
    for (const QString& name : members) {
        mOutlined.insert(name);
    }
    emit Changed();
}

void Selection::SelectNone() {
    if (mMembers.isEmpty()) {
        return;
    }
    mMembers.clear();
    emit Changed();
}

void Selection::Restore(const QStringList& members, const QSet<QString>& outlined) {
    QStringList keptMembers;
    for (const QString& name : members) {
        if (!keptMembers.contains(name) && mPage.Find(name)) {
            keptMembers.append(name);
        }
    }
    QSet<QString> keptOutlines;
    for (const QString& name : outlined) {
        if (mPage.Find(name)) {
            keptOutlines.insert(name);
        }
    }
    // The list comparison includes order, so the same names with another one last count as a
    // change.
    if (keptMembers == mMembers && keptOutlines == mOutlined) {
        return;
    }
    mMembers = keptMembers;
    mOutlined = keptOutlines;
    emit Changed();
}

void Selection::Forget(const QString& name) {
    mOutlined.remove(name);
    if (mMembers.removeOne(name)) {
        emit Changed();
    }
}

void Selection::ForgetAll() {
    mOutlined.clear();
    if (!mMembers.isEmpty()) {
        mMembers.clear();
        emit Changed();
    }
}

} // namespace zel
