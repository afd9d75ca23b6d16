#pragma once

#include <memory>

#include "universe/hook.h"
#include "universe/scan_dir.h"
#include "universe/star.h"

class Scanner;

// One star tree and what grows it: the root galaxy, the limit every scan
// holds to, the scratch of the scans on the event loop's thread, and the
// scanner whose workers scan off it. Owned by whoever draws the tree (the
// widget, through a plain pointer), and handed to every part that reads it.
// Lives where it was made: the root's children point at it.
struct Universe {
    // The root galaxy with its scan pending and nothing below it. maxStars,
    // read as star_limit reads it, is the most stars a galaxy holds, in every
    // scan of this universe.
    explicit Universe(int maxStars = kDefaultMaxStars);
    // Frees the tree and the scratch; scans still under way on the scanner
    // are abandoned and free what they made.
    ~Universe();
    Universe(const Universe &) = delete;
    Universe &operator=(const Universe &) = delete;

    Star root{};  // the galaxy of "/"
    int starLimit;
    ScanScratch scratch;               // the scans on this thread, one at a time
    std::unique_ptr<Scanner> scanner;  // null: every scan on this thread

private:
    // The root's strings, which no children block holds.
    char rootName_[1] = "";
    char rootPath_[2] = "/";
};

// A universe on the heap, with a scanner when scans are to run on workers;
// null when memory is short.
Universe *make_universe(int maxStars, bool onWorkers);

// The start-up pass: "/" scanned on this thread, without a notice, however
// long it takes, and its wormholes resolved. Needs no display.
void start_universe(Universe &u);

// The request pass, run after each finished frame: serves scan and release
// requests, then re-resolves wormholes if anything changed; hook.changed
// tells whether it did. The only place where scans start and results go into
// the tree.
void update_universe(Universe &u, UniverseHook &hook);

// Serves the requests of s and, when s carries none, of the galaxies below it.
void process_requests(Universe &u, Star *s, UniverseHook &hook);
