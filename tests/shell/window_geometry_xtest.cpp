// A window size beyond the 16-bit coordinates is held to 32767 pixels; the
// position and every geometry that fits are left as they are.

#include <gtest/gtest.h>

#include "shell/window_geometry.h"

namespace {

TEST(WindowGeometry, SizesBeyondSixteenBitsAreHeldAtTheLargestCoordinate)
{
    const struct {
        const char *geometry;
        const char *clamped;  // "" when nothing changes
    } cases[] = {
        {"100000x100000", "32767x32767"},
        {"100000x600", "32767x600"},
        {"800x70000+10-20", "800x32767+10-20"},
        {"40000x40000-0+5", "32767x32767-0+5"},
        {"32768x32767", "32767x32767"},
        {"32767x32767", ""},
        {"640x480", ""},
        {"+100+100", ""},
        {"foo", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(clamped_geometry(c.geometry), c.clamped) << c.geometry;
    EXPECT_EQ(clamped_geometry(nullptr), "");
}

}  // namespace
