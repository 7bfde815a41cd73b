#pragma once

// The outline the canvas draws around each selected element, besides the mark in the element's
// own picture: that mark lands on the element's pixels (red on a black field, beside the white
// cut corners of a rounded one) and is hard to see at small zooms. The outline runs outside the
// element's box, two screen pixels wide at every zoom, in a blue that stands out from the white
// page and from black fields alike; the current element's outline is solid, the others' dashed.
// Nothing here draws, and nothing of it reaches the page's picture or its bitmap.

#include "editing/canvas_mapping.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>

namespace zel {

class Page;
class Selection;

// The outline's colour, its width in screen pixels and the dashes of the other selected elements'
// outlines (screen pixels drawn, then left out).
inline constexpr QRgb kSelectionOutlineColour = 0xFF0070C8;
inline constexpr int kSelectionOutlineWidth = 2;
inline constexpr int kSelectionOutlineDash = 6;
inline constexpr int kSelectionOutlineGap = 4;

struct SelectionOutline {
    // The outline's outer edge in canvas widget pixels; the outline is the band of
    // kSelectionOutlineWidth pixels just inside it, around the element's box.
    QRect outer;
    bool current = false;
};

// The outlines of the selected elements, the current one last (drawn over the others), for a
// canvas of `canvas` widget pixels. Where an element reaches the canvas' edge, there is no room
// outside it: that side of the outline runs along the inside of the element's box instead.
QList<SelectionOutline> SelectionOutlines(const Page& page, const Selection& selection,
                                          const CanvasMapping& mapping, QSize canvas);

// The rectangles a canvas fills to draw the outline: its four sides, or their dashes, each side's
// starting at its corner.
QList<QRect> OutlinePieces(const SelectionOutline& outline);

// How far beyond an element's box (widget pixels) its outline reaches: what a canvas redraws
// around a changed element.
inline constexpr int kSelectionOutlineReach = kSelectionOutlineWidth;

// The contrast ratio of two colours, 1 to 21, from their relative luminance (sRGB): what makes a
// line readable against what lies beside it.
double ContrastRatio(QRgb first, QRgb second);

} // namespace zel
