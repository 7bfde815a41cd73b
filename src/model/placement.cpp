#include "model/placement.h"

#include "model/page.h"

namespace zel {

PlacementResult CreateFromPalette(Page&, const PlacementRequest&, const TextMeasure&) {
    return {};
}

} // namespace zel
