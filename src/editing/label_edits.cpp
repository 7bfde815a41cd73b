/*
 * Changes the text, size and colour of the selected free text labels in two passes: the first
 * plans and checks each label, the second writes them all within a single document edit.
 * LabelToEdit names the label to edit when it is the sole selection.
 */
#include "editing/label_edits.h"

#include "editing/page_document.h"
#include "model/page.h"
#include "model/placement.h"

#include <QList>

namespace zel {

namespace {

struct PlannedLabel {
    QString name;
    int textSize;
    int textColour;
    QByteArray text;
    QSize size;
};

} // namespace

QString ChangeSelectedLabels(PageDocument& document, const LabelChange& change,
                             const TextMeasure& measure, const QString& stepName) {
    // A missing text keeps each label's own, but an empty one drops the whole change, including
    // any size or colour given with it.
    if (change.text && change.text->isEmpty()) {
        return {};
    }
    // Every label is checked before any changes, so a refusal leaves them all as they were.
    QList<PlannedLabel> planned;
    for (const QString& name : document.Selected().Names()) {
        const Element* element = document.CurrentPage().Find(name);
        if (!element || ClassOf(*element) != ElementClass::FreeText) {
            continue;
        }
        // Values not given come from the label itself, so a change of size alone still checks the
        // existing text at the new size.
        PlannedLabel label{name, change.textSize.value_or(TextSizeOf(*element)),
                           change.textColour.value_or(TextColourOf(*element)),
                           change.text.value_or(TextOf(*element)), QSize()};
        const QString refusal = FreeTextRefusal(label.text, label.textSize, measure,
                                                PlacementPath::DoubleClick, &label.size);
        if (!refusal.isEmpty()) {
            return refusal;
        }
        planned.append(label);
    }
    if (planned.isEmpty()) {
        return {};
    }
    // Edit runs the function before it returns, so capturing the local list by reference is sound.
    document.Edit(stepName, [&planned](Page& page) {
        bool changed = false;
        for (const PlannedLabel& label : planned) {
            // The call stands left of the || so that it runs for each label; the other way round,
            // the first change would skip the rest.
            changed = page.SetFreeText(label.name, label.textSize, label.textColour, label.text,
                                       label.size) ||
                      changed;
        }
        return changed;
    });
    return {};
}

QString LabelToEdit(const PageDocument& document) {
    const Selection& selection = document.Selected();
    const Element* element = selection.CurrentElement();
    if (selection.Count() != 1 || !element || ClassOf(*element) != ElementClass::FreeText) {
        return {};
    }
    return element->name;
}

} // namespace zel
