/*
 * Computes pixel geometry for the display: the two tape rectangles from the width and centre, and
 * the four crosshair arms, with each coordinate clamped into the short range a drawing request
 * holds.
 */
#include "hud/geometry.h"

TapeAreas hud_tape_areas(int width, int centerX, int centerY)
{
    // With width 600 and centre (300, 200): sixth 100 and twentieth 30, so the heading tape is at
    // (200, 330), 200 by 60, and the pitch tape at (430, 100), 60 by 200.
    const int sixth = width / 6, twentieth = width / 20;
    TapeAreas t{};
    t.heading.x = clamp_to_short(centerX - sixth);
    t.heading.y = clamp_to_short(centerY + twentieth + sixth);
    t.heading.width = static_cast<unsigned short>(width / 3);
    t.heading.height = static_cast<unsigned short>(width / 10);
    t.pitch.x = clamp_to_short(centerX + twentieth + sixth);
    t.pitch.y = clamp_to_short(centerY - sixth);
    t.pitch.width = static_cast<unsigned short>(width / 10);
    t.pitch.height = static_cast<unsigned short>(width / 3);
    return t;
}

void crosshair_segments(XSegment (&arms)[4], int centerX, int centerY, int dx, int dy, int size)
{
    // Wide arithmetic: cursorSize is a resource and may be anything an int holds.
    const long long x = cursor_at(centerX, dx);
    const long long y = cursor_at(centerY, dy);
    const long long s = size;
    const long long ends[4][4] = {
        {x - s, y, x - 2 * s, y},
        {x + s, y, x + 2 * s, y},
        {x, y - s, x, y - 2 * s},
        {x, y + s, x, y + 2 * s},
    };
    // Clamping only at the end keeps the wide sums exact before they are narrowed to shorts.
    for (int i = 0; i < 4; ++i) {
        arms[i].x1 = clamp_to_short(ends[i][0]);
        arms[i].y1 = clamp_to_short(ends[i][1]);
        arms[i].x2 = clamp_to_short(ends[i][2]);
        arms[i].y2 = clamp_to_short(ends[i][3]);
    }
}
