#pragma once

#include "base/vec3.h"

struct Viewpoint;
struct Star;

constexpr double kLeaveDistance = 1.1;  // radii from the centre beyond which a galaxy is left

// The galaxy a frame's drawing marked for entry, or none.
struct GalaxyEntry {
    Star *galaxy;   // null: none marked
    double scale;   // its radius in units of the current galaxy
    Vec3 position;  // the viewer seen from it, in its own units
};

// After a frame's drawing: enters the marked galaxy, or else leaves the
// current galaxy when the viewer is more than 1.1 of its radii from its
// centre. Returns the factor the velocity is to be multiplied by: the entered
// galaxy's scale, the left level's scale, or 1 when the stack is unchanged.
double galaxy_transition(Viewpoint &vp, const GalaxyEntry &entry);
