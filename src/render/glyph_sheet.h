#pragma once

// The glyph sheet: a 240 x 320 picture in 16 grey levels holding the instrument's own glyphs.
// The renderer copies the rectangles below from it unscaled; the artwork generator draws each
// glyph exactly inside its rectangle.

#include <QImage>
#include <QRect>

namespace zel {

inline constexpr int kGlyphSheetWidth = 240;
inline constexpr int kGlyphSheetHeight = 320;

// Digit rows: each rectangle is the zero, the first glyph of a row holding 0..9 from left to
// right (a wide row stops where the sheet ends).
inline constexpr QRect kNarrowZeroOnWhite{106, 193, 10, 23};
inline constexpr QRect kNarrowZeroOnBlack{106, 170, 10, 23};
inline constexpr QRect kWideZeroOnWhite{106, 146, 15, 24};
inline constexpr QRect kWideZeroOnBlack{106, 122, 15, 24};

inline constexpr QRect kColonGlyph{15, 294, 4, 15};
inline constexpr QRect kWindArrowGlyph{177, 278, 21, 21}; // pointing up and to the right
inline constexpr QRect kGliderGlyph{89, 286, 18, 10};     // a glider seen from the front
inline constexpr QRect kWaypointGlyph{76, 286, 11, 11};
inline constexpr QRect kGoalGlyph{145, 278, 11, 11};
inline constexpr QRect kGlideSlopeGlyph{89, 296, 18, 9};

// The glyph sheet as built into the program (Format_Grayscale8 or indexed, 240 x 320). Loaded
// once; a null image only when the program was built without its assets.
const QImage& GlyphSheet();

} // namespace zel
