#pragma once

#include <cstddef>
#include <string_view>

struct Star;

// How a target path runs through the star tree, by the galaxies' paths.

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
