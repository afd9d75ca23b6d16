// Scans on worker threads: what they make, how a request pass waits for them
// and takes them in, and what becomes of a scan whose galaxy went away.

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "tests/universe/universe_fixture.h"
#include "universe/scanner.h"
#include "universe/universe.h"

namespace {

using fixture::child;
using fixture::NoticeRecorder;

// The scans of the paths a test holds wait at this gate until it lets them
// through; the test can wait until a scan has reached it.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    std::set<std::string> held;
    std::map<std::string, int> arrived;
};
Gate gate;

ScanResult gated_scan(const ScanJob &job, ScanScratch &scratch)
{
    {
        std::unique_lock<std::mutex> lock(gate.mutex);
        ++gate.arrived[job.path];
        gate.changed.notify_all();
        gate.changed.wait(lock, [&] { return gate.held.count(job.path) == 0; });
    }
    return scan_directory(job, scratch);
}

void hold(const std::string &path)
{
    std::lock_guard<std::mutex> lock(gate.mutex);
    gate.held.insert(path);
}

void let_through(const std::string &path)
{
    std::lock_guard<std::mutex> lock(gate.mutex);
    gate.held.erase(path);
    gate.changed.notify_all();
}

// Waits (as long as it takes: the test's own timeout is the deadline) until
// the scan of the path has reached the gate.
void await_arrival(const std::string &path)
{
    std::unique_lock<std::mutex> lock(gate.mutex);
    gate.changed.wait(lock, [&] { return gate.arrived[path] > 0; });
}

// A root galaxy on a fixture tree: x/ holding a/ and b/, a/ with three files
// and a link out of it, b/ with two files.
class ScannerTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char *d : {"x", "x/a", "x/b"})
            fixture::make_dir(dir / d);
        for (const char *f : {"x/a/one", "x/a/two", "x/a/three", "x/b/four", "x/b/five"})
            fixture::make_file(dir / f, 1000);
        fixture::make_link("../b/four", dir / "x/a/over");
        rootPath = dir.path() + "/";
        u.root.path = rootPath.data();
        u.root.scanned = 0;
        u.root.request = REQUEST_SCAN;
        pass();  // the root, on this thread (the hook's wait is negative)
        notices.calls.clear();
        scanner = std::make_unique<Scanner>(kScanWorkers, gated_scan);
        x = child(u.root, "x");
        ASSERT_NE(x, nullptr);
        fixture::scan(x);
    }
    void TearDown() override
    {
        std::lock_guard<std::mutex> lock(gate.mutex);
        gate.held.clear();
        gate.arrived.clear();
        gate.changed.notify_all();
    }

    // One request pass, as after a frame.
    void pass() { update_universe(u, hook); }
    Star *galaxy(const char *name) { return child(*x, name); }
    std::string path_of(const char *name) { return rootPath + "x/" + name + "/"; }

    fixture::TempDir dir{"scanner"};
    fixture::RootScope scope;
    Universe &u = scope.universe;
    std::string rootPath;
    std::unique_ptr<Scanner> &scanner = u.scanner;
    NoticeRecorder notices;
    UniverseHook &hook = notices.hook;
    Star *x = nullptr;
};

TEST_F(ScannerTest, AWorkerMakesTheStarsThisThreadMakes)
{
    fixture::FixtureGalaxy here(dir.path() + "/x/a", x, "a");
    fixture::scan(&here.star);

    hook.scanWait = 60000;  // long enough for any machine: taken in by this pass
    galaxy("a")->request = REQUEST_SCAN;
    pass();
    Star *a = galaxy("a");
    EXPECT_TRUE(hook.changed);
    EXPECT_EQ(a->request, REQUEST_NONE);
    EXPECT_EQ(a->scanned, 1);
    EXPECT_EQ(a->listed, 4);
    EXPECT_EQ(fixture::describe(*a), fixture::describe(here.star));
    for (int i = 0; i < a->childCount; ++i)
        EXPECT_EQ(a->children[i].parent, a);
    // The link's span is the galaxy both ends lie in, and its target is
    // resolved by the pass that took the scan in.
    const Star *over = child(*a, "over");
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->spanGalaxy, x);
    EXPECT_EQ(over->target, child(*x, "b"));
    EXPECT_EQ(scanner->started(), 1);
}

TEST_F(ScannerTest, APassGoesOnWhileAScanIsHeldAndTakesItInAfter)
{
    hold(path_of("a"));
    hook.scanWait = 0;
    galaxy("a")->request = REQUEST_SCAN;
    for (int frame = 0; frame < 3; ++frame) {
        pass();
        EXPECT_EQ(galaxy("a")->request, REQUEST_PENDING);
        EXPECT_EQ(galaxy("a")->scanned, 0);
    }
    // The notice is shown after every pass while the scan is under way.
    EXPECT_GE(notices.calls.size(), 3u);
    for (const auto &call : notices.calls)
        EXPECT_EQ(call.second, path_of("a"));

    let_through(path_of("a"));
    ASSERT_TRUE(scanner->wait(path_of("a"), -1));
    notices.calls.clear();
    pass();
    EXPECT_TRUE(hook.changed);
    EXPECT_EQ(galaxy("a")->request, REQUEST_NONE);
    EXPECT_EQ(galaxy("a")->childCount, 4);
    EXPECT_TRUE(notices.calls.empty());
    EXPECT_FALSE(scanner->pending(path_of("a")));
}

TEST_F(ScannerTest, AStuckScanHoldsUpNoOther)
{
    hold(path_of("a"));
    hook.scanWait = 0;
    galaxy("a")->request = REQUEST_SCAN;
    galaxy("b")->request = REQUEST_SCAN;
    pass();
    await_arrival(path_of("a"));
    scanner->wait(path_of("b"), -1);  // done, if the first pass did not take it in already
    pass();
    EXPECT_EQ(galaxy("b")->childCount, 2);
    EXPECT_EQ(galaxy("a")->request, REQUEST_PENDING);
}

TEST_F(ScannerTest, AScanWhoseGalaxyWasReleasedIsDropped)
{
    hold(path_of("a"));
    hook.scanWait = 0;
    galaxy("a")->request = REQUEST_SCAN;
    pass();
    release_galaxy(x);  // a goes with it
    let_through(path_of("a"));
    ASSERT_TRUE(scanner->wait(path_of("a"), -1));
    pass();
    // Nothing was taken in anywhere; the sanitizer build finds no leak.
    EXPECT_EQ(x->childCount, 0);
    EXPECT_EQ(x->scanned, 0);
    EXPECT_FALSE(scanner->pending(path_of("a")));
}

TEST_F(ScannerTest, AGalaxyAskedForAgainWhileItsScanRunsIsScannedOnce)
{
    hold(path_of("a"));
    hook.scanWait = 0;
    galaxy("a")->request = REQUEST_SCAN;
    pass();
    // Released and read again: a new record for the same directory asks again.
    release_galaxy(x);
    fixture::scan(x);
    galaxy("a")->request = REQUEST_SCAN;
    pass();
    EXPECT_EQ(galaxy("a")->request, REQUEST_PENDING);
    EXPECT_EQ(scanner->started(), 1);
    let_through(path_of("a"));
    ASSERT_TRUE(scanner->wait(path_of("a"), -1));
    pass();
    EXPECT_EQ(galaxy("a")->childCount, 4);
    EXPECT_EQ(scanner->started(), 1);
}

TEST_F(ScannerTest, ANegativeWaitScansOnThisThread)
{
    hook.scanWait = -1;
    galaxy("a")->request = REQUEST_SCAN;
    pass();
    EXPECT_EQ(galaxy("a")->childCount, 4);
    EXPECT_EQ(scanner->started(), 0);
}

TEST_F(ScannerTest, ADroppedScannerLeavesItsStuckScanBehind)
{
    hold(path_of("a"));
    hook.scanWait = 0;
    galaxy("a")->request = REQUEST_SCAN;
    pass();
    await_arrival(path_of("a"));
    scanner.reset();            // returns at once, the scan still at the gate
    let_through(path_of("a"));  // the worker finishes and frees its result
    EXPECT_EQ(galaxy("a")->scanned, 0);
}

}  // namespace
