#pragma once

#include "navigation/flight_state.h"
#include "render/context.h"

struct Star;

// With the cursor kept inside +-2^30 every square and sum stays below 2^63.
constexpr long long kPickCoordLimit = 1LL << 30;

// True when the cursor lies strictly inside the circle of radius R round the
// 16-bit centre (sx, sy). Worked in 64 bits, so radii up to the int range (a
// galaxy seen from near its centre) give no overflow.
inline bool pick_hit(long long cursorX, long long cursorY, short sx, short sy, int radius)
{
    auto clamp = [](long long v) {
        return v < -kPickCoordLimit ? -kPickCoordLimit : (v > kPickCoordLimit ? kPickCoordLimit : v);
    };
    const long long dx = clamp(cursorX) - sx;
    const long long dy = clamp(cursorY) - sy;
    const long long r = radius;
    return dx * dx + dy * dy < r * r;
}

// Records the star as picked in rc when the cursor lies inside its projected
// circle. The last star drawn that holds it wins. Inline: every star drawn is
// tested.
inline void pick_test(RenderContext &rc, Star *star, short sx, short sy, int radius)
{
    if (pick_hit(cursor_at(rc.view.centerX, rc.cursorDx), cursor_at(rc.view.centerY, rc.cursorDy), sx, sy, radius))
        rc.pickedStar = star;
}
