#pragma once

// The colours the renderer paints with, as the instrument's display and the designer show them.

#include <QColor>

namespace zel {

inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kSilver = 0xFFC0C0C0;
inline constexpr QRgb kGrey = 0xFF808080;
inline constexpr QRgb kRed = 0xFFFF0000;

} // namespace zel
