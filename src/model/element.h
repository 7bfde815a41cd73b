#pragma once

// A page element and the reading and writing of its attribute string.

#include "model/catalogue.h"

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

namespace zel {

// Size in pixels of a free text label's text as the renderer draws it at the font height of
// `textSize` (0, 1, 2). Supplied by the caller (the renderer has the real one) so that the model
// needs no fonts.
using TextMeasure = std::function<QSize(int textSize, const QByteArray& text)>;

// One element of a page. Data fields are named "AF01".."AF99", graphic fields likewise, free text
// labels "AT01".."AT20". Coordinates and sizes are page pixels. The model holds no picture: the
// renderer draws one from the kind and the attribute string.
struct Element {
    QString name;
    int kind = 0; // field kind, or kFreeTextKind for a free text label
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Data field: five digits (size code, digit count, reverse flag, border style, label
    // position). Graphic field: the variant digit. Free text label: text size, text colour, "0",
    // two-digit text length in bytes, "0", then the text.
    QByteArray attributes;

    // The pixels the element covers on the page.
    QRect Box() const { return QRect(left, top, width, height); }

    bool operator==(const Element&) const = default;
};

enum class ElementClass { DataField, GraphicField, FreeText };

// Free text label when the kind is kFreeTextKind and the name begins with "AT"; otherwise a
// graphic field when the kind passes the graphic-kind test, else a data field.
ElementClass ClassOf(const Element& element);

// The definition of a graphic field (by kind and variant digit) or of a data field; nullptr for
// other elements and for kinds the catalogue lacks. Silent: callers that must tell the user use
// the lookups of the catalogue.
const GraphicFieldDefinition* GraphicDefinitionOf(const Element& element);
const DataFieldDefinition* DataDefinitionOf(const Element& element);

// The left and top an element always has, or kFreePosition for an axis the user chooses. Free
// text labels and elements without a definition are free on both axes.
struct FixedAxes {
    int left;
    int top;
};
FixedAxes FixedAxesOf(const Element& element);

// A graphic field whose definition gives a default width and height (the map and the thermal
// assistant): its size lives in width and height.
bool IsResizable(const Element& element);

// Positions of the digits of a data field's attribute string (1-based, as the panel names them).
constexpr int kSizeCodePosition = 1;
constexpr int kDigitCountPosition = 2;
constexpr int kReversePosition = 3;
constexpr int kBorderPosition = 4;
constexpr int kLabelPosition = 5;

// Border styles and label positions of a data field.
constexpr int kBorderNone = 0;
constexpr int kBorderSquared = 1;
constexpr int kBorderRounded = 2;
constexpr int kLabelNone = 0;
constexpr int kLabelLeft = 1;
constexpr int kLabelTop = 2;

// The digit at 1-based `position` of the attribute string; -1 when the position lies outside the
// string or holds no decimal digit.
int AttributeDigit(const Element& element, int position);

// Writes `digit` (0..9) at 1-based `position`. Returns false, changing nothing, when the position
// lies outside the string or the digit is out of range.
bool WriteAttributeDigit(Element& element, int position, int digit);

// The five attribute digits of a data field, each -1 where the string holds none.
struct DataFieldDigits {
    int sizeCode;
    int digitCount;
    int reverse;
    int border;
    int label;
};
DataFieldDigits DataDigitsOf(const Element& element);

// The attribute string of a data field from its five digits ("64022").
QByteArray DataFieldAttributes(int sizeCode, int digitCount, int reverse, int border, int label);

// Free text label accessors: text size (0, 1, 2), text colour (0 black, 3 grey), -1 when absent;
// the text is everything from attribute position 7 on.
int TextSizeOf(const Element& element);
int TextColourOf(const Element& element);
QByteArray TextOf(const Element& element);

// Longest free text, in bytes.
constexpr int kMaxFreeTextLength = 20;

// The attribute string of a free text label: "030020Hi" for size 0, colour 3 and "Hi". The text
// is taken byte for byte; its length (at most 99) is written as two digits.
QByteArray FreeTextAttributes(int textSize, int textColour, const QByteArray& text);

// Element names: "AF" + two-digit field number (1..99), "AT" + two-digit label number (1..20).
QString FieldName(int number);
QString LabelName(int number);

// The size choices of the property panel, and the size codes they stand for.
enum class DigitSize { Normal, Px48, Px72 };
constexpr int kSizeCode48 = 3;
constexpr int kSizeCode72 = 4;
// Size code 3 shows as 48 px, 4 as 72 px, every other value as Normal.
DigitSize DigitSizeOf(int sizeCode);
// Normal gives the kind's default size code (6 or 7).
int SizeCodeFor(int kind, DigitSize size);

} // namespace zel
