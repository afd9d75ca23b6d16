#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "universe/scan_dir.h"

// Directory scans on worker threads, so that a slow or stuck file system
// holds up no frame. One thread per scan under way, at most kScanWorkers of
// them; further scans wait their turn. A thread stuck in the file system
// holds up only its own scan (and, with every thread stuck, the ones
// queued behind). Workers get a job by value and hand back a detached
// result; only the caller's thread (the request pass) puts results into the
// tree. Owned by whoever runs the request pass (the widget).
constexpr int kScanWorkers = 4;

struct FinishedScan {
    std::string path;
    ScanResult result;
};

class Scanner {
public:
    using ScanFunction = ScanResult (*)(const ScanJob &job, ScanScratch &scratch);

    explicit Scanner(int maxWorkers = kScanWorkers, ScanFunction scan = scan_directory);
    // Scans under way are abandoned: their threads finish on their own and
    // free what they made, however long the file system takes.
    ~Scanner();
    Scanner(const Scanner &) = delete;
    Scanner &operator=(const Scanner &) = delete;

    // Starts the scan of the job's path, unless one for that path is under
    // way or finished and not yet taken; true when it started one.
    bool start(ScanJob job);
    // Whether a scan of the path is under way or finished and not taken.
    bool pending(const std::string &path) const;
    // Waits up to ms milliseconds (negative: as long as it takes) for the
    // scan of the path to finish; true once it has.
    bool wait(const std::string &path, int ms);
    // Takes out the finished scan of the path; false when there is none.
    bool take(const std::string &path, ScanResult &result);
    // Takes out every finished scan.
    std::vector<FinishedScan> take_finished();
    // A path whose scan is under way or not yet taken, or empty.
    std::string some_pending() const;
    // Scans started so far (for the tests: a path asked for again while
    // pending is not scanned twice).
    long started() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};
