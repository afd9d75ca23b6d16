/*
 * Reads a compiled-in XPM string array into an ArgbImage. The first string gives width, height,
 * colour count and characters per pixel. The next strings build a palette keyed by each colour's
 * pixel characters, and the remaining strings are rows looked up in that palette one pixel at a
 * time. A malformed header, colour line, short row or unknown pixel key returns a default image of
 * width 0.
 */
#include "shell/xpm_image.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

ArgbImage xpm_to_argb(const char *const *xpm)
{
    int width = 0, height = 0, colours = 0, cpp = 0;
    // Each of the four header numbers must be present and positive; a zero or negative one rejects
    // the whole image.
    if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &cpp) != 4 || width <= 0 || height <= 0 ||
        colours <= 0 || cpp <= 0)
        return {};
    std::map<std::string, std::uint32_t> palette;
    for (int i = 1; i <= colours; ++i) {
        const char *line = xpm[i];
        // The line must be long enough that skipping the cpp key characters still leaves room for
        // " c ".
        if (std::strlen(line) < static_cast<std::size_t>(cpp) + 3)
            return {};
        const char *keys = line + cpp;  // after the pixel characters
        // The search starts after the key, so pixel characters that happen to spell " c " are
        // never taken as the colour key.
        const char *key = std::strstr(keys, " c ");
        if (key == nullptr)
            return {};
        const char *value = key + 3;
        unsigned rgb = 0;
        std::uint32_t argb = 0;  // None
        if (std::strncmp(value, "None", 4) != 0) {
            if (std::sscanf(value, "#%6x", &rgb) != 1)
                return {};
            // The colour gets full alpha, so "#FF8000" becomes 0xFFFF8000.
            argb = 0xFF000000u | rgb;
        }
        // A key listed twice keeps the later colour.
        palette[std::string(line, cpp)] = argb;
    }
    ArgbImage image{width, height, {}};
    image.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const char *row = xpm[1 + colours + y];
        // Rows longer than width times cpp are accepted, and their extra characters are ignored.
        if (std::strlen(row) < static_cast<std::size_t>(width) * cpp)
            return {};
        for (int x = 0; x < width; ++x) {
            const auto found = palette.find(std::string(row + static_cast<std::size_t>(x) * cpp, cpp));
            if (found == palette.end())
                return {};
            image.pixels.push_back(found->second);
        }
    }
    return image;
}
