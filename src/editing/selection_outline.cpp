/*
 * Turns the names in a selection into rectangles to fill on the canvas. SelectionOutlines maps
 * each element's box to widget pixels, widens it and clips it to the canvas; OutlinePieces then
 * cuts one such outline into solid sides or dashes. ContrastRatio stands apart from that path and
 * works on colours alone.
 */
#include "editing/selection_outline.h"

#include "editing/selection.h"
#include "model/page.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

// Takes a channel of 0 to 255 to linear light of 0 to 1; 10 gives 0.039, under the threshold, so
// it is only divided.
double Linear(int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour) {
    return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) +
           0.0722 * Linear(qBlue(colour));
}

} // namespace

QList<SelectionOutline> SelectionOutlines(const Page& page, const Selection& selection,
                                          const CanvasMapping& mapping, QSize canvas) {
    const QRect room(QPoint(0, 0), canvas);
    QList<SelectionOutline> outlines;
    for (const QString& name : selection.Members()) {
        const Element* element = page.Find(name);
        if (!element) {
            continue;
        }
        const QRect box = mapping.ToWidget(element->Box());
        const int reach = kSelectionOutlineWidth;
        // A box at x 0 widens to -2 and is clipped back to 0, so its band covers the box's own
        // first two columns.
        outlines.append(
            {box.adjusted(-reach, -reach, reach, reach) & room, name == selection.Current()});
    }
    // Members come in the order they were added, the current one last.
    return outlines;
}

QList<QRect> OutlinePieces(const SelectionOutline& outline) {
    const QRect& outer = outline.outer;
    const int width = kSelectionOutlineWidth;
    if (outer.width() < 1 || outer.height() < 1) {
        return {};
    }
    // The top and bottom sides run the whole width, the left and right ones between them.
    const QRect sides[] = {
        {outer.left(), outer.top(), outer.width(), width},
        {outer.left(), outer.bottom() - width + 1, outer.width(), width},
        {outer.left(), outer.top() + width, width, outer.height() - 2 * width},
        {outer.right() - width + 1, outer.top() + width, width, outer.height() - 2 * width},
    };
    QList<QRect> pieces;
    for (const QRect& side : sides) {
        // An outline at most four pixels high has nothing left for the left and right sides.
        if (side.isEmpty()) {
            continue;
        }
        if (outline.current) {
            pieces.append(side);
            continue;
        }
        const bool across = side.width() > side.height();
        const int length = across ? side.width() : side.height();
        // A side of 25 pixels gets dashes at 0, 10 and 20, the last cut to 5.
        for (int at = 0; at < length; at += kSelectionOutlineDash + kSelectionOutlineGap) {
            const int dash = std::min(kSelectionOutlineDash, length - at);
            pieces.append(across ? QRect(side.left() + at, side.top(), dash, side.height())
                                 : QRect(side.left(), side.top() + at, side.width(), dash));
        }
    }
    return pieces;
}

double ContrastRatio(QRgb first, QRgb second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    // The 0.05 keeps the divisor above zero: black and white give 1.05 / 0.05 = 21, in either
    // order.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace zel
