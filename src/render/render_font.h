#pragma once

// The one face in which the instrument's display draws text: bold "Arial", or the
// metric-compatible Liberation Sans where Arial is not installed, never antialiased.
//
// A font height h is the height of the character cell (ascent + descent) in pixels, the way the
// page's texts give their heights. The face is chosen at the largest pixel size whose cell does
// not exceed h; where the face has no size with a cell of exactly h (13 in Liberation Sans Bold,
// whose cells go 12, 14), the cell is still h pixels high and the spare rows lie below the
// descent. Text is always laid out and painted through TextCell so that every user agrees on
// that cell.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;

namespace zel {

// Bold proportional face for a cell of cellHeight pixels (values below 1 count as 1), with
// antialiasing switched off. The font matcher may replace the family only by another
// proportional face, never by a monospaced one.
QFont RenderFont(int cellHeight);

// The text cell of one font height: where the baseline lies and how wide a text is.
class TextCell {
public:
    explicit TextCell(int cellHeight);

    const QFont& Font() const { return mFont; }
    int Height() const { return mHeight; }
    // Distance in pixels from the top of the cell to the baseline.
    int Ascent() const { return mAscent; }
    // Pixel size the face is drawn at.
    int PixelSize() const { return mFont.pixelSize(); }
    // Width of `text` as it is drawn: the sum of the advances, in pixels.
    int Width(const QString& text) const;
    QSize Size(const QString& text) const { return {Width(text), mHeight}; }

    // Paints the cell of `text` with its top left corner at topLeft: the whole cell in
    // `background` first (an opaque text cell), then the glyphs in `ink`. The painter must draw
    // with antialiasing off; its pen, brush and font are restored afterwards.
    void Draw(QPainter& painter, QPoint topLeft, const QString& text, QColor ink,
              QColor background) const;
    // The same without painting the cell: only the glyphs are drawn.
    void DrawGlyphs(QPainter& painter, QPoint topLeft, const QString& text, QColor ink) const;

private:
    QFont mFont;
    int mHeight;
    int mAscent;
};

} // namespace zel
