#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

namespace zel {

// Places of the items inside one roll-out group's body, in the group's reading order. Items
// stand in two columns (left edges 31 and 145), each under its caption, and each column grows
// downwards on its own; an item too wide for a column gets a row of its own, centred. Two
// neighbours with the same caption (the two variants of a graphic field) share one caption and
// one column, side by side. Free text samples have no caption.
struct PaletteSlot {
    QSize size;      // the item's picture
    QString caption; // empty: no caption
    bool pairsWithPrevious = false;
};

struct PalettePlace {
    QPoint picture; // top left of the picture in the body
    QPoint caption; // top left of the caption label
    bool hasCaption = false;
};

struct PaletteLayout {
    std::vector<PalettePlace> places;
    int height = 0; // body height used, gaps included
};

constexpr int kPaletteColumn1 = 31;
constexpr int kPaletteColumn2 = 145;
constexpr int kPaletteCaptionHeight = 13;

// bodyWidth: the width a group's body has in the palette (pixels).
PaletteLayout LayOutPaletteGroup(const std::vector<PaletteSlot>& itemSlots, int bodyWidth);

} // namespace zel
