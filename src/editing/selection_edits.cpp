#include "editing/selection_edits.h"

#include "editing/page_document.h"

namespace zel {

bool RemoveSelected(PageDocument& document, const QString& stepName) {
    const QStringList names = document.Selected().Names();
    if (names.isEmpty())
        return false;
    return document.Edit(stepName, [&names](Page& page) {
        bool removed = false;
        for (const QString& name : names)
            removed = page.Remove(name) || removed;
        return removed;
    });
}

bool BringSelectedToFront(PageDocument& document, const QString& stepName) {
    const QStringList names = document.Selected().Names();
    if (names.isEmpty())
        return false;
    // Bottom first, so they keep their order among themselves on top.
    return document.Edit(stepName, [&names](Page& page) {
        bool found = false;
        for (const QString& name : names)
            found = page.BringToFront(name) || found;
        return found;
    });
}

bool SendSelectedToBack(PageDocument& document, const QString& stepName) {
    const QStringList names = document.Selected().Names();
    if (names.isEmpty())
        return false;
    // Top first, so they keep their order among themselves at the bottom.
    return document.Edit(stepName, [&names](Page& page) {
        bool found = false;
        for (auto name = names.crbegin(); name != names.crend(); ++name)
            found = page.SendToBack(*name) || found;
        return found;
    });
}

} // namespace zel
