#include "editing/selection_cycle.h"

namespace zel {

QString NextInStackingOrder(const QList<Element>& elements, const QString& current,
                            bool backwards) {
    const qsizetype count = elements.size();
    if (count == 0) {
        return {};
    }
    qsizetype index = -1;
    for (qsizetype i = 0; i < count; ++i) {
        if (elements[i].name == current) {
            index = i;
        }
    }
    if (index < 0) {
        return elements[backwards ? count - 1 : 0].name;
    }
    const qsizetype next = backwards ? (index + count - 1) % count : (index + 1) % count;
    return elements[next].name;
}

} // namespace zel
