#pragma once

// The search on a thread of its own, so that a slow or stuck file system
// below the current galaxy holds up no frame. One thread per worker, started
// with the first search: it walks the latest query in pieces and, between
// pieces, publishes what it found and looks for a newer query. A query asked
// for while the thread is stuck waits for it; no second thread is started.
// The thread is never waited for: a worker dropped while it is stuck leaves
// it to finish on its own, and it frees what it holds.

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "universe/search_walk.h"

// Entries the thread walks between two looks for a newer query.
constexpr int kSearchPiece = 500;

// What the search has found so far.
struct SearchProgress {
    std::vector<SearchHit> best;  // at most kSearchShown, best first
    long found = 0;               // every match so far
    bool done = true;             // the walk is over (or there is none)
};

class SearchWorker {
public:
    using StepFunction = int (*)(SearchWalk &walk, int budget);

    explicit SearchWorker(StepFunction step = search_step);
    ~SearchWorker();
    SearchWorker(const SearchWorker &) = delete;
    SearchWorker &operator=(const SearchWorker &) = delete;

    // Starts a walk below `start` (absolute, ending in "/"), dropping the one
    // under way; what that one found is never shown again.
    void start(const std::string &start, const std::string &query, int maxStars, uid_t user);
    // Drops the walk under way.
    void stop();
    // Copies what the current walk has found into `out` when that changed
    // since the last call; true when it did.
    bool progress(SearchProgress &out);

    struct State;

private:
    std::shared_ptr<State> state_;
    StepFunction step_;
};
