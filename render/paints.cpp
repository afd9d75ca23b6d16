#include "render/paints.h"

#include <algorithm>

bool sendEveryRequest = false;

bool segments_paint(const XSegment *segments, int count, int lineWidth, int width, int height)
{
    if (sendEveryRequest)
        return true;
    if (count <= 0)
        return false;
    // A wide line reaches half its width beside the segment, a thin one a
    // pixel at most; butt caps add nothing beyond the ends.
    const int margin = lineWidth / 2 + 2;
    for (int i = 0; i < count; ++i) {
        const XSegment &s = segments[i];
        if (box_meets(std::min(s.x1, s.x2) - margin, std::min(s.y1, s.y2) - margin, std::max(s.x1, s.x2) + margin,
                      std::max(s.y1, s.y2) + margin, width, height))
            return true;
    }
    return false;
}

bool string_paints(const XFontStruct *font, int x, int y, int textWidth, int width, int height)
{
    if (sendEveryRequest)
        return true;
    const int ascent = std::max(font->ascent, static_cast<int>(font->max_bounds.ascent));
    const int descent = std::max(font->descent, static_cast<int>(font->max_bounds.descent));
    if (font->min_bounds.width < 0)
        return box_meets(0, long{y} - ascent - 1, width, long{y} + descent + 1, width, height);
    // Every character's origin lies between x and x + textWidth.
    const long left = long{x} + std::min(0, static_cast<int>(font->min_bounds.lbearing)) - 1;
    const long right = long{x} + std::max(0, textWidth) + std::max(0, static_cast<int>(font->max_bounds.rbearing)) + 1;
    return box_meets(left, long{y} - ascent - 1, right, long{y} + descent + 1, width, height);
}
