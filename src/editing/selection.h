#pragma once

// What the designer has selected on the page: a set of element names with a current one (the one
// the property panel shows, the last one added), and the outline marks of elements that were
// selected once. Owned by the document, which alone changes it (its changing operations are the
// document's); views read it and listen to Changed. It follows the page by itself: an element
// that leaves the page leaves the selection and loses its mark.

#include "model/page.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace zel {

class Selection : public QObject {
    Q_OBJECT

public:
    explicit Selection(const Page& page, QObject* parent = nullptr);

    // The current element's name, "" when nothing is selected.
    const QString& Current() const;
    const Element* CurrentElement() const;
    bool IsEmpty() const { return mMembers.isEmpty(); }
    qsizetype Count() const { return mMembers.size(); }
    bool Contains(const QString& name) const { return mMembers.contains(name); }
    // The selected names in stacking order, bottom first.
    QStringList Names() const;

    // Selected now or once: the grey dotted outline stays after the selection moves on.
    bool IsOutlined(const QString& name) const { return mOutlined.contains(name); }
    const QSet<QString>& Outlined() const { return mOutlined; }
    // The selected names in the order they were added, the current one last.
    const QStringList& Members() const { return mMembers; }

signals:
    // The selected set, the current element or the outlines changed.
    void Changed();

private:
    friend class PageDocument;

    // The element alone becomes selected and current; "" selects none. Selecting the current
    // element alone again still sends Changed (the panel shows it afresh). False, changing
    // nothing, when there is no such element.
    bool SelectOnly(const QString& name);
    // Adds the element, which becomes current. False when there is no such element.
    bool Add(const QString& name);
    // Takes the element out; when it was current, the last one added before it becomes current.
    // False when it was not selected.
    bool Remove(const QString& name);
    // Adds the element when it is not selected, else takes it out.
    bool Toggle(const QString& name);
    // Every element; the current one stays current, else the top element becomes current.
    void SelectAll();
    void SelectNone();
    // Exactly these elements become selected, `current` the current one (the last of `names`
    // when it is not among them), with one Changed and only when something differs. Names not on
    // the page are passed over. A rubber band selects this way on every pointer move.
    void Replace(const QStringList& names, const QString& current);

    // Exactly these members (in the order added) and outlines, as an undo step recorded them,
    // with one Changed and only when something differs. Names not on the page are passed over.
    void Restore(const QStringList& members, const QSet<QString>& outlined);

    void Forget(const QString& name);
    void ForgetAll();

    const Page& mPage;
    // In the order they were added; the current one is the last.
    QStringList mMembers;
    QSet<QString> mOutlined;
};

} // namespace zel
