/*
 * Tries to place the item and, when a free text sample comes back Ignored, asks for its text and
 * tries once more with it.
 */
#include "designer/placing.h"

#include "designer/dialogs.h"
#include "designer/pictures.h"
#include "editing/page_document.h"

#include <QCoreApplication>

namespace zel {

bool PlaceFromPalette(PageDocument& document, Dialogs& dialogs, QWidget* parent,
                      PlacementRequest request) {
    const TextMeasure measure = FreeTextMeasure();
    PlacementResult result = document.Place(request, measure);
    // A free text sample passes the page limits first, and only then asks for its text.
    if (result.outcome == PlacementResult::Outcome::Ignored && request.paletteName.IsFreeText()) {
        const QString text = dialogs.InputText(
            parent, QCoreApplication::translate("zel::PageCanvas", "Free text label"),
            QCoreApplication::translate("zel::PageCanvas", "Please input here the text caption"));
        if (text.isEmpty())
            return false;
        request.text = text.toUtf8();
        // This attempt can be refused where the first was not, since only it carries the text, so
        // the check for a refusal stands after both.
        result = document.Place(request, measure);
    }
    if (result.outcome == PlacementResult::Outcome::Refused)
        dialogs.Refuse(parent, result.message);
    return result.Placed();
}

} // namespace zel
