#include "segment_digits.h"

#include <array>

namespace zel::art {

namespace {

// Segments a to g of each figure (top, upper right, lower right, bottom, lower left, upper
// left, middle).
constexpr std::array<unsigned, 10> kSegments = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

} // namespace

void DrawSegmentDigit(PixelArt& art, int left, int top, int width, int height, int thickness,
                      int digit, QRgb colour) {
    const int right = left + width - 1;
    const int bottom = top + height - 1;
    // The middle bar's top row; the upper and lower verticals both reach into it, so that the
    // strokes join into one solid figure.
    const int middle = top + (height - thickness) / 2;
    const int middleBottom = middle + thickness - 1;
    const unsigned segments = digit >= 0 && digit <= 9 ? kSegments[digit] : 0b1000000;
    // Rounded outer corners, as the display's figures have them: the corners keep what lay
    // there before.
    const QPoint corners[] = {QPoint(left, top), QPoint(right, top), QPoint(left, bottom),
                              QPoint(right, bottom)};
    QRgb under[4];
    for (int i = 0; i < 4; ++i)
        under[i] = art.At(corners[i].x(), corners[i].y());
    const auto bar = [&](int x0, int y0, int x1, int y1) {
        art.Fill(QRect(QPoint(x0, y0), QPoint(x1, y1)), colour);
    };
    if (segments & 0b0000001)
        bar(left, top, right, top + thickness - 1);
    if (segments & 0b0000010)
        bar(right - thickness + 1, top, right, middleBottom);
    if (segments & 0b0000100)
        bar(right - thickness + 1, middle, right, bottom);
    if (segments & 0b0001000)
        bar(left, bottom - thickness + 1, right, bottom);
    if (segments & 0b0010000)
        bar(left, middle, left + thickness - 1, bottom);
    if (segments & 0b0100000)
        bar(left, top, left + thickness - 1, middleBottom);
    if (segments & 0b1000000)
        bar(left, middle, right, middleBottom);
    for (int i = 0; i < 4; ++i)
        art.Set(corners[i].x(), corners[i].y(), under[i]);
}

int DrawSegmentText(PixelArt& art, int left, int top, int width, int height, int thickness, int gap,
                    const QString& text, QRgb colour) {
    int x = left;
    for (const QChar c : text) {
        if (c == QLatin1Char('.')) {
            art.Fill(QRect(x, top + height - thickness, thickness, thickness), colour);
            x += thickness + gap;
        } else if (c == QLatin1Char('-')) {
            DrawSegmentDigit(art, x, top, width, height, thickness, -1, colour);
            x += width + gap;
        } else if (c.isDigit()) {
            DrawSegmentDigit(art, x, top, width, height, thickness, c.digitValue(), colour);
            x += width + gap;
        } else {
            x += width + gap;
        }
    }
    return x - left - gap;
}

} // namespace zel::art
