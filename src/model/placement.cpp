/*
 * Decides whether an element may join a page and builds one from a palette item. CreateFromPalette
 * first asks CanAdd for a verdict, which carries either the new element's name or a refusal. It
 * then branches on the item's sort to look up a definition or check the typed text, and fills in
 * size and position. The page changes only in the last step, Place, so a refused or ignored
 * request leaves it as it was.
 */
#include "model/placement.h"

#include "model/catalogue.h"
#include "model/field_geometry.h"
#include "model/messages.h"
#include "model/page.h"

#include <algorithm>

namespace zel {

namespace {

using Outcome = PlacementResult::Outcome;

PlacementResult Refused(const QString& message) {
    return {Outcome::Refused, QString(), message};
}

// Where a drop puts an element's corner on one axis: on the page, as the page file holds it (a
// left of 0 to 239, a top of 0 to 319). An element dropped across the top or left edge is
// brought inside on that axis, so the canvas shows what a save writes.
int CornerOnPage(int position, int pageSize) {
    // With a page width of 240, a drop at -5 lands on 0 and one at 300 lands on 239.
    return std::clamp(position, 0, pageSize - 1);
}

PlacementResult Place(Page& page, const Element& element) {
    page.Add(element);
    return {Outcome::Placed, element.name, QString()};
}

} // namespace

// Only reads the page: the name is not reserved, so the element must be added before CanAdd is
// asked again, or both get the same name.
AddVerdict CanAdd(const Page& page, ElementClass elementClass, int kind) {
    const int fieldNumber = page.NextFreeFieldNumber();
    const int labelNumber = page.NextFreeLabelNumber();
    if (fieldNumber == 0) {
        return {QString(), MessageText(kMaxComponentsMessage)};
    }
    if (labelNumber == 0) {
        return {QString(), MessageText(kMaxLabelsMessage)};
    }
    // Labels return before the kind check, so `kind` has no effect for them and a page can hold
    // several.
    if (elementClass == ElementClass::FreeText) {
        return {LabelName(labelNumber), QString()};
    }
    if (!page.IsKindFree(kind)) {
        return {QString(), MessageText(kOnePerKindMessage)};
    }
    return {FieldName(fieldNumber), QString()};
}

QString FreeTextRefusal(const QByteArray& text, int textSize, const TextMeasure& measure,
                        PlacementPath path, QSize* size) {
    // The size counts UTF-8 bytes, not characters: eleven letters "é" take 22 bytes and exceed the
    // limit of 20.
    if (text.size() > kMaxFreeTextLength) {
        return MessageText(kTextLengthMessage);
    }
    const QSize measured = measure ? measure(textSize, text) : QSize(0, 0);
    // Written before the width check, so the caller gets the size of a label refused as too wide,
    // but a text refused for its length leaves `size` untouched.
    if (size) {
        *size = measured;
    }
    if (measured.width() > kPageWidth) {
        return MessageText(path == PlacementPath::Drop ? kTextWidthDropMessage
                                                       : kTextWidthDoubleClickMessage);
    }
    return {};
}

PlacementResult CreateFromPalette(Page& page, const PlacementRequest& request,
                                  const TextMeasure& measure) {
    const PaletteId& id = request.paletteName;
    const bool drop = request.path == PlacementPath::Drop;

    // The limits hold for every sort of item: an id of no sort passes them before it is ignored.
    const PaletteId::Sort sort = id.ItemSort();
    const int kind = id.Kind();
    // An id of no sort is treated as free text here, which spares it the kind check but not the
    // number limits.
    const ElementClass elementClass = sort == PaletteId::Sort::DataField ? ElementClass::DataField
                                      : sort == PaletteId::Sort::GraphicField
                                          ? ElementClass::GraphicField
                                          : ElementClass::FreeText;
    const AddVerdict verdict = CanAdd(page, elementClass, kind);
    if (!verdict.Allowed()) {
        return Refused(verdict.refusal);
    }

    switch (sort) {
    case PaletteId::Sort::GraphicField: {
        const QByteArray variant = QByteArray::number(id.Variant());
        QString message;
        // The lookup reports its failure through the callback, which stores the text in `message`
        // for the refusal below.
        const std::optional<int> index = FindGraphicDefinition(
            kind, variant, [&message](const QString& text) { message = text; });
        if (!index) {
            return Refused(message);
        }
        const GraphicFieldDefinition& definition = kGraphicFields[*index];
        Element element;
        element.name = verdict.name;
        element.kind = kind;
        element.attributes = variant;
        // One default dimension of 0 is enough to make the field take both dimensions from its
        // picture.
        const bool resizable = definition.defaultWidth != 0 && definition.defaultHeight != 0;
        element.width = resizable ? definition.defaultWidth : definition.pictureWidth;
        element.height = resizable ? definition.defaultHeight : definition.pictureHeight;
        // A graphic field may be dropped across the right or bottom edge; it stays there until
        // next moved.
        element.left = definition.fixedLeft != kFreePosition ? definition.fixedLeft
                       : drop ? CornerOnPage(request.left, kPageWidth)
                              : 0;
        // A fixed position wins over the drop point, and each axis is decided separately: a field
        // with only its top fixed still follows the drop horizontally.
        element.top = definition.fixedTop != kFreePosition ? definition.fixedTop
                      : drop                               ? CornerOnPage(request.top, kPageHeight)
                                                           : 0;
        return Place(page, element);
    }
    case PaletteId::Sort::DataField: {
        QString message;
        const std::optional<int> index =
            FindDataDefinition(kind, [&message](const QString& text) { message = text; });
        if (!index) {
            return Refused(message);
        }
        const DataFieldDefinition& definition = kDataFields[*index];
        Element element;
        element.name = verdict.name;
        element.kind = kind;
        element.attributes =
            DataFieldAttributes(definition.sizeCode, definition.digitCount, definition.reverse,
                                definition.border, definition.label);
        // The geometry is computed from the same definition values as the attributes above, so the
        // stored size matches what they describe. Change both calls together.
        const FieldGeometry geometry = ComputeFieldGeometry(
            kind, definition.sizeCode, definition.digitCount, definition.border, definition.label);
        element.width = geometry.width;
        element.height = geometry.height;
        element.left = drop ? CornerOnPage(request.left, kPageWidth) : 0;
        element.top = drop ? CornerOnPage(request.top, kPageHeight) : 0;
        return Place(page, element);
    }
    case PaletteId::Sort::FreeText: {
        const QByteArray& text = request.text;
        // Tested after CanAdd, so on a full page even an empty text gets the limit message rather
        // than being ignored.
        if (text.isEmpty()) {
            return {};
        }
        const int textSize = id.TextSize();
        const int textColour = id.TextColour();
        QSize size;
        const QString refusal = FreeTextRefusal(text, textSize, measure, request.path, &size);
        if (!refusal.isEmpty()) {
            return Refused(refusal);
        }
        Element element;
        element.name = verdict.name;
        element.kind = kFreeTextKind;
        element.attributes = FreeTextAttributes(textSize, textColour, text);
        element.width = size.width();
        element.height = size.height();
        // A double-click sets no corner here and leaves the element's initial position. For a
        // drop, a label 60 wide released at 200 moves to 240 - 60 = 180. The width check has
        // already kept the label within 240, so this limit is not negative.
        if (drop) {
            // Pushed back from the right and bottom edges, then onto the page at the top and
            // left.
            element.left =
                CornerOnPage(std::min(request.left, kPageWidth - element.width), kPageWidth);
            // Height has no check of its own: for a label taller than the page the limit turns
            // negative, and CornerOnPage brings the top back to 0.
            element.top =
                CornerOnPage(std::min(request.top, kPageHeight - element.height), kPageHeight);
        }
        return Place(page, element);
    }
    case PaletteId::Sort::None:
        break;
    }
    return {};
}

} // namespace zel
