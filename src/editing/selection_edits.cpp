/*
 * Turns operations on the selection into single document edits. Each edit first copies the
 * selected names in stacking order, because the selection itself can shrink while elements are
 * removed, and returns false when there are none. It then hands Edit a callback that goes through
 * the names and reports whether anything changed. The callbacks refer to local variables, so they
 * rely on Edit running them before it returns. Nudging a group and typing a position work out one
 * shared travel before the edit begins.
 */
#include "editing/selection_edits.h"

#include "editing/gesture_rules.h"
#include "editing/group_move.h"
#include "editing/page_change_command.h"
#include "editing/page_document.h"
#include "model/page.h"

#include <QCoreApplication>

namespace zel {

namespace {

// Free functions have no tr() of their own, so the texts are looked up under this fixed context.
// Translations are stored by context, so changing the name would lose them.
QString Tr(const char* text) {
    return QCoreApplication::translate("SelectionEdits", text);
}

} // namespace

QString DeleteQuestion(int count) {
    if (count <= 1) {
        return Tr("Do you confirm this object deletion?");
    }
    return Tr("Do you confirm the deletion of these %1 objects?").arg(count);
}

bool RemoveSelected(PageDocument& document, const QString& stepName) {
    const QStringList names = document.Selected().Names();
    if (names.isEmpty()) {
        return false;
    }
    return document.Edit(stepName, [&names](Page& page) {
        bool removed = false;
        for (const QString& name : names) {
            // The call stands left of the ||, so it runs for each name; the other way round, the
            // loop would stop removing after the first success.
            removed = page.Remove(name) || removed;
        }
        return removed;
    });
}

bool BringSelectedToFront(PageDocument& document, const QString& stepName) {
    const QStringList names = document.Selected().Names();
    if (names.isEmpty()) {
        return false;
    }
    // Bottom first, so they keep their order among themselves on top.
    return document.Edit(stepName, [&names](Page& page) {
        // With A, B, C, D on the page and A and C selected, the passes give B, C, D, A and then B,
        // D, A, C.
        bool found = false;
        for (const QString& name : names) {
            found = page.BringToFront(name) || found;
        }
        return found;
    });
}

bool SendSelectedToBack(PageDocument& document, const QString& stepName) {
    const QStringList names = document.Selected().Names();
    if (names.isEmpty()) {
        return false;
    }
    // Top first, so they keep their order among themselves at the bottom.
    return document.Edit(stepName, [&names](Page& page) {
        // With A, B, C, D on the page and B and D selected, the passes give D, A, B, C and then B,
        // D, A, C.
        bool found = false;
        for (auto name = names.crbegin(); name != names.crend(); ++name) {
            found = page.SendToBack(*name) || found;
        }
        return found;
    });
}

QString ArrangementCaption(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::AlignLeft:
        return Tr("Align left edges");
    case Arrangement::AlignRight:
        return Tr("Align right edges");
    case Arrangement::AlignTop:
        return Tr("Align top edges");
    case Arrangement::AlignBottom:
        return Tr("Align bottom edges");
    case Arrangement::AlignHorizontalCentres:
        return Tr("Align horizontal centres");
    case Arrangement::AlignVerticalCentres:
        return Tr("Align vertical centres");
    case Arrangement::DistributeHorizontally:
        return Tr("Distribute horizontally");
    case Arrangement::DistributeVertically:
        return Tr("Distribute vertically");
    }
    return {};
}

bool ArrangeSelected(PageDocument& document, Arrangement arrangement) {
    const QStringList names = document.Selected().Names();
    if (names.isEmpty()) {
        return false;
    }
    return document.Edit(ArrangementCaption(arrangement),
                         [&](Page& page) { return ArrangeElements(page, names, arrangement); });
}

bool NudgeSelected(PageDocument& document, QPoint step, const QString& stepName) {
    const QStringList names = document.Selected().Names();
    if (names.isEmpty() || step.isNull()) {
        return false;
    }
    // A single element goes through NudgeElement; only several need a travel agreed between them.
    // The merge key and the name identify whose nudges may join.
    if (names.size() == 1) {
        return document.Edit(
            stepName, [&](Page& page) { return NudgeElement(page, names.front(), step); },
            PageChangeCommand::kNudgeMergeKey, names.front());
    }
    GroupMoveRequest request;
    QStringList moving;
    // Elements that cannot move are left out of the request, so they neither limit the travel of
    // the others nor get moved below.
    for (const QString& name : names) {
        const Element* element = document.CurrentPage().Find(name);
        if (!element || !IsMovable(*element)) {
            continue;
        }
        request.members.append(MovableBoxOf(*element));
        moving.append(name);
    }
    request.travel = step;
    // With snapping suspended, an arrow step is not pulled towards a nearby snap position.
    request.suspended = true;
    const QPoint travel = GroupMoveStep(request).travel;
    // The group may have no room left in the direction of the step; returning here keeps Edit from
    // being called for nothing.
    if (travel.isNull()) {
        return false;
    }
    // The merge text lists all selected names, including those that cannot move. Names gives them
    // in stacking order, so the order in which they were selected makes no difference.
    return document.Edit(
        stepName,
        [&](Page& page) {
            bool moved = false;
            for (const QString& name : moving) {
                moved = page.MoveBy(name, travel.x(), travel.y()) || moved;
            }
            return moved;
        },
        PageChangeCommand::kNudgeMergeKey, names.join(QLatin1Char(',')));
}

bool MoveSelectionTo(PageDocument& document, PanelNumber number, int value,
                     const QString& stepName) {
    const Selection& selection = document.Selected();
    const QStringList names = selection.Names();
    const bool horizontal = number == PanelNumber::X;
    // Only X and Y are handled here; another panel number is refused before any state is read.
    if (names.isEmpty() || (!horizontal && number != PanelNumber::Y)) {
        return false;
    }
    const Page& page = document.CurrentPage();
    const PanelState state = PanelStateForSelection(page, names, selection.Current());
    const NumberEditorState& editor = horizontal ? state.x : state.y;
    const NumberLimits limits = AcceptedSelectionValues(page, names, number);
    // The limits are worked out for the selection as a whole, so a value is accepted or refused
    // for all elements together, before the page is touched.
    if (!editor.enabled || value < limits.minimum || value > limits.maximum) {
        return false;
    }
    // The typed value is turned into a distance, so the elements keep their spacing: with the box
    // at 40 and 55 typed, the step is 15, and elements at 40 and 70 go to 55 and 85.
    const int step = value - editor.value;
    return document.Edit(stepName, [&](Page& edited) {
        bool moved = false;
        for (const QString& name : names) {
            moved = edited.MoveBy(name, horizontal ? step : 0, horizontal ? 0 : step) || moved;
        }
        return moved;
    });
}

bool EditSelected(PageDocument& document, const QString& stepName,
                  const std::function<bool(Page&, const QString&)>& change) {
    const QStringList names = document.Selected().Names();
    if (names.isEmpty()) {
        return false;
    }
    return document.Edit(stepName, [&](Page& page) {
        bool changed = false;
        for (const QString& name : names) {
            // The change is called for each name even after an earlier one succeeded, and a false
            // result does not stop the loop or undo earlier changes here.
            changed = change(page, name) || changed;
        }
        return changed;
    });
}

} // namespace zel
