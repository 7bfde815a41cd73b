/*
 * Orders two version texts by walking their dot-separated parts in step and stopping at the first
 * pair that differs. Each part is split into leading digits, weighed as a number without
 * conversion to an integer, and a remainder weighed as bytes.
 */
#include "update/version_compare.h"

namespace zel {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Compares two runs of decimal digits by value: leading zeros are dropped, then the longer run
// is the larger number, and runs of the same length compare digit by digit.
int CompareNumbers(QByteArrayView a, QByteArrayView b) {
    // Without this, "05" would count as longer, and so larger, than "5". A run of zeros becomes
    // empty, which makes "0" and "00" equal.
    while (!a.isEmpty() && a.front() == '0')
        a = a.sliced(1);
    while (!b.isEmpty() && b.front() == '0')
        b = b.sliced(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

int CompareBytes(QByteArrayView a, QByteArrayView b) {
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int ComparePart(QByteArrayView a, QByteArrayView b) {
    qsizetype digitsA = 0;
    while (digitsA < a.size() && IsDigit(a[digitsA]))
        ++digitsA;
    qsizetype digitsB = 0;
    while (digitsB < b.size() && IsDigit(b[digitsB]))
        ++digitsB;
    // Exactly one part starts with a digit, so that part is the higher: "1.beta" is below "1.0".
    if ((digitsA == 0) != (digitsB == 0))
        return digitsA == 0 ? -1 : 1;
    if (const int c = CompareNumbers(a.first(digitsA), b.first(digitsB)); c != 0)
        return c < 0 ? -1 : 1;
    return CompareBytes(a.sliced(digitsA), b.sliced(digitsB));
}

int CompareUtf8Versions(QByteArrayView a, QByteArrayView b) {
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() == b.isEmpty() ? 0 : (a.isEmpty() ? -1 : 1);
    for (;;) {
        const qsizetype dotA = a.indexOf('.');
        const qsizetype dotB = b.indexOf('.');
        const QByteArrayView partA = dotA < 0 ? a : a.first(dotA);
        const QByteArrayView partB = dotB < 0 ? b : b.first(dotB);
        if (const int c = ComparePart(partA, partB); c != 0)
            return c;
        // All parts so far are equal, so the text that still has a dot is the higher: "1.2" is
        // below "1.2.0".
        if (dotA < 0 || dotB < 0)
            return dotA < 0 && dotB < 0 ? 0 : (dotA < 0 ? -1 : 1);
        a = a.sliced(dotA + 1);
        b = b.sliced(dotB + 1);
    }
}

} // namespace

int CompareVersions(const QString& a, const QString& b) {
    // Both UTF-8 temporaries live until the end of this statement, so the views into them stay
    // valid throughout.
    return CompareUtf8Versions(a.toUtf8(), b.toUtf8());
}

bool IsNewerVersion(const QString& candidate, const QString& current) {
    return CompareVersions(candidate, current) > 0;
}

} // namespace zel
