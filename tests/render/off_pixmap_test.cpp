#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "render/paints.h"
#include "render/projection.h"
#include "render/ring.h"
#include "render/wormhole_curve.h"

namespace {

constexpr int kW = 640, kH = 480, kCX = 320, kCY = 240;

// Ring walks and curve segments project with this view.
constexpr Viewport kView{kW, kH, kCX, kCY};

// A ring the test calls off the pixmap, walked as the galaxy walks it, has
// no segment that could paint (segments_paint is checked against the server
// in paints_xtest), whatever its axes, step and line width.
TEST(OffPixmap, RingsOnABallCalledOffThePixmapPaintNothing)
{
    std::mt19937 rng(19);
    std::uniform_real_distribution<double> u(-1, 1);
    int off = 0;
    for (int i = 0; i < 20000; ++i) {
        const double z = std::exp(3 * u(rng));  // 0.05 .. 20
        const Vec3 v{2 * z * u(rng), 2 * z * u(rng), z};
        const double r = z * std::exp(3 * u(rng) - 3);
        const int lineWidth = i % 3 == 0 ? static_cast<int>(std::abs(u(rng)) * 20) : 0;
        if (!ball_off_pixmap(v, r, lineWidth, kView))
            continue;
        ++off;
        Vec3 a{u(rng), u(rng), u(rng)}, other{u(rng), u(rng), u(rng)}, b;
        vec3_formalize(a);
        vec3_cross(b, a, other);
        vec3_formalize(b);
        vec3_scale(a, r);
        vec3_scale(b, r);
        RingSegments ring;
        ring_walk(v, a, b, 1 + i % 10, kView, ring);
        ASSERT_FALSE(segments_paint(ring.back, ring.backCount, lineWidth, kW, kH)) << i;
        ASSERT_FALSE(segments_paint(ring.front, ring.frontCount, lineWidth, kW, kH)) << i;
    }
    EXPECT_GT(off, 2000);
}

// A wormhole curve inside its bounds, and when the bounds are called off
// the pixmap its segments paint nothing.
TEST(OffPixmap, CurvesStayInTheirBoundsAndOffThePixmapPaintNothing)
{
    std::mt19937 rng(18);
    std::uniform_real_distribution<double> u(-1, 1);
    int off = 0;
    for (int i = 0; i < 20000; ++i) {
        const double z = std::exp(3 * u(rng)), s = std::exp(2 * u(rng) - 2);
        const Vec3 a{2 * z * u(rng), 2 * z * u(rng), z}, b{a.x + s * u(rng), a.y + s * u(rng), a.z + s * u(rng)};
        const Vec3 ta{s * u(rng), s * u(rng), s * u(rng)}, tb{s * u(rng), s * u(rng), s * u(rng)};
        Vec3 lo, hi, points[kCurvePoints];
        curve_bounds(a, b, ta, tb, lo, hi);
        curve_points(a, b, ta, tb, points);
        for (const Vec3 &p : points)
            ASSERT_TRUE(p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z) << i;
        if (!box_off_pixmap(lo, hi, 0, kView))
            continue;
        ++off;
        XSegment segments[kCurvePoints - 1];
        const int n = curve_segments(points, kView, segments);
        ASSERT_FALSE(segments_paint(segments, n, 0, kW, kH)) << i;
    }
    EXPECT_GT(off, 2000);
}

TEST(OffPixmap, NeverJudgedNearThePlaneOrWhereTheProjectionClamps)
{
    struct Case {
        Vec3 v;
        double r;
        bool off;
    } cases[] = {
        {{-10, 0, 2}, 0.1, true},        // well left of the pixmap
        {{0, 10, 2}, 0.1, true},         // well above
        {{0, 0, 2}, 0.1, false},         // in the middle
        {{-10, 0, 0.1}, 0.0995, false},  // reaches the near plane
        {{-10, 0, 0.5}, 0.4, false},     // would be clamped at -10000
        {{-10, 0, 2}, std::nan(""), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ball_off_pixmap(c.v, c.r, 0, kView), c.off) << c.v.x << "," << c.v.y << "," << c.v.z;
}

}  // namespace
