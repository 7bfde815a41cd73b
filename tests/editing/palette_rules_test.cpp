// The palette's drop rule and how far the palette scrolls when a group opens.

#include "editing/palette_rules.h"
#include "model/catalogue.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

TEST(PaletteRules, DropAcceptedWhereTheFootprintFitsOrForGraphicFields) {
    struct Case {
        int kind;
        QSize size;
        QPoint corner;
        bool accepted;
    };
    const Case cases[] = {
        {23, {69, 44}, {0, 0}, true},
        {23, {69, 44}, {-1, 0}, false},    // one pixel past the left edge
        {23, {69, 44}, {0, -1}, false},    // past the top
        {23, {69, 44}, {171, 276}, true},  // ends exactly at 240, 320
        {23, {69, 44}, {172, 276}, false}, // past the right edge
        {23, {69, 44}, {171, 277}, false}, // past the bottom
        {kFreeTextKind, {40, 15}, {239, 10}, false},
        {15, {168, 168}, {200, 300}, true}, // graphic fields anywhere
        {4, {240, 25}, {-100, -100}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AcceptsDrop(c.kind, c.size, c.corner), c.accepted)
            << c.kind << " at " << c.corner.x() << "," << c.corner.y();
}

TEST(PaletteRules, OpenedGroupKeepsItsHeaderUnderThePointerWhileItShows) {
    struct Case {
        const char* what;
        int scroll, groupTop, groupHeight, viewHeight;
        int expected;
    };
    const Case cases[] = {
        {"fits below its header: no scroll", 0, 27, 237, 471, 0},
        {"first row in view below the header: no scroll", 0, 270, 460, 471, 0},
        {"header near the bottom: just enough for the first row", 0, 400, 360, 471, 36},
        {"a short body near the bottom: just enough for all of it", 0, 400, 80, 471, 9},
        {"header at the very bottom of a long column", 200, 650, 495, 471, 286},
        {"already scrolled far enough: stays", 100, 150, 120, 471, 100},
        {"header above the view: brought back", 400, 100, 120, 471, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollForOpenedGroup(c.scroll, c.groupTop, c.groupHeight, 27, c.viewHeight),
                  c.expected)
            << c.what;
}

} // namespace
} // namespace zel::test
