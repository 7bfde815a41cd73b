/*
 * Classifies page elements, finds their catalogue definitions and converts between attribute
 * strings and single values. ClassOf comes first in both definition lookups, so an element can
 * have a graphic or a data definition but not both; fixed axes and resizability follow from that
 * result. Digit access goes through AttributeDigit, which turns 1-based positions into string
 * indexes.
 */
#include "model/element.h"

#include "model/catalogue.h"

namespace zel {

namespace {

// Attribute positions of a free text label (1-based).
constexpr int kTextSizePosition = 1;
constexpr int kTextColourPosition = 2;
constexpr int kTextStart = 7;

// Pads to at least two digits, so 7 with "AF" gives "AF07"; 100 would give three digits.
QString NumberedName(const char* prefix, int number) {
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(number, 2, 10, QChar('0'));
}

} // namespace

ElementClass ClassOf(const Element& element) {
    // Both tests must hold: kind -1 under another name counts as a data field, for which no
    // definition is found.
    if (element.kind == kFreeTextKind && element.name.startsWith(QLatin1String("AT"))) {
        return ElementClass::FreeText;
    }
    return IsGraphicKind(element.kind) ? ElementClass::GraphicField : ElementClass::DataField;
}

const GraphicFieldDefinition* GraphicDefinitionOf(const Element& element) {
    if (ClassOf(element) != ElementClass::GraphicField) {
        return nullptr;
    }
    // Only the first attribute character selects the variant; an empty string matches nothing and
    // yields nullptr.
    const std::optional<int> index =
        FindGraphicDefinition(element.kind, element.attributes.left(1));
    return index ? &kGraphicFields[*index] : nullptr;
}

const DataFieldDefinition* DataDefinitionOf(const Element& element) {
    if (ClassOf(element) != ElementClass::DataField) {
        return nullptr;
    }
    const std::optional<int> index = FindDataDefinition(element.kind);
    return index ? &kDataFields[*index] : nullptr;
}

FixedAxes FixedAxesOf(const Element& element) {
    if (const GraphicFieldDefinition* graphic = GraphicDefinitionOf(element)) {
        return {graphic->fixedLeft, graphic->fixedTop};
    }
    if (const DataFieldDefinition* data = DataDefinitionOf(element)) {
        return {data->fixedLeft, data->fixedTop};
    }
    // Reached by labels and by kinds or variants the tables lack.
    return {kFreePosition, kFreePosition};
}

bool IsResizable(const Element& element) {
    const GraphicFieldDefinition* definition = GraphicDefinitionOf(element);
    return definition && definition->defaultWidth != 0 && definition->defaultHeight != 0;
}

int AttributeDigit(const Element& element, int position) {
    if (position < 1 || position > element.attributes.size()) {
        return -1;
    }
    const char c = element.attributes.at(position - 1);
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

bool WriteAttributeDigit(Element& element, int position, int digit) {
    if (position < 1 || position > element.attributes.size() || digit < 0 || digit > 9) {
        return false;
    }
    // Overwrites one existing character, so the string keeps its length and the other positions
    // stay put.
    element.attributes[position - 1] = char('0' + digit);
    return true;
}

DataFieldDigits DataDigitsOf(const Element& element) {
    return {AttributeDigit(element, kSizeCodePosition),
            AttributeDigit(element, kDigitCountPosition), AttributeDigit(element, kReversePosition),
            AttributeDigit(element, kBorderPosition), AttributeDigit(element, kLabelPosition)};
}

QByteArray DataFieldAttributes(int sizeCode, int digitCount, int reverse, int border, int label) {
    QByteArray attributes;
    for (int value : {sizeCode, digitCount, reverse, border, label}) {
        // Each value must be 0 to 9: 10 or -1 would add two characters and shift every later
        // position.
        attributes += QByteArray::number(value);
    }
    return attributes;
}

int TextSizeOf(const Element& element) {
    return AttributeDigit(element, kTextSizePosition);
}

int TextColourOf(const Element& element) {
    return AttributeDigit(element, kTextColourPosition);
}

QByteArray TextOf(const Element& element) {
    // The stored length is not consulted; a string of six bytes or fewer gives empty text.
    return element.attributes.mid(kTextStart - 1);
}

QByteArray FreeTextAttributes(int textSize, int textColour, const QByteArray& text) {
    QByteArray attributes = QByteArray::number(textSize) + QByteArray::number(textColour) + '0';
    // Padding never truncates, so 100 bytes would write three length digits and push the text past
    // position 7, where TextOf starts reading.
    attributes += QByteArray::number(text.size()).rightJustified(2, '0');
    attributes += '0';
    attributes += text;
    return attributes;
}

QString FieldName(int number) {
    return NumberedName("AF", number);
}

QString LabelName(int number) {
    return NumberedName("AT", number);
}

DigitSize DigitSizeOf(int sizeCode) {
    switch (sizeCode) {
    case kSizeCode48:
        return DigitSize::Px48;
    case kSizeCode72:
        return DigitSize::Px72;
    default:
        return DigitSize::Normal;
    }
}

int SizeCodeFor(int kind, DigitSize size) {
    switch (size) {
    case DigitSize::Px48:
        return kSizeCode48;
    case DigitSize::Px72:
        return kSizeCode72;
    case DigitSize::Normal:
        break;
    }
    // Only Normal depends on the kind: 26 gives 7, 27 gives 6.
    return DefaultSizeCode(kind);
}

} // namespace zel
