#pragma once

// A small drawing surface for crisp one-pixel art: every mark lands on whole pixels, nothing is
// blended. The artwork generator draws the instrument's pictures with it.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>

namespace zel::art {

// Grey levels of the display pictures (the sixteen-level ramp of the glyph sheet).
inline constexpr QRgb kInk = 0xFF000000;
inline constexpr QRgb kDark = 0xFF444444;
inline constexpr QRgb kMid = 0xFF777777;
inline constexpr QRgb kGreyLevel = 0xFF888888;
inline constexpr QRgb kLight = 0xFFBBBBBB;
inline constexpr QRgb kPale = 0xFFDDDDDD;
inline constexpr QRgb kPaper = 0xFFFFFFFF;

// One of the sixteen grey levels, 0 (black) to 15 (white).
constexpr QRgb GreyLevel(int level) {
    const unsigned v = static_cast<unsigned>(level < 0 ? 0 : level > 15 ? 15 : level) * 17u;
    return 0xFF000000u | (v << 16) | (v << 8) | v;
}

class PixelArt {
public:
    PixelArt(int width, int height, QRgb background = kPaper);

    const QImage& Image() const { return mImage; }
    int Width() const { return mImage.width(); }
    int Height() const { return mImage.height(); }

    // Every operation clips to the picture; coordinates outside it are ignored.
    void Set(int x, int y, QRgb colour);
    QRgb At(int x, int y) const;
    void HLine(int x0, int x1, int y, QRgb colour);
    void VLine(int x, int y0, int y1, QRgb colour);
    void Fill(const QRect& rect, QRgb colour);
    // The outermost ring of pixels of rect.
    void Frame(const QRect& rect, QRgb colour);
    // The ring of rect without its four corner pixels.
    void RoundFrame(const QRect& rect, QRgb colour);
    // Every second pixel along a straight horizontal or vertical run, starting with the first.
    void DottedHLine(int x0, int x1, int y, QRgb colour, int step = 2);
    void DottedVLine(int x, int y0, int y1, QRgb colour, int step = 2);
    // Bresenham line, both ends included.
    void Line(int x0, int y0, int x1, int y1, QRgb colour);
    void ThickLine(int x0, int y0, int x1, int y1, int thickness, QRgb colour);
    // Midpoint circle of radius r (r >= 0) around (cx, cy).
    void Circle(int cx, int cy, int r, QRgb colour);
    void Disc(int cx, int cy, int r, QRgb colour);
    // Filled polygon, non-antialiased.
    void Polygon(const QPolygon& polygon, QRgb colour);
    // Diagonal hatching of rect: pixels where (x + y) % period == 0.
    void Hatch(const QRect& rect, int period, QRgb colour);

    // Text in the display face with a cell of cellHeight pixels; only the glyphs are painted.
    // Returns the drawn width.
    int Text(int x, int y, int cellHeight, const QString& text, QRgb colour);
    // Text centred horizontally on cx.
    int TextCentred(int cx, int y, int cellHeight, const QString& text, QRgb colour);
    static int TextWidth(int cellHeight, const QString& text);

    // Copies another picture here unscaled with its top left at (x, y).
    void Paste(int x, int y, const QImage& picture);

private:
    QImage mImage;
};

// Sixteen-level greyscale copy of a picture drawn in greys (8 bits per pixel).
QImage ToGreyscale(const QImage& picture);

} // namespace zel::art
