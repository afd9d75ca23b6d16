/*
 * Checks that color_index turns any seed, negative ones included, into a slot in [0, count)
 * congruent to the seed, and that color_gc uses that slot to pick from a ColorGCSet, giving null
 * when there is nothing to pick.
 */
#include <gtest/gtest.h>

#include <climits>

#include "render/colors.h"

namespace {

TEST(Colors, SeedModuloCountStaysInTheSet)
{
    EXPECT_EQ(color_index(0, 4), 0);
    EXPECT_EQ(color_index(101, 4), 1);  // 'e'
    EXPECT_EQ(color_index(127, 2), 1);
    // -1 = 4 * -1 + 3, so the remainder stays non-negative where C++'s % would give -1.
    EXPECT_EQ(color_index(-1, 4), 3);  // negative seeds count upwards from the end
    EXPECT_EQ(color_index(-4, 4), 0);
    EXPECT_EQ(color_index(-128, 3), 1);
    EXPECT_EQ(color_index(-129, 17), 7);  // beyond the common range: the same rule
    // -2147483648 = 5 * -429496730 + 2; the sweep below then checks seeds -300..300 for every
    // count 1..20.
    EXPECT_EQ(color_index(INT_MIN, 5), 2);
    for (int count = 1; count <= 20; ++count) {
        for (int seed = -300; seed <= 300; ++seed) {
            const int i = color_index(seed, count);
            ASSERT_GE(i, 0) << seed << " mod " << count;
            ASSERT_LT(i, count) << seed << " mod " << count;
            ASSERT_EQ((i - seed) % count, 0) << seed << " mod " << count;
        }
    }
}

TEST(Colors, MissingOrEmptySetGivesNoGc)
{
    GC gcs[3] = {reinterpret_cast<GC>(0x10), reinterpret_cast<GC>(0x20), reinterpret_cast<GC>(0x30)};
    ColorGCSet set{3, gcs};
    // -128 = 3 * -43 + 1, so slot 1.
    EXPECT_EQ(color_gc(&set, -128), gcs[1]);
    EXPECT_EQ(color_gc(&set, 'a'), gcs[97 % 3]);
    ColorGCSet empty{0, gcs};
    // A zero count or a null set gives no GC rather than a slot.
    EXPECT_EQ(color_gc(&empty, 5), nullptr);
    EXPECT_EQ(color_gc(nullptr, 5), nullptr);
    EXPECT_EQ(readable_index(0), 0);
    EXPECT_EQ(readable_index(1), 1);
    EXPECT_EQ(readable_index(7), 1);
}

}  // namespace
