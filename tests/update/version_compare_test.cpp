#include "update/version_compare.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

struct VersionCase {
    const char* candidate;
    const char* current;
    bool newer;
};

TEST(VersionCompare, DottedNumbersComparePartByPart) {
    const VersionCase cases[] = {
        // The program release against ProgramVersion.
        {"1.2.1", "1.2.0", true},
        {"1.2.0", "1.2.0", false},
        {"1.10.0", "1.2.0", true}, // a number, not text: 10 > 2
        {"1.2.0", "1.10.0", false},
        {"", "1.2.0", false},
        {"1.2.0a", "1.2.0", true}, // the rest after the number decides
        {"1.2.0", "1.2.0a", false},
        {"1.2.0b", "1.2.0a", true},
        {"2", "1.99.99", true},
        {"1.2.0", "1.2", true}, // one more part is later
        {"1.2", "1.2.0", false},
        {"1.2.0", "", true},
        {"", "", false},
        {"beta", "1.0", false}, // a part without a number is lower than any number
        {"1.0", "beta", true},
        {"99999999999999999999.1", "99999999999999999998.9", true}, // no overflow
        // Two-digit minor parts, as firmware versions are written.
        {"1.06", "1.05", true},
        {"1.05", "1.05", false},
        {"", "1.05", false},
        {"1.10", "1.09", true},
        {"1.05", "1.5", false}, // same number: not newer either way
        {"1.5", "1.05", false},
    };
    for (const VersionCase& c : cases) {
        EXPECT_EQ(IsNewerVersion(c.candidate, c.current), c.newer)
            << '"' << c.candidate << "\" newer than \"" << c.current << '"';
    }
}

TEST(VersionCompare, OrderIsAntisymmetric) {
    const char* versions[] = {"", "1", "1.0", "1.2", "1.2.0", "1.2.0a", "1.2.1", "1.10.0", "2.0"};
    for (const char* a : versions) {
        for (const char* b : versions) {
            EXPECT_EQ(CompareVersions(a, b), -CompareVersions(b, a)) << a << " vs " << b;
        }
    }
}

} // namespace
} // namespace zel
