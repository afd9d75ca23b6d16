#pragma once

#include "base/numeric.h"
#include "base/vec3.h"
#include "navigation/flight_state.h"
#include "render/context.h"
#include "render/projection.h"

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

// Where a star's pick circle lies on the screen. The drawing and a pick
// between frames (render/pick_placed.h) both work it out here, from the
// star's centre v in view coordinates, so they cannot disagree.
struct PickCircle {
    ScreenPoint centre;
    int radius;
};

// A galaxy is tested when it is in the view cone or round the viewer (d < r),
// and only with its centre off depth 0, which has no place on the screen.
inline bool galaxy_in_sight(const Vec3 &v, double d, double r)
{
    return in_view_cone(v) || d < r;
}
inline bool galaxy_anchored(const Vec3 &v)
{
    return v.z != 0;
}
// Its circle: the apparent size r / d over the width.
inline PickCircle galaxy_circle(const Vec3 &v, double r, double d, const Viewport &view)
{
    return {project_point(v, view), trunc_to_int(view.width * (r / d))};
}
// A planet's or wormhole's circle, tested inside the view cone only.
inline PickCircle leaf_circle(const Vec3 &v, double r, const Viewport &view)
{
    return {project_point(v, view), draw_radius(view.width, r, vec3_length(v))};
}

// Records the star as picked in rc when the cursor lies inside its projected
// circle. The last star drawn that holds it wins. Inline: every star drawn is
// tested.
inline void pick_test(RenderContext &rc, Star *star, short sx, short sy, int radius)
{
    if (pick_hit(cursor_at(rc.view.centerX, rc.cursorDx), cursor_at(rc.view.centerY, rc.cursorDy), sx, sy, radius))
        rc.pickedStar = star;
}
