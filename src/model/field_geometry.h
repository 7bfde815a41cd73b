#pragma once

// Size of a data field's picture and where its sample value starts, from its kind and attribute
// digits. Pure arithmetic: the renderer draws with it and the page model sizes elements with it.

namespace zel {

struct FieldGeometry {
    int width;  // pixels
    int height; // pixels
    int valueX; // origin of the sample value inside the picture
    int valueY;
};

// sizeCode: 6, 7, 3 ("48 px") or 4 ("72 px"); any other value counts as 6. digitCount: 3, 4 or
// 8; other values size like 4, except with size code 4, where only 4 digits get the wider size.
// borderStyle: 0 none, 1 squared, 2 rounded. labelPosition: 0 none, 1 side legend, 2 top legend.
// Never fails.
FieldGeometry ComputeFieldGeometry(int kind, int sizeCode, int digitCount, int borderStyle,
                                   int labelPosition);

} // namespace zel
