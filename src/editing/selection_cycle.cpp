/*
 * Steps one place along the element list by name, without wrapping round at either end.
 */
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
    // Index -1 needs its own case: stepping backwards from it would give nothing instead of the
    // top element.
    if (index < 0) {
        return elements[backwards ? count - 1 : 0].name;
    }
    const qsizetype next = backwards ? index - 1 : index + 1;
    return next < 0 || next >= count ? QString() : elements[next].name;
}

} // namespace zel
