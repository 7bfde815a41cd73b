#pragma once

// The canvas as the screen shows it at a zoom, in device pixels: the canvas picture enlarged
// without smoothing (every page pixel a `scale` x `scale` square), the grid beneath the elements
// (a grid pixel shows the page laid over the grid's colour) and solid marks over both, later ones
// over earlier ones: guide lines, the pieces of selection outlines. Any rectangle of it is laid a
// band of rows at a time into a small image and handed to a painter pixel for pixel, so painting
// at 8x costs about what copying the pixels costs, and no enlarged page is ever kept.

#include <QImage>
#include <QList>
#include <QRect>
#include <vector>

class QPainter;

namespace zel {

// A solid rectangle over the enlarged page, in device pixels.
struct ScreenFill {
    QRect rect;
    QRgb colour = 0;
};

class EnlargedCanvas {
public:
    // `picture`: the canvas picture at one pixel per page pixel, the page at its top left. It is
    // read, not copied: it must outlive this.
    EnlargedCanvas(const QImage& picture, int scale);

    // A grid line every `step` device pixels across the page, from its top left corner, showing
    // `overGrid` (the page alone, laid over the grid's colour) instead of the picture. Read, not
    // copied.
    void SetGrid(const QImage& overGrid, int step);
    // The marks over page and grid, in painting order.
    void SetFills(QList<ScreenFill> fills);

    // The enlarged canvas: scale times the picture's size, at (0, 0).
    QRect Rect() const;
    // Lays `area` (inside Rect()) into the top left of `target`, which is Format_RGB32 and at
    // least as large.
    void Lay(const QRect& area, QImage& target) const;
    // Paints `area` (cut to Rect()) through `painter`, whose coordinates are device pixels, a band
    // of rows at a time laid in `band`, which is made or grown as needed and may be kept for the
    // next call. Leaves the painter clipped to the area.
    void Paint(QPainter& painter, const QRect& area, QImage& band) const;

private:
    void LayRow(int y, const QRect& area, QRgb* row) const;
    void LayFills(const QRect& area, QImage& target) const;

    const QImage& mPicture;
    int mScale;
    const QImage* mOverGrid = nullptr;
    int mGridStep = 0;
    QList<ScreenFill> mFills;
    // The fills by band of rows: those of band b are mFillOrder[mBandStart[b] .. mBandStart[b+1]),
    // in painting order.
    std::vector<int> mBandStart;
    std::vector<int> mFillOrder;
};

} // namespace zel
