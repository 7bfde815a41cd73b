#pragma once

#include "model/element.h"

#include <QByteArrayView>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

// Lets GoogleTest print texts (and lists of them) readably when a comparison fails.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '{';
    for (const QString& text : texts) {
        *os << "\n  ";
        PrintTo(text, os);
    }
    *os << " }";
}

namespace zel::test {

// Stands in for the renderer's text measurement: 7 pixels per byte plus the text size, and the
// cell heights of the three font heights. Distinct widths per text size catch a mixed-up size.
inline QSize FakeMeasure(int textSize, const QByteArray& text) {
    const int heights[] = {15, 19, 27};
    const int height = textSize >= 0 && textSize <= 2 ? heights[textSize] : 15;
    return QSize(7 * int(text.size()) + textSize, height);
}

inline const TextMeasure kFakeMeasure = FakeMeasure;

// "0A 2C 01 ..." for `count` bytes from `from`: golden bytes compared this way show the byte that
// moved.
inline std::string HexDump(QByteArrayView bytes, int from, int count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string dump;
    for (int i = from; i < from + count && i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (!dump.empty()) {
            dump += ' ';
        }
        dump += kDigits[byte >> 4];
        dump += kDigits[byte & 0x0F];
    }
    return dump;
}

inline std::string FillDump(int count) {
    std::string dump;
    for (int i = 0; i < count; ++i) {
        dump += i == 0 ? "FF" : " FF";
    }
    return dump;
}

} // namespace zel::test
