// Small planets gathered into a few requests show exactly what drawing each
// planet in turn shows, also when they crowd, overlap and cross the edges.

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "render/planet_batch.h"
#include "render/x_canvas.h"
#include "tests/render/pixmap_pixels.h"

namespace {

constexpr int kW = 61;  // not a whole number of cells
constexpr int kH = 37;

struct Planet {
    int x, y;
    unsigned size;
    int colour;  // -1: no disc, a rim alone
};

class PlanetBatchTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(dpy, nullptr); }

    std::vector<unsigned long> image() { return pixmap_pixels(dpy, pixmap, kW, kH); }

    // The planets drawn one by one, then gathered; both images.
    std::pair<std::vector<unsigned long>, std::vector<unsigned long>> both(const std::vector<Planet> &planets)
    {
        auto disc = [&](const Planet &p) { return p.colour < 0 ? nullptr : gcs[1 + p.colour]; };
        XFillRectangle(dpy, pixmap, gcs[0], 0, 0, kW, kH);
        for (const Planet &p : planets) {
            if (disc(p) != nullptr)
                XFillArc(dpy, pixmap, disc(p), p.x, p.y, p.size, p.size, 0, kFullCircle);
            XDrawArc(dpy, pixmap, rim, p.x, p.y, p.size, p.size, 0, kFullCircle);
        }
        const auto one = image();
        XFillRectangle(dpy, pixmap, gcs[0], 0, 0, kW, kH);
        XCanvas canvas(dpy, pixmap);
        PlanetBatch batch{};
        for (const Planet &p : planets)
            planet_batch_add(batch, canvas, rim, disc(p), p.x, p.y, p.size, kW, kH);
        planet_batch_flush(batch, canvas, rim);
        return {one, image()};
    }

    ColourPixmap surface{kW, kH, {0x000010UL, 0xff0000UL, 0x00ff00UL, 0xffff00UL, 0xff00ffUL}};
    Display *dpy = surface.dpy;
    Pixmap pixmap = surface.pixmap;
    std::vector<GC> &gcs = surface.gcs;
    GC rim = gcs.empty() ? nullptr : gcs[0];  // the background colour
};

TEST_F(PlanetBatchTest, CrowdedSmallPlanetsShowTheSamePixels)
{
    std::srand(7);
    for (const int count : {3, 40, 300, 1500}) {  // 1500: more than one batch holds
        std::vector<Planet> planets;
        for (int i = 0; i < count; ++i)
            planets.push_back({std::rand() % (kW + 8) - 4, std::rand() % (kH + 8) - 4,
                               2u * static_cast<unsigned>(1 + std::rand() % 3), std::rand() % 5 - 1});
        const auto [one, gathered] = both(planets);
        EXPECT_EQ(one, gathered) << count << " planets";
    }
}

// Neighbours one pixel apart, sharing a rim pixel, and one on top of another:
// the nearer one (drawn later) must stay on top.
TEST_F(PlanetBatchTest, TouchingAndCoveringPlanetsKeepTheirOrder)
{
    const std::vector<Planet> planets = {{10, 10, 6, 0}, {16, 10, 6, 1}, {23, 10, 6, 2}, {11, 11, 4, 3},
                                         {10, 10, 6, 1}, {30, 20, 2, 0}, {31, 20, 2, 2}, {30, 21, 2, -1}};
    const auto [one, gathered] = both(planets);
    EXPECT_EQ(one, gathered);
}

// More planets on one spot than a batch has layers, in shifting colours and
// sizes: each must still cover the one before it.
TEST_F(PlanetBatchTest, AStackDeeperThanTheLayersKeepsItsOrder)
{
    std::vector<Planet> planets;
    for (int i = 0; i < 3 * PlanetBatch::kLayers + 5; ++i)
        planets.push_back({20 + i % 3, 15 + i % 2, 2u * static_cast<unsigned>(1 + i % 3), i % 5 - 1});
    const auto [one, gathered] = both(planets);
    EXPECT_EQ(one, gathered);
}

}  // namespace
