#pragma once

// The page as the designer's canvas shows it, and the same picture for the page bitmap.

#include <QImage>

namespace zel {

class Page;

// The canvas: 244 x 324 pixels, the 240 x 320 page at the top left.
inline constexpr int kCanvasWidth = 244;
inline constexpr int kCanvasHeight = 324;
// The four right columns and four bottom rows beyond the page: the canvas panel's frame.
inline constexpr QRgb kCanvasFrameColour = 0xFFA0A0A0;

// The page white, every element's picture (element_picture.h) at its position in stacking
// order, clipped to the page; the frame beyond it. withMarks true shows the selected element's
// mark and the outlines as the designer does; false shows the page as the instrument does.
// Format_RGB32.
QImage RenderPage(const Page& page, bool withMarks);

// The elements alone, as RenderPage draws them, on a transparent 240 x 320 picture
// (Format_ARGB32_Premultiplied): what the canvas lays over its grid, so the grid lies beneath them.
QImage RenderPageElements(const Page& page, bool withMarks);

} // namespace zel
