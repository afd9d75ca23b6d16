// Measures the search walk of the find() line against a bare walk of the
// same tree: the entries per second each reads, in alternating rounds, and
// what one piece of the search (kSearchPiece entries, walked between two
// looks for a newer query) costs.
// Both read the same directories breadth-first and follow no link; the bare
// walk only lists, the search also matches names and reads each
// directory's permission bits as the universe does.
//
// usage: search_bench [tree [rounds [query]]]   (default /usr, 7, "bash")

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "universe/scan_dir.h"
#include "universe/search_walk.h"
#include "universe/search_worker.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// opendir and readdir only: every entry counted, directories (by the
// listing's type) descended into, dot names skipped.
long bare_walk(const std::string &top)
{
    long entries = 0;
    std::deque<std::string> pending{top};
    while (!pending.empty()) {
        const std::string dir = std::move(pending.front());
        pending.pop_front();
        ++entries;
        DIR *d = opendir(dir.c_str());
        if (d == nullptr)
            continue;
        while (const dirent *e = readdir(d)) {
            ++entries;
            if (e->d_name[0] != '.' && e->d_type == DT_DIR)
                pending.push_back(dir + e->d_name + "/");
        }
        closedir(d);
    }
    return entries;
}

struct SearchRun {
    long entries;
    long found;
    std::vector<double> callSeconds;
};

SearchRun search_walk(const std::string &top, const std::string &query)
{
    SearchWalk walk;
    search_start(walk, top, query, star_limit(0), getuid());
    SearchRun run{0, 0, {}};
    while (!search_done(walk)) {
        const Clock::time_point t0 = Clock::now();
        run.entries += search_step(walk, kSearchPiece);
        run.callSeconds.push_back(seconds_since(t0));
    }
    run.found = walk.found;
    return run;
}

struct Spread {
    double min, median, p99, max;
};

Spread spread(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v[v.size() * 99 / 100], v.back()};
}

}  // namespace

int main(int argc, char **argv)
{
    std::string top = argc > 1 ? argv[1] : "/usr";
    if (top.empty() || top.back() != '/')
        top += '/';
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    const std::string query = argc > 3 ? argv[3] : "bash";

    // A first pass of each brings the tree into the cache for both alike.
    bare_walk(top);
    search_walk(top, query);

    std::vector<double> bareRate, searchRate, callMicros;
    long bareEntries = 0, searchEntries = 0, found = 0;
    for (int r = 0; r < rounds; ++r) {
        Clock::time_point t0 = Clock::now();
        bareEntries = bare_walk(top);
        bareRate.push_back(static_cast<double>(bareEntries) / seconds_since(t0));

        t0 = Clock::now();
        const SearchRun run = search_walk(top, query);
        searchRate.push_back(static_cast<double>(run.entries) / seconds_since(t0));
        searchEntries = run.entries;
        found = run.found;
        for (double s : run.callSeconds)
            callMicros.push_back(s * 1e6);
    }

    const Spread bare = spread(bareRate), search = spread(searchRate), call = spread(callMicros);
    std::printf("tree %s, %d rounds, query \"%s\": %ld found\n", top.c_str(), rounds, query.c_str(), found);
    std::printf("bare readdir walk: %ld entries, entries/s min %.0f median %.0f max %.0f\n", bareEntries, bare.min,
                bare.median, bare.max);
    std::printf("search walk:       %ld entries, entries/s min %.0f median %.0f max %.0f\n", searchEntries, search.min,
                search.median, search.max);
    std::printf("search / bare (medians): %.2f\n", search.median / bare.median);
    // The largest pieces are the ones the scheduler interrupted: p99 shows how rare they are.
    std::printf("one piece (%d entries): us min %.0f median %.0f p99 %.0f max %.0f over %zu pieces\n", kSearchPiece,
                call.min, call.median, call.p99, call.max, callMicros.size());
    return 0;
}
