#pragma once

#include <vector>

#include "universe/scan_result.h"
#include "universe/star.h"

// A galaxy read again merges the new listing into the stars it has, so that
// whatever points into the tree (the galaxy stack, the picked star, a
// wormhole's target) keeps pointing at the same entry.

// Where the records of a galaxy's old children block went when a merge had
// to give the galaxy a new block. Handed to whoever holds pointers into the
// tree while the old records, and the subtrees of the ones that went away,
// are still allocated.
struct StarMoves {
    const Star *oldBlock = nullptr;
    int oldCount = 0;
    std::vector<Star *> movedTo;  // per old record: the record it became, or null when its entry went away
};

// Where a pointer into the tree points after the merge: a record of the old
// block to the record it became (null if its entry went away); a star below
// an entry that went away to null; any other star stays where it was.
Star *follow_move(const StarMoves &moves, Star *s);
const Star *follow_move(const StarMoves &moves, const Star *s);

// Told of the moves before anything is freed.
struct StarHolders {
    void (*letGo)(void *client, const StarMoves &moves) = nullptr;
    void *client = nullptr;
};

// What a merge did.
struct RescanChange {
    int kept = 0;           // entries found again: their records keep their state
    int added = 0;          // new entries, placed as a first scan places them
    int removed = 0;        // entries gone, freed with everything below them
    bool moved = false;     // the galaxy got a new children block (holders were told)
    bool replaced = false;  // an entry found again has a new place or size
};

// Merges a fresh listing of g into g. An entry of the same name, kind and
// readability as one of g's children is the same star: its record keeps its
// scanned subtree, its view fields and its request, and takes the fresh
// placement, size and link (every star's place depends on the whole listing).
// When the listing holds exactly the entries g has, nothing moves; else the
// fresh block becomes g's children, the kept records' state goes with them,
// the holders are told where each old record went, and only then are the old
// block and the entries that went away freed. Wormhole targets anywhere in
// the tree must be resolved again afterwards. An unscanned g simply adopts
// the listing. fresh is left empty.
RescanChange merge_scan(Star &g, ScanResult &fresh, const StarHolders &holders);
