#pragma once

#include <cstdint>
#include <vector>

// A picture in the XPM format as compiled in (the array of strings an XPM
// file declares), read into 32-bit ARGB pixels, row by row. Colours are
// "c #RRGGBB" or "c None" (transparent); any number of characters per pixel.
struct ArgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB; alpha 0 or 0xFF
};

// An image with width 0 when the text is not such an XPM.
ArgbImage xpm_to_argb(const char *const *xpm);
