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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The sort of palette item a name stands for: "img" + 2 digits, "gra" + 3 digits, "txt" + 3
// digits. The numbers are read from the name, so an unknown kind reaches the catalogue lookup
// and is refused with its message.
enum class NameSort { None, Data, Graphic, FreeText };

NameSort SortOf(const QByteArray& name) {
    auto digits = [&name](int from) {
        for (int i = from; i < name.size(); ++i) {
            if (!IsDigit(name[i])) {
                return false;
            }
        }
        return true;
    };
    if (name.size() == 5 && name.startsWith("img") && digits(3)) {
        return NameSort::Data;
    }
    if (name.size() == 6 && name.startsWith("gra") && digits(3)) {
        return NameSort::Graphic;
    }
    if (name.size() == 6 && name.startsWith("txt") && digits(3)) {
        return NameSort::FreeText;
    }
    return NameSort::None;
}

// Where a drop puts an element's corner on one axis: on the page, as the page file holds it (a
// left of 0 to 239, a top of 0 to 319). An element dropped across the top or left edge is
// brought inside on that axis, so the canvas shows what a save writes.
int CornerOnPage(int position, int pageSize) {
    return std::clamp(position, 0, pageSize - 1);
}

int Digit(const QByteArray& name, int index) {
    return name[index] - '0';
}

PlacementResult Place(Page& page, const Element& element) {
    page.Add(element);
    return {Outcome::Placed, element.name, QString()};
}

} // namespace

PlacementResult CreateFromPalette(Page& page, const PlacementRequest& request,
                                  const TextMeasure& measure) {
    const QByteArray& name = request.paletteName;
    const bool drop = request.path == PlacementPath::Drop;

    const int fieldNumber = page.NextFreeFieldNumber();
    const int labelNumber = page.NextFreeLabelNumber();
    // Both limits hold for every sort of item: a page with 20 labels takes no field either.
    if (fieldNumber == 0) {
        return Refused(QString::fromUtf8(kMaxComponentsMessage));
    }
    if (labelNumber == 0) {
        return Refused(QString::fromUtf8(kMaxLabelsMessage));
    }

    switch (SortOf(name)) {
    case NameSort::Graphic: {
        const int kind = Digit(name, 3) * 10 + Digit(name, 4);
        const QByteArray variant = name.right(1);
        if (!page.IsKindFree(kind)) {
            return Refused(QString::fromUtf8(kOnePerKindMessage));
        }
        QString message;
        const std::optional<int> index = FindGraphicDefinition(
            kind, variant, [&message](const QString& text) { message = text; });
        if (!index) {
            return Refused(message);
        }
        const GraphicFieldDefinition& definition = kGraphicFields[*index];
        Element element;
        element.name = FieldName(fieldNumber);
        element.kind = kind;
        element.attributes = variant;
        const bool resizable = definition.defaultWidth != 0 && definition.defaultHeight != 0;
        element.width = resizable ? definition.defaultWidth : definition.pictureWidth;
        element.height = resizable ? definition.defaultHeight : definition.pictureHeight;
        // A graphic field may be dropped across the right or bottom edge; it stays there until
        // next moved.
        element.left = definition.fixedLeft != kFreePosition ? definition.fixedLeft
                       : drop ? CornerOnPage(request.left, kPageWidth)
                              : 0;
        element.top = definition.fixedTop != kFreePosition ? definition.fixedTop
                      : drop                               ? CornerOnPage(request.top, kPageHeight)
                                                           : 0;
        return Place(page, element);
    }
    case NameSort::Data: {
        const int kind = Digit(name, 3) * 10 + Digit(name, 4);
        if (!page.IsKindFree(kind)) {
            return Refused(QString::fromUtf8(kOnePerKindMessage));
        }
        QString message;
        const std::optional<int> index =
            FindDataDefinition(kind, [&message](const QString& text) { message = text; });
        if (!index) {
            return Refused(message);
        }
        const DataFieldDefinition& definition = kDataFields[*index];
        Element element;
        element.name = FieldName(fieldNumber);
        element.kind = kind;
        element.attributes =
            DataFieldAttributes(definition.sizeCode, definition.digitCount, definition.reverse,
                                definition.border, definition.label);
        const FieldGeometry geometry = ComputeFieldGeometry(
            kind, definition.sizeCode, definition.digitCount, definition.border, definition.label);
        element.width = geometry.width;
        element.height = geometry.height;
        element.left = drop ? CornerOnPage(request.left, kPageWidth) : 0;
        element.top = drop ? CornerOnPage(request.top, kPageHeight) : 0;
        return Place(page, element);
    }
    case NameSort::FreeText: {
        const QByteArray& text = request.text;
        if (text.isEmpty()) {
            return {};
        }
        if (text.size() > kMaxFreeTextLength) {
            return Refused(QString::fromUtf8(kTextLengthMessage));
        }
        const int textSize = Digit(name, 3);
        const int textColour = Digit(name, 4);
        const QSize size = measure ? measure(textSize, text) : QSize(0, 0);
        if (size.width() > kPageWidth) {
            return Refused(
                QString::fromUtf8(drop ? kTextWidthDropMessage : kTextWidthDoubleClickMessage));
        }
        Element element;
        element.name = LabelName(labelNumber);
        element.kind = kFreeTextKind;
        element.attributes = FreeTextAttributes(textSize, textColour, text);
        element.width = size.width();
        element.height = size.height();
        if (drop) {
            // Pushed back from the right and bottom edges, then onto the page at the top and
            // left.
            element.left =
                CornerOnPage(std::min(request.left, kPageWidth - element.width), kPageWidth);
            element.top =
                CornerOnPage(std::min(request.top, kPageHeight - element.height), kPageHeight);
        }
        return Place(page, element);
    }
    case NameSort::None:
        break;
    }
    return {};
}

} // namespace zel
