#pragma once

// The page as the designer's canvas shows it, and the same picture for the page bitmap.

#include <QImage>
#include <QSet>
#include <QString>

namespace zel {

class Page;

// The canvas: 244 x 324 pixels, the 240 x 320 page at the top left.
inline constexpr int kCanvasWidth = 244;
inline constexpr int kCanvasHeight = 324;
// The four right columns and four bottom rows beyond the page: the canvas panel's frame.
inline constexpr QRgb kCanvasFrameColour = 0xFFA0A0A0;

// The designer's marks, by element name: the selected elements and those outlined (selected
// once). A name in both shows as selected.
struct PageMarks {
    QSet<QString> selected;
    QSet<QString> outlined;
};

// The page white, every element's picture (element_picture.h) at its position in stacking
// order, clipped to the page; the frame beyond it. Format_RGB32. With marks, as the designer
// shows it (the marks, and the dotted box of a data field without border); without, as the
// instrument shows it.
QImage RenderPage(const Page& page, const PageMarks& marks);
QImage RenderPage(const Page& page);

// The 240 x 320 page alone, as the instrument shows it: the picture of a page in a set, an
// export, a sheet.
QImage PagePicture(const Page& page);

} // namespace zel
