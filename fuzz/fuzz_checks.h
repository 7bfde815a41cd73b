#pragma once

// What the page targets share: a fixed measure of free text, and a check that stops the run
// with a crash the fuzzer keeps.

#include <QByteArray>
#include <QSize>
#include <cstdlib>

namespace zel::fuzz {

inline QSize Measure(int textSize, const QByteArray& text) {
    return QSize(7 * int(text.size()) + textSize, 15 + 4 * textSize);
}

inline void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace zel::fuzz
