#pragma once

#include <vector>

#include "universe/star.h"

// A finished scan, not yet in the tree: a children block and, for each
// child, its wormhole's span as a number of levels above the galaxy (-1 for
// the other kinds). The children's parent and span pointers are set when the
// result is adopted.
struct ScanResult {
    Star *children = nullptr;  // owned until adopted or dropped
    int count = 0;
    std::vector<int> spanLevels;
    // Entries the listing would show, kept or not (above count when the
    // star limit cut it), or kListingUnread when it could not be read.
    int listed = kListingUnread;
};

// Hangs the result's children under g, which becomes scanned; the result is
// left empty.
void adopt_scan(Star &g, ScanResult &result);
// Frees a result that no galaxy will take.
void drop_scan(ScanResult &result);
