#pragma once

#include <QString>

namespace zel {

// Compares two release numbers (their UTF-8 bytes) written as dotted parts ("1.10.0", "1.2.0a",
// "1.05"). Part by part from the left: the leading decimal digits of a part are compared as a
// number (a part without leading digits is lower than any part with them), then the rest of the
// part byte by byte. A release whose parts all match the beginning of a longer one is the lower
// one, and the empty text is lower than anything else. Numbers of any length are compared without
// overflow. Returns a negative value, 0 or a positive value as a is lower than, equal to or higher
// than b.
int CompareVersions(const QString& a, const QString& b);

// True when candidate names a later release than current: "1.10.0" is newer than "1.2.0",
// "1.2.1" and "1.2.0a" are newer than "1.2.0"; "1.2.0" and "" are not. Used for the program
// release; the firmware notice keeps its own comparison of fixed-width "X.YY" versions
// (link/instrument_identity.h).
bool IsNewerVersion(const QString& candidate, const QString& current);

} // namespace zel
