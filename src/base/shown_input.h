#pragma once

// Text that came from outside (a file name, a JSON key or value, a line the instrument sent) as
// messages and log lines show it: one line that a terminal shows as it stands, and short enough
// to read. The page rules' own texts are in messages.h.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace zel {

// How many characters of outside text a message echoes before it cuts with "…".
inline constexpr int kShownInputLength = 80;

// `text` with every control character (U+0000 to U+001F, U+007F to U+009F) written as "\x1b",
// every invisible format character (a right-to-left override, a zero-width space) and every
// lone surrogate as "\u202e", and cut after `maxLength` characters with "…". A negative
// `maxLength` never cuts. Printable text, a backslash included, stays as it is.
QString ShownInput(QStringView text, int maxLength = kShownInputLength);

// The same for bytes meant as UTF-8 (a device's reply, a name on disk): a byte that is no part
// of valid UTF-8 is written as "\xff".
QString ShownInput(QByteArrayView bytes, int maxLength = kShownInputLength);

} // namespace zel
