#include "render/paints.h"

#include <algorithm>
#include <cmath>

#include "render/projection.h"

bool segments_paint(const XSegment *segments, int count, int lineWidth, int width, int height)
{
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

bool box_off_pixmap(const Vec3 &lo, const Vec3 &hi, int lineWidth, const Viewport &view)
{
    if (!(lo.z > kNearPlane) || !std::isfinite(hi.z))
        return false;
    // The extremes of a / z over the box, a from its low to its high end.
    auto lowest = [&](double a) { return a / (a <= 0 ? lo.z : hi.z); };
    auto highest = [&](double a) { return a / (a >= 0 ? lo.z : hi.z); };
    const double f = kFocalFactor * static_cast<double>(view.width);
    const double x0 = view.centerX + lowest(lo.x) * f, x1 = view.centerX + highest(hi.x) * f;
    const double y0 = view.centerY - highest(hi.y) * f, y1 = view.centerY - lowest(lo.y) * f;
    if (!(x0 >= -kScreenLimit && x1 <= kScreenLimit && y0 >= -kScreenLimit && y1 <= kScreenLimit))
        return false;
    // Truncation moves a point less than a pixel; a line reaches half its
    // width beside it.
    const double margin = lineWidth / 2 + 3;
    return x1 < -margin || y1 < -margin || x0 > view.width + margin || y0 > view.height + margin;
}

bool ball_off_pixmap(const Vec3 &v, double radius, int lineWidth, const Viewport &view)
{
    // A hair more than the radius: ring points carry rounding.
    const double r = radius * (1 + 1e-9) + 1e-12;
    return box_off_pixmap({v.x - r, v.y - r, v.z - r}, {v.x + r, v.y + r, v.z + r}, lineWidth, view);
}

bool string_rows_meet(const XFontStruct *font, int y, int height)
{
    const PixelBox ink = string_ink(font, 0, y, 0, 0);
    return ink.y1 >= 0 && ink.y0 < height;
}

PixelBox string_ink(const XFontStruct *font, int x, int y, int textWidth, int width)
{
    const int ascent = std::max(font->ascent, static_cast<int>(font->max_bounds.ascent));
    const int descent = std::max(font->descent, static_cast<int>(font->max_bounds.descent));
    const int top = y - ascent - 1, bottom = y + descent + 1;
    if (font->min_bounds.width < 0)
        return {0, top, width, bottom};
    // Every character's origin lies between x and x + textWidth.
    const int left = x + std::min(0, static_cast<int>(font->min_bounds.lbearing)) - 1;
    const int right = x + std::max(0, textWidth) + std::max(0, static_cast<int>(font->max_bounds.rbearing)) + 1;
    return {left, top, right, bottom};
}

bool filled_circle_row(int x, int y, unsigned size, int py, int &from, int &to)
{
    constexpr double kMargin = 1.0;  // a pixel inside the circle, for the server's rounding
    const double r = size / 2.0, inner = r - kMargin;
    const double dy = py + 0.5 - (y + r);
    if (!(std::fabs(dy) <= inner))
        return false;
    const double half = std::sqrt(inner * inner - dy * dy);
    const double cx = x + r;
    // A pixel's centre is half a pixel right of its number.
    const double a = std::ceil(cx - half - 0.5), b = std::floor(cx + half - 0.5);
    if (!(a <= b))
        return false;
    from = static_cast<int>(a);
    to = static_cast<int>(b);
    return true;
}
