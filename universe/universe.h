#pragma once

#include "universe/rescan.h"
#include "universe/star.h"

class Scanner;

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
    // Where scans run: null, on this thread, as long as they take; else on
    // the scanner's workers, waited for up to scanWait milliseconds in all in
    // one pass (0 never waits, a negative wait scans on this thread). A scan
    // that takes longer leaves its galaxy pending, with the notice shown
    // after every pass, and is taken in by the first pass after it finished.
    Scanner *scanner = nullptr;
    int scanWait = -1;
    long long waitEnds = 0;  // set by the pass: when its waiting ends, in steady-clock ms
    // Whoever points into the tree, told before a galaxy read again frees
    // the records of entries that went away.
    StarHolders holders{};
    // Set by a pass in which an entry read again moved or changed size: a
    // galaxy on the stack may have.
    bool replaced = false;
};

// Scans g on this thread: the job, the scan and the adoption at once, with
// scratch space kept for the thread; a galaxy read before takes the new
// listing in place. Afterwards g is scanned (with no children if the
// directory could not be read), and a hook that is given has shown the
// notice and counts the change.
void scan_dir(Star *g, int maxStars, UniverseHook *hook = nullptr);

// Gives rootGalaxy its initial state, a scan pending, and frees any tree
// below it.
void reset_root_galaxy();

// Starts the universe afresh: the root galaxy set up and "/" scanned, without
// a notice, with its wormholes resolved. maxStars, read as star_limit reads
// it, is the most stars a galaxy holds, in this scan and in every scan of the
// request passes that follow, until the universe is started again. Needs no
// display.
void start_universe(int maxStars);

// The request pass, run after each finished frame: serves scan and release
// requests, then re-resolves wormholes if anything changed; hook.changed
// tells whether it did. Scans hold to the limit the universe was started with
// (the default before any start).
void update_universe(UniverseHook &hook);

// Serves the requests of s and, when s carries none, of the galaxies below it.
void process_requests(Star *s, UniverseHook &hook);
