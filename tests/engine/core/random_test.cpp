/*
 * Checks that two generators with one seed give the same 2000 draws, and that a range can yield
 * both its ends.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <map>

TEST(Random, SameSeedReplaysAndRangeIsClosed) {
    eng::Random a(42), b(42);
    std::map<int64_t, int> seen;
    for (int i = 0; i < 2000; ++i) {
        const auto x = a.randi_range(4, 6);
        EXPECT_EQ(x, b.randi_range(4, 6));
        ASSERT_GE(x, 4);
        ASSERT_LE(x, 6);
        ++seen[x];
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(a.randi_range(7, 7), 7);
}
