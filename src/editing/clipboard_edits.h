#pragma once

// The clipboard's edits of the page, without the clipboard itself: what Ctrl+C puts there (the
// element JSON that zelpage reads), what Ctrl+V makes of a text, and Ctrl+D. Pasting goes through
// the placing rules and messages and is one undo step however many elements it adds.

#include "model/element.h"

#include <QByteArray>
#include <QString>

namespace zel {

class PageDocument;

// The selected elements as page JSON ({"elements": [ ... ]}, in stacking order), "" when nothing
// is selected. An element left across an edge (a graphic field dropped so) is copied where it
// would be kept inside the page, so the JSON is one the page rules accept.
QByteArray SelectedElementJson(const PageDocument& document);

struct PasteOutcome {
    enum class Result {
        NotElements, // the text is not page JSON at all: nothing happens
        Refused,     // page JSON that cannot be pasted: `message` names the element as the
                     // text has it and says why ("element 1 (AF05, Ground speed): Only one
                     // component ..."), nothing changed
        Pasted,      // every element added as one step and selected, the last one current
    };
    Result result = Result::NotElements;
    QString message;
};

// Pastes the elements of page JSON text (one copied element, or a whole page) on top of the page,
// as one undo step named `stepName`.
PasteOutcome PasteElementJson(PageDocument& document, const QByteArray& text,
                              const TextMeasure& measure, const QString& stepName);

// Why Duplicate cannot run now, "" when it can: it needs a selection of free text labels alone
// (a field kind stands once on a page, so no field can be duplicated) and room for as many more
// labels on the page (the placing message when there is none).
QString DuplicateRefusal(const PageDocument& document);

// Duplicate (Ctrl+D): a copy of each selected free text label, 10 pixels lower right where the
// label stands, as one undo step named `stepName`; the copies are selected. Returns the refusal
// (DuplicateRefusal), and then nothing changes; "" when duplicated.
QString DuplicateSelected(PageDocument& document, const QString& stepName);

} // namespace zel
