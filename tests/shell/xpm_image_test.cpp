// Reading the compiled-in XPM pictures: colours, transparency, several
// characters per pixel, and text that is no such picture.

#include <gtest/gtest.h>

#include "shell/xpm_image.h"

namespace {

TEST(XpmImage, ReadsColoursAndTransparencyRowByRow)
{
    // Two characters per pixel, one of them a blank, as in larger palettes.
    const char *const twoPerPixel[] = {
        "3 2 3 2", " . c None", "ab c #FF8000", "a. c #000022", "ab .a.", "a.abab",
    };
    const ArgbImage image = xpm_to_argb(twoPerPixel);
    ASSERT_EQ(image.width, 3);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0xFFFF8000u, 0x00000000u, 0xFF000022u, 0xFF000022u, 0xFFFF8000u,
                                                        0xFFFF8000u}));
}

TEST(XpmImage, TextThatIsNoPictureGivesNone)
{
    const char *const noHeader[] = {"a picture"};
    const char *const unknownPixel[] = {"2 1 1 1", "x c #123456", "xy"};
    const char *const shortRow[] = {"2 1 1 1", "x c #123456", "x"};
    const char *const namedColour[] = {"1 1 1 1", "x c yellow", "x"};
    for (const char *const *bad : {noHeader, unknownPixel, shortRow, namedColour})
        EXPECT_EQ(xpm_to_argb(bad).width, 0) << bad[0];
}

}  // namespace
