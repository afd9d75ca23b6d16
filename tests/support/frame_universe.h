#pragma once

#include <deque>
#include <string>
#include <vector>

#include "universe/star.h"

// A synthetic universe for the frame benchmarks and the tests that draw whole
// busy frames: the root galaxy holding
// `galaxies` scanned galaxies of `starsPerGalaxy` stars each (mostly planets,
// some unscanned galaxies and wormholes into the other galaxies).
struct FrameUniverse {
    FrameUniverse() = default;
    // Hands the root back to the universe when it still holds these stars:
    // the next start of the universe frees the root's children, and these
    // are not its to free.
    ~FrameUniverse();
    FrameUniverse(const FrameUniverse &) = delete;
    FrameUniverse &operator=(const FrameUniverse &) = delete;

    std::vector<Star> rootChildren;
    std::vector<std::vector<Star>> contents;
    std::deque<std::string> names;  // a deque never moves what it holds
};

void build_frame_universe(FrameUniverse &u, int galaxies, int starsPerGalaxy);

struct Viewpoint;

// Puts the viewer inside the universe's first galaxy as a start in it leaves
// it: 0.8 of its radius in front of its centre, looking at it, the galaxy on
// the stack. One galaxy of many stars with a raised maxStars looks like this.
void enter_first_galaxy(FrameUniverse &u, Viewpoint &vp);
