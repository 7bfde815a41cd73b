/*
 * Provides the canvas on which the tool pictures are painted, wrapping one ARGB image. Lines,
 * frames, circles and hatching all end in Set, which drops pixels outside the image, so callers
 * may draw past the edges. Polygons, text and pasted pictures go through a short-lived QPainter
 * instead, with smoothing switched off for shapes and text so that no in-between greys appear.
 */
#include "pixel_art.h"

#include "render/render_font.h"

#include <cstdlib>

namespace zel::art {

PixelArt::PixelArt(int width, int height, QRgb background)
    : mImage(width, height, QImage::Format_ARGB32) {
    // A new QImage has undefined contents, so it must be filled before anything is drawn.
    mImage.fill(background);
}

void PixelArt::Set(int x, int y, QRgb colour) {
    if (x >= 0 && y >= 0 && x < mImage.width() && y < mImage.height())
        mImage.setPixel(x, y, colour);
}

QRgb PixelArt::At(int x, int y) const {
    if (x >= 0 && y >= 0 && x < mImage.width() && y < mImage.height())
        return mImage.pixel(x, y);
    // Outside the image the answer is 0, which as a QRgb is fully transparent black.
    return 0;
}

void PixelArt::HLine(int x0, int x1, int y, QRgb colour) {
    // Both ends are painted and may come in either order: 0 to 239 sets 240 pixels.
    if (x0 > x1)
        std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x)
        Set(x, y, colour);
}

void PixelArt::VLine(int x, int y0, int y1, QRgb colour) {
    if (y0 > y1)
        std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
        Set(x, y, colour);
}

void PixelArt::Fill(const QRect& rect, QRgb colour) {
    // QRect's right and bottom are the last pixels inside it, which suits the inclusive loops.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        HLine(rect.left(), rect.right(), y, colour);
}

void PixelArt::Frame(const QRect& rect, QRgb colour) {
    HLine(rect.left(), rect.right(), rect.top(), colour);
    HLine(rect.left(), rect.right(), rect.bottom(), colour);
    VLine(rect.left(), rect.top(), rect.bottom(), colour);
    VLine(rect.right(), rect.top(), rect.bottom(), colour);
}

void PixelArt::RoundFrame(const QRect& rect, QRgb colour) {
    // Each side stops one pixel short at both ends, so the four corners keep what was there.
    HLine(rect.left() + 1, rect.right() - 1, rect.top(), colour);
    HLine(rect.left() + 1, rect.right() - 1, rect.bottom(), colour);
    VLine(rect.left(), rect.top() + 1, rect.bottom() - 1, colour);
    VLine(rect.right(), rect.top() + 1, rect.bottom() - 1, colour);
}

void PixelArt::DottedHLine(int x0, int x1, int y, QRgb colour, int step) {
    // Unlike HLine, this does not swap its ends, so a reversed range draws nothing. The step must
    // be positive for the loop to advance.
    for (int x = x0; x <= x1; x += step)
        Set(x, y, colour);
}

void PixelArt::DottedVLine(int x, int y0, int y1, QRgb colour, int step) {
    for (int y = y0; y <= y1; y += step)
        Set(x, y, colour);
}

void PixelArt::Line(int x0, int y0, int x1, int y1, QRgb colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // Bresenham's method, with dy held negative so one error value serves all directions. From (0,
    // 0) to (2, 1) it sets (0, 0), (1, 1) and (2, 1). Equal end points set a single pixel.
    int error = dx + dy;
    for (;;) {
        Set(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void PixelArt::ThickLine(int x0, int y0, int x1, int y1, int thickness, QRgb colour) {
    // Offsets across the line's main direction keep the stroke's width even.
    const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
    for (int i = 0; i < thickness; ++i) {
        // Thickness 3 gives offsets -1, 0 and 1; thickness 2 gives 0 and 1, so the extra line lies
        // to the right or below.
        const int offset = i - (thickness - 1) / 2;
        if (steep)
            Line(x0 + offset, y0, x1 + offset, y1, colour);
        else
            Line(x0, y0 + offset, x1, y1 + offset, colour);
    }
}

void PixelArt::Circle(int cx, int cy, int r, QRgb colour) {
    int x = r;
    int y = 0;
    // Midpoint method: one eighth of the circle is computed and mirrored into the other seven.
    // Radius 3 yields (3, 0), (3, 1) and (2, 2), and radius 0 sets just the centre.
    int error = 1 - r;
    while (x >= y) {
        Set(cx + x, cy + y, colour);
        Set(cx + y, cy + x, colour);
        Set(cx - y, cy + x, colour);
        Set(cx - x, cy + y, colour);
        Set(cx - x, cy - y, colour);
        Set(cx - y, cy - x, colour);
        Set(cx + y, cy - x, colour);
        Set(cx + x, cy - y, colour);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

void PixelArt::Disc(int cx, int cy, int r, QRgb colour) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r + r)
                Set(cx + x, cy + y, colour);
}

void PixelArt::Polygon(const QPolygon& polygon, QRgb colour) {
    QPainter painter(&mImage);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(colour));
    painter.drawPolygon(polygon);
}

void PixelArt::Hatch(const QRect& rect, int period, QRgb colour) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if ((x + y) % period == 0)
                Set(x, y, colour);
}

int PixelArt::Text(int x, int y, int cellHeight, const QString& text, QRgb colour) {
    const TextCell cell(cellHeight);
    QPainter painter(&mImage);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    cell.DrawGlyphs(painter, QPoint(x, y), text, QColor::fromRgba(colour));
    // The same width that TextWidth reports, so a caller can place something after the text.
    return cell.Width(text);
}

int PixelArt::TextCentred(int cx, int y, int cellHeight, const QString& text, QRgb colour) {
    // Half the width is rounded down: a text 7 pixels wide centred on 23 starts at 20.
    return Text(cx - TextWidth(cellHeight, text) / 2, y, cellHeight, text, colour);
}

int PixelArt::TextWidth(int cellHeight, const QString& text) {
    return TextCell(cellHeight).Width(text);
}

void PixelArt::Paste(int x, int y, const QImage& picture) {
    QPainter painter(&mImage);
    // Source mode replaces the pixels below, transparent ones included, instead of blending with
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, picture);
}

QImage ToGreyscale(const QImage& picture) {
    // The target format holds one grey byte per pixel and has no alpha channel.
    return picture.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace zel::art
