// The search on its own thread: what it finds is what the walk made in place
// finds, only the latest query's results are ever shown, and a walk stuck in
// the file system holds up no caller and starts no second thread.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/universe/universe_fixture.h"
#include "universe/scan_dir.h"
#include "universe/search_worker.h"

namespace {

using fixture::make_dir;
using fixture::make_file;
using fixture::TempDir;
using namespace std::chrono_literals;

// Keeps every step of the walk waiting until the test opens it, or lets a
// counted number of steps through.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    int entered = 0;
    int allowed = 0;  // steps that pass while it is closed

    void close()
    {
        std::lock_guard lock(mutex);
        open = false;
        entered = 0;
        allowed = 0;
    }
    void let_through()
    {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    void let_one_through()
    {
        std::lock_guard lock(mutex);
        ++allowed;
        changed.notify_all();
    }
    bool wait_entered(int n)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 60s, [&] { return entered >= n; });
    }
};
Gate gate;

int gated_step(SearchWalk &walk, int budget)
{
    {
        std::unique_lock lock(gate.mutex);
        const int ticket = ++gate.entered;
        gate.changed.notify_all();
        gate.changed.wait(lock, [ticket] { return gate.open || ticket <= gate.allowed; });
    }
    return search_step(walk, budget);
}

// The threads of this process; one that start() makes shows here before
// start() returns.
int thread_count()
{
    int n = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

std::vector<std::string> paths_of(const std::vector<SearchHit> &hits)
{
    std::vector<std::string> paths;
    for (const SearchHit &h : hits)
        paths.push_back(h.path);
    return paths;
}

class SearchWorkerTree : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char *d : {"bash", "alpha", "alpha/deep", "beta", "beta/bashful"})
            make_dir(dir / d);
        for (const char *f : {"mybash", "alpha/Bash.txt", "alpha/deep/BASH", "beta/alphabet", "beta/bashful/x"})
            make_file(dir / f);
        start = dir.path() + "/";
    }
    // The walk made in place, to the end.
    SearchProgress in_place(const std::string &query) const
    {
        SearchWalk walk;
        search_start(walk, start, query, kDefaultMaxStars, getuid());
        while (!search_done(walk))
            search_step(walk, 3);
        search_stop(walk);
        return {walk.best, walk.found, true};
    }
    // Takes the worker's progress until its walk is over; every snapshot on
    // the way is handed to `seen`.
    template <typename Seen>
    SearchProgress finished(SearchWorker &worker, Seen seen) const
    {
        SearchProgress p;
        p.done = false;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!p.done && std::chrono::steady_clock::now() < deadline) {
            if (worker.progress(p))
                seen(p);
            else
                std::this_thread::sleep_for(1ms);
        }
        return p;
    }
    SearchProgress finished(SearchWorker &worker) const
    {
        return finished(worker, [](const SearchProgress &) {});
    }

    TempDir dir{"search-worker"};
    std::string start;
};

TEST_F(SearchWorkerTree, FindsWhatTheWalkInPlaceFindsQueryAfterQuery)
{
    SearchWorker worker;
    for (const char *query : {"bash", "alpha", "nothing-like-it", "", "a"}) {
        worker.start(start, query, kDefaultMaxStars, getuid());
        const SearchProgress got = finished(worker);
        const SearchProgress want = in_place(query);
        ASSERT_TRUE(got.done) << query;
        EXPECT_EQ(paths_of(got.best), paths_of(want.best)) << query;
        EXPECT_EQ(got.found, want.found) << query;
    }
}

TEST_F(SearchWorkerTree, OnlyTheLatestQueryIsEverShown)
{
    gate.close();
    SearchWorker worker(gated_step);
    worker.start(start, "bash", kDefaultMaxStars, getuid());
    ASSERT_TRUE(gate.wait_entered(1));
    worker.start(start, "alpha", kDefaultMaxStars, getuid());
    gate.let_through();
    const SearchProgress got = finished(worker, [](const SearchProgress &p) {
        for (const SearchHit &h : p.best)
            EXPECT_NE(h.path.find("alpha"), std::string::npos) << h.path << " of the dropped query";
    });
    EXPECT_EQ(paths_of(got.best), paths_of(in_place("alpha").best));
}

TEST_F(SearchWorkerTree, AStuckWalkHoldsUpNoCallerAndStartsNoSecondThread)
{
    gate.close();
    {
        SearchWorker worker(gated_step);
        worker.start(start, "bash", kDefaultMaxStars, getuid());
        ASSERT_TRUE(gate.wait_entered(1));
        const int threads = thread_count();
        SearchProgress p;
        EXPECT_FALSE(worker.progress(p)) << "nothing found while stuck";
        worker.start(start, "alpha", kDefaultMaxStars, getuid());
        worker.stop();
        worker.start(start, "beta", kDefaultMaxStars, getuid());
        // A thread another test left behind may end meanwhile; none begins.
        EXPECT_LE(thread_count(), threads);
        // Let go, the stuck thread walks the latest query.
        gate.let_through();
        EXPECT_EQ(paths_of(finished(worker).best), paths_of(in_place("beta").best));
        // Stuck once more, and dropped so: returns at once.
        gate.close();
        worker.start(start, "alpha", kDefaultMaxStars, getuid());
        ASSERT_TRUE(gate.wait_entered(1));
    }
    gate.let_through();
}

TEST_F(SearchWorkerTree, StoppedItShowsNothingMore)
{
    // Two pieces of walk: the first reads the start directory, where "bash"
    // and "mybash" are, and publishes them before the second begins.
    make_dir(dir / "pad");
    for (int i = 0; i < kSearchPiece + 100; ++i)
        make_file(dir / ("pad/p" + std::to_string(i)));
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "going on");
        gate.close();
        SearchWorker worker(gated_step);
        worker.start(start, "bash", kDefaultMaxStars, getuid());
        gate.let_one_through();
        ASSERT_TRUE(gate.wait_entered(2));  // the first piece's finds are published
        if (stopped)
            worker.stop();
        SearchProgress p;
        EXPECT_EQ(worker.progress(p), !stopped);
        gate.let_through();
        worker.start(start, "beta", kDefaultMaxStars, getuid());
        EXPECT_EQ(paths_of(finished(worker).best), paths_of(in_place("beta").best));
    }
}

}  // namespace
