#pragma once

// The element menu's edits of what is selected: delete (and the removal of a cut) and
// restacking. Each is one undo step named `stepName` and does nothing when nothing is selected.

#include <QString>

namespace zel {

class PageDocument;

// Removes the selected elements. Returns whether anything was removed.
bool RemoveSelected(PageDocument& document, const QString& stepName);
// Puts the selected elements on top / at the bottom of the stacking order.
bool BringSelectedToFront(PageDocument& document, const QString& stepName);
bool SendSelectedToBack(PageDocument& document, const QString& stepName);

} // namespace zel
