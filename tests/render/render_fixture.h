#pragma once

#include <gtest/gtest.h>

#include "navigation/viewpoint.h"
#include "render/context.h"
#include "render/projection.h"
#include "tests/navigation/flight_fixture.h"
#include "universe/star.h"

// A render context for a 640x480 view with the upright basis and a stack of
// levels the test fills itself, and a root galaxy of its own; no display.
struct RenderFixture : testing::Test {
    GalaxyLevel levels[kGalaxyStackSize]{};
    Viewpoint vp{};
    RenderContext rc{};
    Viewport view{640, 480, 320, 240};
    Star root{};  // the tree's root, a galaxy

    void SetUp() override
    {
        root.kind = STAR_GALAXY;
        root.readable = 1;
        root.size = 1;
        root.axis1 = {1, 0, 0};
        root.axis2 = {0, 0, 1};
        upright_view(vp, levels, &root);
        rc.view = view;
        rc.root = &root;
        rc.viewpoint = &vp;
        rc.topLevel = &levels[0];
    }
};

// A galaxy record with the given parent, ring in the x-z plane.
inline Star make_galaxy(Star *parent, Vec3 viewPosition, double viewScale)
{
    Star s{};
    s.kind = STAR_GALAXY;
    s.readable = 1;
    s.parent = parent;
    s.viewPosition = viewPosition;
    s.viewScale = viewScale;
    s.axis1 = {1, 0, 0};
    s.axis2 = {0, 0, 1};
    return s;
}
