#pragma once

struct StarMoves;

// What the request pass tells whoever runs it, and how long it may wait.
struct UniverseHook {
    // Shows the "Scanning..." notice for a directory on the client's window;
    // null (as during the start-up scan): scans are silent.
    void (*showNotice)(void *client, const char *path) = nullptr;
    void *client = nullptr;
    // Set by every scan and release: the pass then resolves all wormholes
    // again, and the next frame has something new to draw.
    bool changed = false;
    // How long the pass waits for the scans it starts on the universe's
    // scanner, in milliseconds in all in one pass (0 never waits). A negative
    // wait, or a universe without a scanner, scans on this thread as long as
    // the scans take. A scan that takes longer leaves its galaxy pending,
    // with the notice shown after every pass, and is taken in by the first
    // pass after it finished.
    int scanWait = -1;
    long long waitEnds = 0;  // set by the pass: when its waiting ends, in steady-clock ms
    // Whoever points into the tree, told where the records of a galaxy read
    // again went before the old ones are freed (universe/rescan.h).
    void (*letGo)(void *holder, const StarMoves &moves) = nullptr;
    void *holder = nullptr;
    // Set by a pass in which an entry read again moved or changed size: a
    // galaxy on the stack may have.
    bool replaced = false;
};
