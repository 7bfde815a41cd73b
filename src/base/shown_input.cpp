/*
 * Rewrites outside text for messages, one code point at a time. Both ShownInput overloads decode a
 * code point and hand it to AppendShown, which escapes or keeps it; the byte overload decodes with
 * Utf8SequenceAt and escapes the byte itself where that returns 0. The limit counts what was taken
 * from the input, so an escape of several characters counts once.
 */
#include "base/shown_input.h"

#include <QChar>

namespace zel {

namespace {

constexpr char16_t kEllipsis = u'\u2026';

QString Escaped(char32_t code, const char* prefix, int digits) {
    return QLatin1String(prefix) +
           QString::number(static_cast<uint>(code), 16).rightJustified(digits, QLatin1Char('0'));
}

// One code point as a message shows it.
void AppendShown(QString& shown, char32_t code) {
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
        shown += Escaped(code, "\\x", 2);
    } else if (QChar::isSurrogate(code) || QChar::category(code) == QChar::Other_Format) {
        shown += Escaped(code, "\\u", 4);
    } else if (QChar::requiresSurrogates(code)) {
        shown += QChar(QChar::highSurrogate(code));
        shown += QChar(QChar::lowSurrogate(code));
    } else {
        shown += QChar(char16_t(code));
    }
}

// The length of the UTF-8 sequence that starts at `i`, 0 when no valid sequence starts there.
int Utf8SequenceAt(QByteArrayView bytes, qsizetype i, char32_t& code) {
    const auto byte = [&bytes](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byte(i);
    int length = 0;
    // The smallest code point that needs this length; E0 80 80 decodes to 0, below 0x800, and is
    // refused as overlong.
    char32_t least = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    // Overlong forms, encoded surrogates and values past U+10FFFF are no valid UTF-8.
    if (code < least || code > 0x10FFFF || QChar::isSurrogate(code)) {
        return 0;
    }
    return length;
}

} // namespace

QString ShownInput(QStringView text, int maxLength) {
    QString shown;
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Checked only while input remains, so text of exactly maxLength gets no ellipsis.
        if (maxLength >= 0 && count == maxLength) {
            shown += kEllipsis;
            break;
        }
        char32_t code = text[i].unicode();
        // A surrogate without its partner keeps its own value, which AppendShown then escapes.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        AppendShown(shown, code);
        ++count;
    }
    return shown;
}

QString ShownInput(QByteArrayView bytes, int maxLength) {
    QString shown;
    int count = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        if (maxLength >= 0 && count == maxLength) {
            shown += kEllipsis;
            break;
        }
        char32_t code = 0;
        const int length = Utf8SequenceAt(bytes, i, code);
        if (length == 0) {
            shown += Escaped(static_cast<unsigned char>(bytes[i]), "\\x", 2);
            // Steps over one byte only, so valid text right after it survives: E2 41 shows as
            // "\xe2A".
            ++i;
        } else {
            AppendShown(shown, code);
            i += length;
        }
        ++count;
    }
    return shown;
}

} // namespace zel
