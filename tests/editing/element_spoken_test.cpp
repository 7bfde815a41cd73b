// The words a screen reader gets for each kind of element.
#include "editing/element_spoken.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

TEST(ElementSpoken, EachClassSaysItsCaptionKindPlaceAndSize) {
    struct Case {
        Element element;
        const char* name;
        const char* description;
    };
    const Case cases[] = {
        {{"AF01", 26, 10, 20, 69, 40, "74022"},
         "Altimeter 1",
         "Data field AF01 at 10, 20, 69 by 40"},
        {{"AF02", 1, 48, 0, 72, 177, "0"},
         "Graphic altimeter",
         "Graphic field AF02 at 48, 0, 72 by 177"},
        {{"AT01", kFreeTextKind, 6, 292, 40, 20, "000020Hi"},
         "\"Hi\"",
         "Free text AT01 at 6, 292, 40 by 20"},
        // A kind the catalogue lacks is still named.
        {{"AF03", 17, 0, 0, 10, 10, "64022"}, "AF03", "Data field AF03 at 0, 0, 10 by 10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpokenName(c.element).toStdString(), c.name);
        EXPECT_EQ(SpokenDescription(c.element).toStdString(), c.description);
    }
}

} // namespace
} // namespace zel::test
