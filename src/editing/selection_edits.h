#pragma once

// Edits of everything selected at once, each one undo step named `stepName` (or after the
// arrangement) that does nothing when nothing is selected: deleting (and the removal of a cut),
// restacking, lining up, nudging and the option choices of the property panel. Elements not
// selected stay as they are.

#include "editing/arrange.h"
#include "editing/panel_rules.h"

#include <QPoint>
#include <QString>
#include <functional>

namespace zel {

class Page;
class PageDocument;

// The question Delete asks: for one element "Do you confirm this object deletion?", for several
// the same in their number ("Do you confirm the deletion of these 3 objects?").
QString DeleteQuestion(int count);

// Removes the selected elements (Delete, and the removal of a cut). Returns whether anything was
// removed.
bool RemoveSelected(PageDocument& document, const QString& stepName);
// Puts the selected elements on top / at the bottom of the stacking order, keeping their order
// among themselves.
bool BringSelectedToFront(PageDocument& document, const QString& stepName);
bool SendSelectedToBack(PageDocument& document, const QString& stepName);

// The caption of an arrangement in the menu, which is also the name of its undo step.
QString ArrangementCaption(Arrangement arrangement);

// Lines up the selected elements (see Arrange) as one step. Returns whether any moved.
bool ArrangeSelected(PageDocument& document, Arrangement arrangement);

// Moves every selected element that can move by `step` along its free axes; the selection stops
// as a whole at the page edges. Consecutive nudges of the same selection join into one step.
// Returns whether anything moved.
bool NudgeSelected(PageDocument& document, QPoint step, const QString& stepName);

// The X (or Y) typed into the panel with several elements selected: they all move by one step, so
// that their box's left (top) becomes `value`, as one step named `stepName`. Refused (false,
// nothing changes) where the box would leave the page or an element is fixed on that axis.
bool MoveSelectionTo(PageDocument& document, PanelNumber number, int value,
                     const QString& stepName);

// Runs `change` on every selected element it applies to (in stacking order), as one step named
// `stepName`; `change` returns whether it changed the element. Returns whether any changed.
bool EditSelected(PageDocument& document, const QString& stepName,
                  const std::function<bool(Page&, const QString&)>& change);

} // namespace zel
