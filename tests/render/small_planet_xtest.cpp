// The table of small planets against the server's own arcs: for every box
// size it holds, at places inside the pixmap and across each edge, a disc
// and its rim drawn as two arcs set exactly the pixels of the table's
// rectangles and points; and a rim alone, exactly its points.

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "render/canvas.h"
#include "render/small_planet.h"
#include "tests/render/pixmap_pixels.h"

namespace {

constexpr int kW = 13;  // small: every case reads all of it back
constexpr int kH = 11;

class SmallPlanet : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(dpy, nullptr); }

    // The pixmap after a planet at x, y drawn as arcs or from the table.
    std::vector<unsigned long> planet(int x, int y, unsigned size, bool disc, bool asArcs)
    {
        const GC ground = gcs[0], colour = gcs[1], rim = gcs[2];
        XFillRectangle(dpy, pixmap, ground, 0, 0, kW, kH);
        if (asArcs) {
            if (disc)
                XFillArc(dpy, pixmap, colour, x, y, size, size, 0, kFullCircle);
            XDrawArc(dpy, pixmap, rim, x, y, size, size, 0, kFullCircle);
        } else {
            SmallPlanetShape shape = small_planet_shape(size);
            for (int k = 0; k < shape.rectCount; ++k) {
                shape.rects[k].x = static_cast<short>(shape.rects[k].x + x);
                shape.rects[k].y = static_cast<short>(shape.rects[k].y + y);
            }
            for (int k = 0; k < shape.pointCount; ++k) {
                shape.points[k].x = static_cast<short>(shape.points[k].x + x);
                shape.points[k].y = static_cast<short>(shape.points[k].y + y);
            }
            if (disc && shape.rectCount > 0)
                XFillRectangles(dpy, pixmap, colour, shape.rects, shape.rectCount);
            if (shape.pointCount > 0)
                XDrawPoints(dpy, pixmap, rim, shape.points, shape.pointCount, CoordModeOrigin);
        }
        return pixmap_pixels(dpy, pixmap, kW, kH);
    }

    ColourPixmap surface{kW, kH, {0x203040UL, 0xffcc00UL, 0x000010UL}};  // ground, disc, rim
    Display *dpy = surface.dpy;
    Pixmap pixmap = surface.pixmap;
    std::vector<GC> &gcs = surface.gcs;
};

TEST_F(SmallPlanet, TheTableSetsThePixelsOfTheArcs)
{
    for (unsigned size = 0; size <= kSmallPlanetSize; ++size) {
        const int s = static_cast<int>(size);
        for (const int x : {-s - 1, -s + 1, -2, 0, 3, kW - s, kW - 2, kW})
            for (const int y : {-s, -1, 2, kH - 3, kH + 1})
                for (const bool disc : {true, false}) {
                    SCOPED_TRACE("size " + std::to_string(size) + " at " + std::to_string(x) + "," + std::to_string(y) +
                                 (disc ? "" : ", rim alone"));
                    EXPECT_EQ(planet(x, y, size, disc, true), planet(x, y, size, disc, false));
                }
    }
}

// The table holds no pixel outside the box and a pixel more, as the batch
// judges a planet's reach.
TEST_F(SmallPlanet, TheTableStaysInsideTheBox)
{
    for (unsigned size = 0; size <= kSmallPlanetSize; ++size) {
        const SmallPlanetShape &shape = small_planet_shape(size);
        const int s = static_cast<int>(size);
        for (int k = 0; k < shape.rectCount; ++k) {
            const XRectangle &r = shape.rects[k];
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= s + 1 && r.y + r.height <= s + 1) << size;
        }
        for (int k = 0; k < shape.pointCount; ++k)
            EXPECT_TRUE(shape.points[k].x >= 0 && shape.points[k].x <= s && shape.points[k].y >= 0 &&
                        shape.points[k].y <= s)
                << size;
    }
}

}  // namespace
