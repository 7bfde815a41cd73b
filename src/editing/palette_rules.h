#pragma once

// The palette's rules as plain functions: whether the canvas takes a dragged item at a point, and
// how far the palette scrolls when a group is opened.

#include <QPoint>
#include <QSize>

namespace zel {

// Whether a palette item of `kind` and palette picture `itemSize` may be dropped with its
// top-left corner at `corner` (page pixels): when its footprint lies wholly on the page, and for
// graphic fields anywhere (they land on their fixed axes or stay where dropped).
bool AcceptsDrop(int kind, QSize itemSize, QPoint corner);

// The scroll position after a group was opened: as far down as needed to show the whole group,
// and no further than its header's top, so the header stays in view and moves as little as it
// can. All values are pixels of the palette's content; `viewHeight` is the visible height.
int ScrollForOpenedGroup(int scroll, int groupTop, int groupHeight, int viewHeight);

} // namespace zel
