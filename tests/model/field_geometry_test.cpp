#include "model/field_geometry.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

struct GeometryCase {
    int kind, sizeCode, digitCount, border, label;
    FieldGeometry expected;
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << "kind " << c.kind << " digits " << c.sizeCode << c.digitCount << " border " << c.border
        << " label " << c.label;
}

class FieldGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(FieldGeometryTest, GivesSizeAndValueOrigin) {
    const GeometryCase& c = GetParam();
    const FieldGeometry g =
        ComputeFieldGeometry(c.kind, c.sizeCode, c.digitCount, c.border, c.label);
    EXPECT_EQ(g.width, c.expected.width);
    EXPECT_EQ(g.height, c.expected.height);
    EXPECT_EQ(g.valueX, c.expected.valueX);
    EXPECT_EQ(g.valueY, c.expected.valueY);
}

INSTANTIATE_TEST_SUITE_P(
    BaseSizes, FieldGeometryTest,
    ::testing::Values(
        // Bare fields show the size table itself.
        GeometryCase{23, 6, 3, 0, 0, {40, 24, 0, 0}}, GeometryCase{23, 6, 4, 0, 0, {53, 24, 0, 0}},
        GeometryCase{43, 6, 8, 0, 0, {83, 24, 0, 0}}, GeometryCase{26, 7, 3, 0, 0, {60, 25, 0, 0}},
        GeometryCase{26, 7, 4, 0, 0, {67, 25, 0, 0}}, GeometryCase{43, 7, 8, 0, 0, {120, 25, 0, 0}},
        GeometryCase{23, 3, 3, 0, 0, {112, 36, 0, 0}},
        GeometryCase{23, 3, 4, 0, 0, {140, 36, 0, 0}},
        GeometryCase{43, 3, 8, 0, 0, {224, 36, 0, 0}},
        GeometryCase{23, 4, 3, 0, 0, {168, 54, 0, 0}},
        GeometryCase{23, 4, 4, 0, 0, {197, 54, 0, 0}},
        GeometryCase{43, 4, 8, 0, 0, {168, 54, 0, 0}},
        // At 72 px only four digits are wider: a count a damaged page file holds is not.
        GeometryCase{23, 4, 0, 0, 0, {168, 54, 0, 0}},
        GeometryCase{23, 4, 5, 0, 0, {168, 54, 0, 0}},
        // Unknown size codes count as 6.
        GeometryCase{23, 0, 4, 0, 0, {53, 24, 0, 0}},
        GeometryCase{23, 9, 4, 0, 0, {53, 24, 0, 0}}));

INSTANTIATE_TEST_SUITE_P(LegendsAndBorders, FieldGeometryTest,
                         ::testing::Values(
                             // The palette sizes.
                             GeometryCase{26, 7, 4, 2, 2, {73, 45, 3, 17}},
                             GeometryCase{36, 6, 3, 2, 2, {46, 44, 3, 17}},
                             GeometryCase{43, 6, 8, 2, 2, {89, 44, 3, 17}},
                             // Side legend: 9 pixels, 20 for the efficiency fields.
                             GeometryCase{36, 6, 3, 0, 1, {60, 24, 20, 0}},
                             GeometryCase{23, 6, 3, 0, 1, {49, 24, 9, 0}},
                             GeometryCase{26, 7, 4, 1, 1, {82, 31, 12, 3}},
                             // 72 px with three digits and a top legend in a rounded frame.
                             GeometryCase{23, 4, 3, 2, 2, {174, 74, 3, 17}},
                             GeometryCase{23, 3, 4, 1, 2, {146, 56, 3, 17}}));

INSTANTIATE_TEST_SUITE_P(
    SixtyNinePixelRule, FieldGeometryTest,
    ::testing::Values(
        // Normal four-digit fields with a legend and a frame are 69 wide, top legend or side.
        GeometryCase{23, 6, 4, 2, 2, {69, 44, 12, 17}},
        GeometryCase{23, 6, 4, 2, 1, {69, 30, 12, 3}},
        GeometryCase{23, 6, 4, 1, 2, {69, 44, 12, 17}},
        // The wind value moves 10 more, whichever side its legend is on.
        GeometryCase{8, 6, 4, 2, 1, {69, 30, 22, 3}}, GeometryCase{8, 6, 4, 2, 2, {69, 44, 13, 17}},
        // An efficiency field with four digits (never placed, but the rule is by digit count).
        GeometryCase{36, 6, 4, 2, 1, {69, 30, 23, 3}},
        // Outside the rule: no frame, no legend, another size or digit count.
        GeometryCase{23, 6, 4, 0, 2, {53, 38, 0, 14}}, GeometryCase{23, 6, 4, 2, 0, {59, 30, 3, 3}},
        GeometryCase{26, 7, 4, 2, 1, {82, 31, 12, 3}},
        GeometryCase{23, 6, 3, 2, 2, {46, 44, 3, 17}}, GeometryCase{23, 6, 4, 0, 0, {53, 24, 0, 0}},
        // A size code other than 3, 4, 7 counts as 6 here too.
        GeometryCase{23, 0, 4, 2, 2, {69, 44, 12, 17}}));

} // namespace
} // namespace zel
