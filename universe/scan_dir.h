#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "universe/scan_result.h"
#include "universe/star.h"

// The most stars one galaxy holds: 256 unless set otherwise, at most 65,536.
constexpr int kDefaultMaxStars = 256;
constexpr int kMostStars = 65536;
// The limit a requested number of stars stands for: below 1 the default,
// above the most the most.
int star_limit(int requested);

// What a scan of one galaxy's directory needs, by value: the scan reads no
// star, so it may run on another thread while the tree goes on changing.
struct ScanJob {
    std::string path;  // the galaxy's, ending in "/"
    bool readable;
    int maxStars;  // a limit as star_limit gives it
    uid_t user;    // whose permissions tell readable from unreadable
    // The names of the galaxy and of its ancestors up to the root, the
    // galaxy's first: what a link's target is read against.
    std::vector<std::string> chain;
};

// The job for g as the tree stands: g must have its path, readable flag and
// parent chain set.
ScanJob scan_job(const Star &g, int maxStars);

// Working storage of the scans of one thread, kept between its scans.
struct ScanScratch {
    Star *stars = nullptr;  // the records, copied into the block at the end
    int capacity = 0;
    char *text = nullptr;  // names and paths, copied behind the records
    std::vector<const char *> chain;
};
void free_scan_scratch(ScanScratch &scratch);

// Reads the job's directory once: one star per shown entry, placed and sized
// from names, types, sizes and permissions alone, at most maxStars of them (a
// directory with more says so on standard error, and its further entries are
// only counted). Touches nothing but the job, the scratch and the result.
ScanResult scan_directory(const ScanJob &job, ScanScratch &scratch);

// Scans g on this thread: the job, the scan and the adoption at once, in the
// thread's scratch (kept from scan to scan); a galaxy read before takes the
// new listing in place (universe/rescan.h). Afterwards g is scanned (with no
// children if the directory could not be read), and a hook that is given has
// shown the notice and counts the change.
struct UniverseHook;
void scan_dir(Star *g, int maxStars, ScanScratch &scratch, UniverseHook *hook = nullptr);
