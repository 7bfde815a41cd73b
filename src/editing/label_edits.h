#pragma once

// Free text labels changed after placing: their text, text size and text colour, as the property
// panel, a double-click on a label and F2 change them. Each change is one undo step; a text the
// page cannot take is refused with the message placing gives it.

#include "model/element.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zel {

class PageDocument;

// What changes; what is not given stays as each label has it.
struct LabelChange {
    std::optional<QByteArray> text; // UTF-8
    std::optional<int> textSize;    // 0, 1, 2
    std::optional<int> textColour;  // 0 black, 3 grey
};

// Applies `change` to every selected free text label, as one step named `stepName`; other
// selected elements stay as they are. A text longer than 20 bytes, or one that makes a label
// wider than the page ("The free text label size exceeded screen width."), refuses the whole
// change: the refusal is returned and nothing changes. An empty text changes nothing. A label
// that still fits the page but not where it stands moves left (and up) until it fits. Returns ""
// when changed or when there was nothing to change.
QString ChangeSelectedLabels(PageDocument& document, const LabelChange& change,
                             const TextMeasure& measure, const QString& stepName);

// The selected free text label when it is the one element selected, else "": the label a
// double-click, F2 or the panel's text box edits.
QString LabelToEdit(const PageDocument& document);

} // namespace zel
