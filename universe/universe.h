#pragma once

#include "universe/star.h"

// The star tree and the request pass that grows and prunes it after each frame.

// What the request pass tells whoever runs it.
struct UniverseHook {
    // Shows the "Scanning..." notice for a directory on the client's window;
    // null (as during the start-up scan): scans are silent.
    void (*showNotice)(void *client, const char *path) = nullptr;
    void *client = nullptr;
    // Set by every scan and release: the pass then resolves all wormholes
    // again, and the next frame has something new to draw.
    bool changed = false;
};

// Gives rootGalaxy its initial state, a scan pending, and frees any tree
// below it.
void reset_root_galaxy();

// Sets up the root galaxy and scans "/" with its wormholes resolved. Runs
// before any display exists.
void init_universe();

// The request pass, run after each finished frame: serves scan and release
// requests, then re-resolves wormholes if anything changed; hook.changed
// tells whether it did.
void update_universe(UniverseHook &hook);

// Serves the requests of s and, when s carries none, of the galaxies below it.
void process_requests(Star *s, UniverseHook &hook);

// Frees every record below g and marks it unscanned; always counts as a
// change to a hook that is given. g's own name, path, placement and axes stay.
void release_galaxy(Star *g, UniverseHook *hook = nullptr);
