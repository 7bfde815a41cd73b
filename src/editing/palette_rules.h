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

// How much of an opened group's body must be in view for the group to count as shown: a caption
// and a row of pictures.
constexpr int kOpenedGroupShownHeight = 80;

// The scroll position after a group was opened from its header (`headerHeight` high). The header
// stays where it is, under the pointer, as long as the group shows below it (the whole body, or
// at least its first row); otherwise the palette scrolls only as far as that takes, and never past
// the header's top. A second click at the same place then closes the group again. All values
// are pixels of the palette's content; `viewHeight` is the visible height.
int ScrollForOpenedGroup(int scroll, int groupTop, int groupHeight, int headerHeight,
                         int viewHeight);

} // namespace zel
