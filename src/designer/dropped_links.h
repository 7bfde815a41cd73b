#pragma once

// The connections a window part holds to what it follows (a page, a set, a history), let go all
// at once when it follows another.

#include <QList>
#include <QMetaObject>
#include <QObject>

namespace zel {

inline void DropLinks(QList<QMetaObject::Connection>& links) {
    for (const QMetaObject::Connection& link : std::as_const(links))
        QObject::disconnect(link);
    links.clear();
}

} // namespace zel
