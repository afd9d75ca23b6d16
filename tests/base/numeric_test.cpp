/*
 * Checks that clamp_to_short saturates at both ends of the 16-bit signed range and that fits_short
 * accepts exactly -32768 to 32767.
 */
#include <gtest/gtest.h>

#include "base/numeric.h"

namespace {

TEST(Numeric, ShortCoordinatesSaturate)
{
    EXPECT_EQ(clamp_to_short(40000), 32767);
    EXPECT_EQ(clamp_to_short(-40000), -32768);
    EXPECT_EQ(clamp_to_short(-123), -123);
    EXPECT_TRUE(fits_short(-32768));
    EXPECT_TRUE(fits_short(32767));
    EXPECT_FALSE(fits_short(32768));
    EXPECT_FALSE(fits_short(-32769));
}

}  // namespace
