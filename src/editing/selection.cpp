#include "editing/selection.h"

namespace zel {

Selection::Selection(const Page& page, QObject* parent) : QObject(parent), mPage(page) {
    connect(&page, &Page::ElementRemoved, this, &Selection::Forget);
    connect(&page, &Page::Cleared, this, &Selection::ForgetAll);
}

const Element* Selection::CurrentElement() const {
    return mCurrent.isEmpty() ? nullptr : mPage.Find(mCurrent);
}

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
    if (!name.isEmpty() && !mPage.Find(name)) {
        return false;
    }
    mMembers.clear();
    if (!name.isEmpty()) {
        mMembers.append(name);
        mOutlined.insert(name);
    }
    mCurrent = name;
    emit Changed();
    return true;
}

bool Selection::Add(const QString& name) {
    if (name.isEmpty() || !mPage.Find(name)) {
        return false;
    }
    mMembers.removeOne(name);
    mMembers.append(name);
    mOutlined.insert(name);
    mCurrent = name;
    emit Changed();
    return true;
}

bool Selection::Remove(const QString& name) {
    if (!mMembers.removeOne(name)) {
        return false;
    }
    mCurrent = mMembers.isEmpty() ? QString() : mMembers.last();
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
    mMembers.clear();
    for (const Element& element : elements) {
        mMembers.append(element.name);
        mOutlined.insert(element.name);
    }
    const QString current = mCurrent.isEmpty() ? elements.last().name : mCurrent;
    // The current one stays the last added.
    mMembers.removeOne(current);
    mMembers.append(current);
    mCurrent = current;
    emit Changed();
}

void Selection::Replace(const QStringList& names, const QString& current) {
    QStringList members;
    for (const QString& name : names) {
        if (!members.contains(name) && mPage.Find(name)) {
            members.append(name);
        }
    }
    const QString now = members.contains(current) ? current
                        : members.isEmpty()       ? QString()
                                                  : members.last();
    // The current one is the last added.
    members.removeOne(now);
    if (!now.isEmpty()) {
        members.append(now);
    }
    bool outlinesGrow = false;
    for (const QString& name : members) {
        outlinesGrow = outlinesGrow || !mOutlined.contains(name);
    }
    if (members == mMembers && now == mCurrent && !outlinesGrow) {
        return;
    }
    mMembers = members;
    mCurrent = now;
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
    mCurrent.clear();
    emit Changed();
}

void Selection::RestoreOutlines(const QSet<QString>& names) {
    const qsizetype before = mOutlined.size();
    for (const QString& name : names) {
        if (mPage.Find(name)) {
            mOutlined.insert(name);
        }
    }
    if (mOutlined.size() != before) {
        emit Changed();
    }
}

void Selection::Forget(const QString& name) {
    mOutlined.remove(name);
    if (mMembers.removeOne(name)) {
        if (mCurrent == name) {
            mCurrent = mMembers.isEmpty() ? QString() : mMembers.last();
        }
        emit Changed();
    }
}

void Selection::ForgetAll() {
    mOutlined.clear();
    if (!mMembers.isEmpty()) {
        mMembers.clear();
        mCurrent.clear();
        emit Changed();
    }
}

} // namespace zel
