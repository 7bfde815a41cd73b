#pragma once

#include <QByteArray>
#include <QString>

namespace zel {

// Reads one value from the text of an INI file ("[Section]" lines and "key=value" lines).
// Section and key names match without regard to case; blanks around names and values are
// ignored; lines starting with ';' or '#' are comments; the first matching key of the first
// matching section wins. Text is UTF-8, with or without a byte-order mark, LF or CR LF.
// A missing section or key reads as the empty text.
QString ReadIniValue(const QByteArray& text, const QString& section, const QString& key);

} // namespace zel
