/*
 * Decides by plain pixel arithmetic whether a dragged item may land and where the palette scrolls.
 */
#include "editing/palette_rules.h"

#include "model/catalogue.h"

#include <algorithm>

namespace zel {

bool AcceptsDrop(int kind, QSize itemSize, QPoint corner) {
    const bool onPage = corner.x() >= 0 && corner.y() >= 0 &&
                        corner.x() + itemSize.width() <= kPageWidth &&
                        corner.y() + itemSize.height() <= kPageHeight;
    return onPage || IsGraphicKind(kind);
}

int ScrollForOpenedGroup(int scroll, int groupTop, int groupHeight, int headerHeight,
                         int viewHeight) {
    const int body = std::max(groupHeight - headerHeight, 0);
    const int shown = groupTop + headerHeight + std::min(body, kOpenedGroupShownHeight);
    // With scroll 0, group top 300, header 20, body 200 and view 350, shown is 400 and the result
    // 50.
    return std::max(std::min(std::max(scroll, shown - viewHeight), groupTop), 0);
}

} // namespace zel
