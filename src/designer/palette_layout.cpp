/*
 * Lays out a group in one pass, with columnBottom holding the next free y of each column. A normal
 * item goes to the column that ends higher up, a wide one below both, and the second of a pair
 * beside the item before it.
 */
#include "designer/palette_layout.h"

#include <algorithm>

namespace zel {

namespace {

constexpr int kTopGap = 4;  // above the first row
constexpr int kItemGap = 5; // below each item
constexpr int kPairGap = 6; // between the two variants of a pair
constexpr int kColumnWidth = kPaletteColumn2 - kPaletteColumn1;

} // namespace

PaletteLayout LayOutPaletteGroup(const std::vector<PaletteSlot>& itemSlots, int bodyWidth) {
    PaletteLayout layout;
    layout.places.resize(itemSlots.size());
    int columnBottom[2] = {kTopGap, kTopGap};
    const int columnLeft[2] = {kPaletteColumn1, kPaletteColumn2};
    int lastColumn = 0;
    int pairRight = 0;

    for (size_t i = 0; i < itemSlots.size(); ++i) {
        const PaletteSlot& slot = itemSlots[i];
        PalettePlace& place = layout.places[i];
        const int captionHeight = slot.caption.isEmpty() ? 0 : kPaletteCaptionHeight;

        if (slot.pairsWithPrevious && i > 0) {
            // Beside the first variant, under the same caption.
            const PalettePlace& first = layout.places[i - 1];
            // With the first picture at x 31 and 40 wide, pairRight is 71 and the second starts at
            // 77. hasCaption stays false, so the shared caption is not made twice.
            place.picture = QPoint(pairRight + kPairGap, first.picture.y());
            pairRight = place.picture.x() + slot.size.width();
            // The taller of the two decides where the column goes on.
            columnBottom[lastColumn] = std::max(columnBottom[lastColumn],
                                                place.picture.y() + slot.size.height() + kItemGap);
            continue;
        }

        int top = 0;
        int left = 0;
        // Columns are 145 - 31 = 114 apart, so a picture up to 110 wide fits in one.
        if (slot.size.width() > kColumnWidth - 4) {
            top = std::max(columnBottom[0], columnBottom[1]);
            // A picture wider than the body starts at its left edge instead of at a negative x.
            left = std::max(0, (bodyWidth - slot.size.width()) / 2);
            columnBottom[0] = columnBottom[1] = top + captionHeight + slot.size.height() + kItemGap;
            lastColumn = 0;
        } else {
            // On a tie the left column wins, so the first item starts there.
            lastColumn = columnBottom[1] < columnBottom[0] ? 1 : 0;
            top = columnBottom[lastColumn];
            left = columnLeft[lastColumn];
            columnBottom[lastColumn] = top + captionHeight + slot.size.height() + kItemGap;
        }
        place.hasCaption = captionHeight > 0;
        place.caption = QPoint(left, top);
        place.picture = QPoint(left, top + captionHeight);
        pairRight = left + slot.size.width();
    }
    layout.height = std::max(columnBottom[0], columnBottom[1]);
    return layout;
}

} // namespace zel
