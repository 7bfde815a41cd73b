#pragma once

#include <QString>
#include <ostream>

// Lets GoogleTest show texts and lists of texts as text when a comparison fails.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
