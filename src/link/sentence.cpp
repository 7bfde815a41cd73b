/*
 * Builds, checks and takes apart framed sentences as byte strings. ChecksumOk and SplitFields both
 * go through StripFrame, so a line is checked over the same body that is split into fields.
 * Neither StripFrame nor SplitFields looks at the checksum; that is left to the caller.
 */
#include "link/sentence.h"

#include <QIODevice>

namespace zel {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendHex(QByteArray& out, quint8 byte) {
    out.append(kHexDigits[byte >> 4]);
    out.append(kHexDigits[byte & 0x0F]);
}

} // namespace

QByteArray Checksum(const QByteArray& body) {
    quint8 sum = 0;
    for (const char c : body)
        sum ^= static_cast<quint8>(c);
    QByteArray text;
    AppendHex(text, sum);
    return text;
}

QByteArray AddFrame(const QByteArray& body) {
    return '$' + body + '*' + Checksum(body);
}

int LastPos(const QByteArray& pattern, const QByteArray& text) {
    if (pattern.isEmpty())
        return 0;
    return static_cast<int>(text.lastIndexOf(pattern)) + 1;
}

QByteArray StripFrame(const QByteArray& line) {
    qsizetype start = line.indexOf('$');
    if (start < 0)
        start = line.indexOf('!');
    QByteArray body = line.mid(start + 1); // start is -1 when neither mark occurs
    const qsizetype star = body.lastIndexOf('*');
    if (star >= 0)
        body.truncate(star);
    return body;
}

bool ChecksumOk(const QByteArray& line) {
    // LastPos counts from 1, so star is also the 0-based index just after the mark: in "$A*41" the
    // mark has index 2, star is 3 and mid(3, 2) gives "41".
    const int star = LastPos("*", line);
    const QByteArray given = star > 0 ? line.mid(star, 2) : line.left(2);
    return given == Checksum(StripFrame(line));
}

QList<QByteArray> SplitFields(const QByteArray& line) {
    return StripFrame(line).split(',');
}

QByteArray StreamToHex(QIODevice& stream) {
    stream.seek(0);
    QByteArray hex;
    if (!stream.isSequential())
        hex.reserve(2 * (stream.size() - stream.pos()));
    char byte = 0;
    while (stream.getChar(&byte))
        AppendHex(hex, static_cast<quint8>(byte));
    return hex;
}

} // namespace zel
