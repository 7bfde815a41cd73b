#include "model/field_geometry.h"

namespace zel {

namespace {

constexpr int kEfficiencyFirstKind = 36;
constexpr int kEfficiencyLastKind = 38;
constexpr int kWindKind = 8;

struct BaseSize {
    int height;
    int width3;     // 3 digits
    int width4;     // 4 digits
    int width8;     // 8 digits
    int widthOther; // any other count (only a damaged page file holds one)
};

BaseSize BaseSizeFor(int sizeCode) {
    switch (sizeCode) {
    case 7:
        return {25, 60, 67, 120, 67};
    case 3:
        return {36, 112, 140, 224, 140};
    case 4:
        // The 72 px size widens only a four-digit field; every other count, eight digits
        // included, gets the three-digit width.
        return {54, 168, 197, 168, 168};
    default:
        return {24, 40, 53, 83, 53};
    }
}

} // namespace

FieldGeometry ComputeFieldGeometry(int kind, int sizeCode, int digitCount, int borderStyle,
                                   int labelPosition) {
    const BaseSize base = BaseSizeFor(sizeCode);
    FieldGeometry geometry{0, base.height, 0, 0};
    switch (digitCount) {
    case 3:
        geometry.width = base.width3;
        break;
    case 4:
        geometry.width = base.width4;
        break;
    case 8:
        geometry.width = base.width8;
        break;
    default:
        geometry.width = base.widthOther;
        break;
    }

    if (labelPosition == 1) {
        // The efficiency fields carry two icons at the left instead of two letters.
        const bool efficiency = kind >= kEfficiencyFirstKind && kind <= kEfficiencyLastKind;
        const int legendWidth = efficiency ? 20 : 9;
        geometry.width += legendWidth;
        geometry.valueX += legendWidth;
    } else if (labelPosition == 2) {
        geometry.height += 14;
        geometry.valueY += 14;
    }

    if (borderStyle != 0) {
        geometry.width += 6;
        geometry.height += 6;
        geometry.valueX += 3;
        geometry.valueY += 3;
    }

    // The instrument draws every normal four-digit field with a legend and a frame 69 pixels
    // wide, whichever side the legend is on, and centres the value in it.
    const bool normalSize = sizeCode != 3 && sizeCode != 4 && sizeCode != 7;
    if (normalSize && digitCount == 4 && labelPosition != 0 && borderStyle != 0) {
        geometry.width = 69;
        if (kind == kWindKind) {
            geometry.valueX += 10;
        } else if (labelPosition == 2) {
            geometry.valueX += 9;
        }
    }
    return geometry;
}

} // namespace zel
