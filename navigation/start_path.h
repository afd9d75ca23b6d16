#pragma once

#include <cstddef>

struct Star;
struct Viewpoint;

// The way in at a start (and home) into a galaxy: the galaxies from the root
// down to a target path (normalised, absolute). Scans along it are asked for
// here and served by the request pass, one galaxy after another; once every
// galaxy on the way is scanned, the viewer enters them all at once.

// Walks the way from root through the galaxies scanned so far and keeps them
// for the way in: a release the drawing asked for one of them is withdrawn.
// The first galaxy on the way that is not scanned yet gets a scan request
// (unless it has one) and is returned: the way waits for it. Null once the way
// is known, to the target or to where it breaks off.
Star *ask_way_in(Star *root, const char *target);

// Enters, from the viewer's level, every galaxy on the way to target that the
// scans so far show, and leaves the viewer inside the last one as if it had
// just flown in: 0.8 of its radius in front of its centre, looking at it.
// Scans nothing: ask_way_in tells when the way is known.
struct StartResult {
    std::size_t unreachedLength;  // 0: reached; else the target's first bytes that could not be reached
    bool tooDeep;                 // the galaxy stack's depth limit stopped the way in short of target
};
StartResult enter_path(Viewpoint &vp, const char *target);
