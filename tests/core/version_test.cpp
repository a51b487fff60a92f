/*
 * Compares versions field by field: the first difference in the leading four decides, the fifth
 * must match before the sixth counts, and is_same_as ignores the seventh.
 */
#include "core/version.h"

#include <gtest/gtest.h>

TEST(Version, IsNewerOnlyWhenStrictlyAheadOnTheSameBranch) {
    const version_type base{4, 5, 6, 1, 0, 5};
    const std::pair<version_type, bool> cases[]{
        {base, false},
        {{5, 0, 0, 0}, true},
        {{4, 4, 9, 9, 0, 9}, false},
        {{4, 5, 6, 2, 7, 0}, true},
        {{4, 5, 6, 1, 0, 6}, true},
        {{4, 5, 6, 1, 1, 6}, false},
        {{4, 5, 6, 1, 0, 4}, false},
    };
    for (const auto& [version, newer] : cases)
        EXPECT_EQ(is_newer_than(version, base), newer) << &version - &cases[0].first;

    EXPECT_TRUE(is_same_as({4, 5, 6, 1, 0, 5, 9}, base));
    EXPECT_FALSE(is_same_as({4, 5, 6, 1, 0, 6}, base));
}
