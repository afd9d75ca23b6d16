#pragma once

#include <deque>
#include <string>
#include <vector>

#include "universe/star.h"

// A synthetic universe for the frame benchmarks and the tests that draw whole
// busy frames: a root galaxy (a widget's, or one of the caller's) holding
// `galaxies` scanned galaxies of `starsPerGalaxy` stars each (mostly planets,
// some unscanned galaxies and wormholes into the other galaxies).
struct FrameUniverse {
    FrameUniverse() = default;
    // Takes these stars back from the root when it still holds them, its
    // scan of "/" pending again: the root's owner frees the root's children,
    // and these are not its to free. Goes before the root's owner does.
    ~FrameUniverse();
    FrameUniverse(const FrameUniverse &) = delete;
    FrameUniverse &operator=(const FrameUniverse &) = delete;

    std::vector<Star> rootChildren;
    std::vector<std::vector<Star>> contents;
    std::deque<std::string> names;  // a deque never moves what it holds
    Star *root = nullptr;
    char *rootPath = nullptr;  // the root's own, given back with it
};

// Frees what root held and hangs the synthetic galaxies below it; root keeps
// its name, and its path until the stars are taken back.
void build_frame_universe(FrameUniverse &u, Star &root, int galaxies, int starsPerGalaxy);

struct Viewpoint;

// Puts the viewer inside the universe's first galaxy as a start in it leaves
// it: 0.8 of its radius in front of its centre, looking at it, the galaxy on
// the stack. One galaxy of many stars with a raised maxStars looks like this.
void enter_first_galaxy(FrameUniverse &u, Viewpoint &vp);
