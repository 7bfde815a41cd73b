#pragma once

// The instrument's display digits: bold seven-segment figures whose segments meet at bevelled
// joints, drawn pixel by pixel so that every size stays crisp.

#include "pixel_art.h"

namespace zel::art {

// Draws `digit` (0..9; -1 draws a minus sign) in the box left, top, width x height with strokes
// `thickness` pixels thick.
void DrawSegmentDigit(PixelArt& art, int left, int top, int width, int height, int thickness,
                      int digit, QRgb colour);

// Draws a string of digits, '-' and '.' from left to right; digits are width wide with `gap`
// pixels between them, a point takes thickness + gap pixels. Returns the width used.
int DrawSegmentText(PixelArt& art, int left, int top, int width, int height, int thickness, int gap,
                    const QString& text, QRgb colour);

} // namespace zel::art
