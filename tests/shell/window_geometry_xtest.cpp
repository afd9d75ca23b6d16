// A window size beyond the screen is held to the screen's (and never beyond
// the 16-bit coordinates), a zero width or height takes the default's; the
// position and every geometry that fits are left as they are.

#include <gtest/gtest.h>

#include "shell/window_geometry.h"

namespace {

TEST(WindowGeometry, SizesAreFittedToTheScreenAndZeroTakesTheDefault)
{
    const struct {
        const char *geometry;
        unsigned screenWidth, screenHeight;
        const char *fitted;  // "" when nothing changes
        const char *why;
    } cases[] = {
        {"100000x100000", 1280, 1024, "1280x1024", "100000x100000 has a size beyond the screen's 1280x1024"},
        {"100000x600", 1280, 1024, "1280x600", "100000x600 has a size beyond the screen's 1280x1024"},
        {"800x70000+10-20", 1280, 1024, "800x1024+10-20", "800x70000+10-20 has a size beyond the screen's 1280x1024"},
        {"40000x40000-0+5", 40000, 40000, "32767x32767-0+5",
         "40000x40000-0+5 has a size beyond the screen's 32767x32767"},
        {"1281x1024", 1280, 1024, "1280x1024", "1281x1024 has a size beyond the screen's 1280x1024"},
        {"0x0", 1280, 1024, "640x480", "0x0 has a zero width or height (the default size is 640x480)"},
        {"0x300+5+6", 1280, 1024, "640x300+5+6", "0x300+5+6 has a zero width or height (the default size is 640x480)"},
        {"800x0", 1280, 1024, "800x480", "800x0 has a zero width or height (the default size is 640x480)"},
        {"0x100000", 1280, 1024, "640x1024",
         "0x100000 has a zero width or height (the default size is 640x480) and a size beyond the screen's "
         "1280x1024"},
        // The default itself is held to a smaller screen.
        {"0x0", 600, 400, "600x400",
         "0x0 has a zero width or height (the default size is 640x480) and a size beyond the screen's 600x400"},
        {"1280x1024", 1280, 1024, "", ""},
        {"640x480", 1280, 1024, "", ""},
        {"+100+100", 1280, 1024, "", ""},
        {"foo", 1280, 1024, "", ""},
        {"", 1280, 1024, "", ""},
    };
    for (const auto &c : cases) {
        const FittedGeometry f = fitted_geometry(c.geometry, c.screenWidth, c.screenHeight, 640, 480);
        EXPECT_EQ(f.geometry, c.fitted) << c.geometry;
        EXPECT_EQ(f.why, c.fitted[0] == '\0' ? "" : std::string(c.why) + "; using " + c.fitted) << c.geometry;
    }
    EXPECT_EQ(fitted_geometry(nullptr, 1280, 1024, 640, 480).geometry, "");
}

}  // namespace
