#pragma once

#include <cstddef>
#include <string_view>

#include "navigation/viewpoint.h"

struct Star;

// How a target path runs through the star tree, by the galaxies' paths.

// The target a flyTo parameter names: absolute, or relative to base (a
// galaxy path ending in "/"); "." and ".." are taken, and the directories on
// the way have their links resolved when they exist. Malloc'ed, never null
// unless memory runs out.
char *autopilot_target(const char *param, const char *base);
// The path a star stands for: a galaxy's own, a planet's or wormhole's
// parent's path and name. Malloc'ed; null for null.
char *star_target(const Star *star);

// Whether the galaxy path (ending in "/") is the target or holds it.
bool galaxy_holds(const char *galaxyPath, std::string_view target);

// The target's next component below a galaxy that holds it: [from, to) in
// the target; empty when the galaxy is the target.
struct Component {
    std::size_t from;
    std::size_t to;
    bool last;  // nothing follows it
};
Component next_component(const char *galaxyPath, std::string_view target);

// The child of a scanned galaxy with this name, or null.
const Star *child_named(const Star &galaxy, std::string_view name);

// How far along the route to target the stack is: the galaxies on it that lie
// on the route, less those off it.
int route_stage(const Viewpoint &vp, std::string_view target);
