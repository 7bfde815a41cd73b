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

int ScrollForOpenedGroup(int scroll, int groupTop, int groupHeight, int viewHeight) {
    const int showsBottom = groupTop + groupHeight - viewHeight;
    return std::max(std::min(std::max(scroll, showsBottom), groupTop), 0);
}

} // namespace zel
