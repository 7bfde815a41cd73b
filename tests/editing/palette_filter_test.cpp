/*
 * Checks which palette items a typed text finds and how a choice steps through a list of a given
 * length, both as plain indices without a window.
 */
#include "editing/palette_filter.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Turns indices into item names, keeping their order, so the cases below also fix the order of the
// matches.
QStringList NamesOf(const QList<int>& indices) {
    QStringList names;
    for (int index : indices) {
        names.append(QString::fromLatin1(kPaletteItems[index].name));
    }
    return names;
}

TEST(PaletteFilterTest, FindsItemsByAnyPartOfTheirCaptionAcrossGroups) {
    struct Case {
        const char* typed;
        QStringList names;
    };
    // Case and outer blanks don't count: "  GpS " finds what "gps" would.
    const Case cases[] = {
        {"goal", {"img48", "img51", "img31", "img34", "img38"}},
        {"  GpS ", {"img29", "img39", "gra110", "gra111"}},
        {"g-meter", {"gra050", "img52"}},
        {"grey", {"txt030", "txt130", "txt230"}},
        {"Free text, large", {"txt200", "txt230"}},
        {"zzz", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NamesOf(PaletteMatches(QString::fromLatin1(c.typed))), c.names) << c.typed;
    }
    // An empty text filters nothing out, and blanks alone count as empty.
    EXPECT_EQ(PaletteMatches(u"").size(), 73);
    EXPECT_STREQ(GroupOfPaletteItem(0).caption, "Time");
    EXPECT_STREQ(GroupOfPaletteItem(40).caption, "Efficiency");
    EXPECT_STREQ(GroupOfPaletteItem(72).caption, "Status, info and map");
    EXPECT_EQ(PaletteMatches(u"  ").size(), 73);
}

TEST(PaletteFilterTest, UpAndDownStopAtTheEnds) {
    struct Case {
        int current;
        int count;
        int step;
        int expected;
    };
    // A current of -1 means no choice yet: down takes 0, up takes the last, 4 of 5. An empty list
    // gives -1, and an index past the end, 7 of 3, starts again at 0.
    const Case cases[] = {
        {-1, 5, 1, 0}, {-1, 5, -1, 4}, {0, 5, -1, 0}, {4, 5, 1, 4},
        {2, 5, 1, 3},  {2, 5, -1, 1},  {3, 0, 1, -1}, {7, 3, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepPaletteChoice(c.current, c.count, c.step), c.expected)
            << c.current << " of " << c.count << " step " << c.step;
    }
}

} // namespace
} // namespace zel
