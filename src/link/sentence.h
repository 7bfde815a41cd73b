#pragma once

#include <QByteArray>
#include <QList>

class QIODevice;

namespace zel {

// Text routines of the instrument's sentences: "$" + body + "*" + two upper-case hex checksum
// digits + CR LF. All work on byte strings; none keeps state or fails.

// Exclusive OR of every byte of body as two upper-case hex digits; "00" for the empty body.
QByteArray Checksum(const QByteArray& body);

// "$" + body + "*" + Checksum(body), without the CR LF that every request adds.
QByteArray AddFrame(const QByteArray& body);

// 1-based position of the last occurrence of pattern in text; 0 when it does not occur (or the
// pattern is empty).
int LastPos(const QByteArray& pattern, const QByteArray& text);

// The body of a received line: everything after the first "$" (or, without one, the first "!"),
// cut before the last "*" when there is one. Noise before the start mark is dropped this way.
QByteArray StripFrame(const QByteArray& line);

// True when the two characters after the last "*" (the first two characters of a line without
// "*") equal the Checksum of StripFrame(line), byte for byte. Lower-case digits, a single digit
// and the empty line therefore fail.
bool ChecksumOk(const QByteArray& line);

// StripFrame(line) split at every ","; empty fields count. Never empty: a body without commas
// gives one field. Field 0 is the reply's address.
QList<QByteArray> SplitFields(const QByteArray& line);

// Moves stream to position 0 and reads it to its end, two upper-case hex digits per byte, high
// digit first. The stream is left at its end. A stream that cannot seek is read from where it is.
QByteArray StreamToHex(QIODevice& stream);

} // namespace zel
