#pragma once

#include "base/vec3.h"

struct Star;

// One entered galaxy: its own unit of length and where the viewer is in it.
struct GalaxyLevel {
    double scale;            // radius in units of the level below
    double cumulativeScale;  // radius in units of the root galaxy
    Star *galaxy;            // null once the level has been left
    Vec3 position;           // viewer relative to the galaxy's centre, fixed axes
};

constexpr int kGalaxyStackSize = 64;

// Held by value inside the widget record, so it stays trivially copyable.
struct Viewpoint {
    int depth;  // index of the current level, 0..63
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    GalaxyLevel *levels;  // block of kGalaxyStackSize levels, owned
    const Star *refused;  // the last galaxy the full stack refused: said once, not every frame
};

// The stack's block, and the viewer at home in root; -1 when memory is short.
int viewpoint_init(Viewpoint &vp, Star *root);
// Back to the start: root's level alone, upright, two radii in front of its
// centre.
void viewpoint_home(Viewpoint &vp, Star *root);
// Pushes the galaxy's level. A full stack refuses it and says so on standard
// error once for each galaxy refused in a row, not for every frame that tries.
double enter_galaxy(Viewpoint &vp, Star *galaxy, const Vec3 &position, double scale);
double leave_galaxy(Viewpoint &vp);
