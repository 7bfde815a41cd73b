/*
 * Checks NextInStackingOrder, which finds the current name in the page's element order and returns
 * the name one step on or back, or an empty string once the walk runs off either end.
 */
#include "editing/selection_cycle.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

Element Named(const char* name) {
    Element element;
    element.name = QString::fromLatin1(name);
    return element;
}

TEST(SelectionCycleTest, TabWalksTheStackingOrderBothWaysAndLeavesAtTheEnds) {
    // Stacking order, bottom first; names do not follow it after a bring to front.
    const QList<Element> page{Named("AF02"), Named("AT01"), Named("AF01")};
    struct Case {
        const char* current;
        bool backwards;
        const char* expected;
    };
    // An empty current name enters at the bottom going forwards and at the top going backwards.
    // AF77 is not on the page, and Tab from it starts at the bottom, as if nothing were current.
    const Case cases[] = {
        {"", false, "AF02"},     {"", true, "AF01"},     {"AF02", false, "AT01"},
        {"AT01", false, "AF01"}, {"AF01", false, ""},    {"AF02", true, ""},
        {"AT01", true, "AF02"},  {"AF01", true, "AT01"}, {"AF77", false, "AF02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << (c.backwards ? " Shift+Tab" : " Tab"));
        EXPECT_EQ(NextInStackingOrder(page, QString::fromLatin1(c.current), c.backwards),
                  QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(NextInStackingOrder({}, QString(), false), QString());
    EXPECT_EQ(NextInStackingOrder({Named("AT01")}, "AT01", false), "");
    EXPECT_EQ(NextInStackingOrder({Named("AT01")}, "", true), "AT01");
}

} // namespace
} // namespace zel
