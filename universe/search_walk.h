#pragma once

// The search below a galaxy: the file system walked breadth-first, a bounded
// number of entries per call, for the entries whose names match a query. It
// only reads (directories opened with O_NOFOLLOW | O_DIRECTORY, entries
// typed by the listing or by fstatat without following links), never
// follows a symbolic link, skips what it cannot read and never shows a name
// that begins with a dot or descends into one. A directory being read stays
// open between calls, so a huge one is read in pieces.

#include <dirent.h>
#include <sys/types.h>

#include <deque>
#include <string>
#include <vector>

#include "base/name_match.h"

// The results a search line shows.
constexpr int kSearchShown = 10;

// One match. Ranked by how the name matches (exact, prefix, substring),
// then the shallower first, then the order the walk met them in.
struct SearchHit {
    std::string path;  // absolute; a directory's ends in "/"
    MatchRank rank;
    int depth;  // 1 for an entry of the start directory
    long order;
    // The universe cannot show it: it, or a directory above it, comes after
    // the first maxStars shown entries of its directory's listing.
    bool beyond;
};

// A directory waiting to be read.
struct SearchDir {
    std::string path;  // ends in "/"
    int depth;         // of its entries
    bool beyond;       // itself beyond the star limit, so all below it too
};

struct SearchWalk {
    std::string foldedQuery;
    int maxStars = 0;  // as star_limit gives it
    uid_t user = 0;    // whose permissions tell the directories the universe opens
    std::deque<SearchDir> pending;
    // The directory being read, with how many shown entries it listed so far.
    DIR *open = nullptr;
    SearchDir current;
    int shownSoFar = 0;
    std::vector<SearchHit> best;  // at most kSearchShown, best first
    long found = 0;               // every match so far
    long walked = 0;              // entries walked so far
};

// Starts a walk below the directory `start` (absolute, ending in "/") for
// the query, dropping any walk under way. An empty query walks nothing.
void search_start(SearchWalk &walk, const std::string &start, const std::string &query, int maxStars, uid_t user);
// Walks at most `budget` entries (an opened directory counts as one) and
// returns how many it walked.
int search_step(SearchWalk &walk, int budget);
bool search_done(const SearchWalk &walk);
// Closes what the walk holds open.
void search_stop(SearchWalk &walk);
