/*
 * Builds an element's movable box, marking an axis fixed unless its definition leaves it free.
 */
#include "editing/movable_box.h"

#include "model/element.h"

namespace zel {

MovableBox MovableBoxOf(const Element& element) {
    const FixedAxes fixed = FixedAxesOf(element);
    return {element.Box(), fixed.left != kFreePosition, fixed.top != kFreePosition};
}

} // namespace zel
