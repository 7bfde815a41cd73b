#pragma once

// A box that moves on the page only along the axes its element's definition leaves free: what a
// snap, a group drag and the arrangements move. Coordinates are page pixels.

#include <QRect>

namespace zel {

struct Element;

struct MovableBox {
    QRect rect;
    // An axis the definition fixes: the box never moves along it (the wide compass keeps its left
    // at 0, the variometer both).
    bool leftFixed = false;
    bool topFixed = false;
};

// The element's box with the axes its definition fixes.
MovableBox MovableBoxOf(const Element& element);

} // namespace zel
