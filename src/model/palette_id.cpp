/*
 * Converts between a palette item's text id and its sort and numbers. Parsing tries the three
 * forms in turn, while the builders check their numbers and then compose the text. Each success
 * passes through the private constructor, which stores what it is given unchecked, so the checks
 * before it carry the rules. A failure yields the default id with empty text.
 */
#include "model/palette_id.h"

#include <utility>

namespace zel {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsDigitValue(int value) {
    return value >= 0 && value <= 9;
}

// Whether `text` is `prefix` followed by `digits` decimal digits.
bool HasForm(QByteArrayView text, QByteArrayView prefix, int digits) {
    // The length is compared first, so a match guarantees that the fixed indexes Parse reads
    // afterwards exist.
    if (text.size() != prefix.size() + digits || !text.startsWith(prefix)) {
        return false;
    }
    for (qsizetype i = prefix.size(); i < text.size(); ++i) {
        if (!IsDigit(text[i])) {
            return false;
        }
    }
    return true;
}

int DigitAt(QByteArrayView text, int index) {
    return text[index] - '0';
}

QByteArray TwoDigits(int number) {
    // Pads 7 to "07" but never shortens, so callers must keep the number within 0 to 99.
    return QByteArray::number(number).rightJustified(2, '0');
}

} // namespace

PaletteId::PaletteId(Sort sort, int first, int second, QByteArray text)
    : mSort(sort), mFirst(first), mSecond(second), mText(std::move(text)) {}

PaletteId PaletteId::Parse(QByteArrayView text) {
    if (HasForm(text, "img", 2)) {
        return {Sort::DataField, DigitAt(text, 3) * 10 + DigitAt(text, 4), 0, text.toByteArray()};
    }
    if (HasForm(text, "gra", 3)) {
        // "gra031" gives kind 0 * 10 + 3 = 3 and variant 1.
        return {Sort::GraphicField, DigitAt(text, 3) * 10 + DigitAt(text, 4), DigitAt(text, 5),
                text.toByteArray()};
    }
    if (HasForm(text, "txt", 3)) {
        return {Sort::FreeText, DigitAt(text, 3), DigitAt(text, 4), text.toByteArray()};
    }
    return {};
}

PaletteId PaletteId::DataField(int kind) {
    if (kind < 0 || kind > 99) {
        return {};
    }
    return {Sort::DataField, kind, 0, "img" + TwoDigits(kind)};
}

PaletteId PaletteId::GraphicField(int kind, int variant) {
    if (kind < 0 || kind > 99 || !IsDigitValue(variant)) {
        return {};
    }
    return {Sort::GraphicField, kind, variant,
            "gra" + TwoDigits(kind) + QByteArray::number(variant)};
}

PaletteId PaletteId::FreeText(int textSize, int textColour) {
    if (!IsDigitValue(textSize) || !IsDigitValue(textColour)) {
        return {};
    }
    return {Sort::FreeText, textSize, textColour,
            "txt" + QByteArray::number(textSize) + QByteArray::number(textColour) + "0"};
}

} // namespace zel
