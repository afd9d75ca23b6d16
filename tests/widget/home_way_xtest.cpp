// home() into a start galaxy through the widget's request passes: the scans
// of the galaxies on the way run on the scanner and obey scanWait, so a scan
// that takes its time holds up no frame; the viewer goes in once the whole
// way is scanned.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "tests/support/xt_app.h"
#include "tests/universe/universe_fixture.h"
#include "universe/scanner.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/frame_tick.h"

namespace {

// Scans of the held paths wait here until the test lets them through.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    std::set<std::string> held;
};
Gate gate;

ScanResult gated_scan(const ScanJob &job, ScanScratch &scratch)
{
    {
        std::unique_lock<std::mutex> lock(gate.mutex);
        gate.changed.wait(lock, [&] { return gate.held.count(job.path) == 0; });
    }
    return scan_directory(job, scratch);
}

void set_held(const std::string &path, bool held)
{
    std::lock_guard<std::mutex> lock(gate.mutex);
    if (held)
        gate.held.insert(path);
    else
        gate.held.erase(path);
    gate.changed.notify_all();
}

class HomeWayIn : public testing::Test {
protected:
    void SetUp() override
    {
        fixture::make_dir(dir / "a");
        fixture::make_dir(dir / "a/b");
        for (const char *f : {"a/one", "a/b/two", "a/b/three"})
            fixture::make_file(dir / f, 1000);
        w = app.create_screen(320, 240);
        start = dir.path() + "/a/b";
        ms().startGalaxy = start.data();
        // The widget's scanner, with a gate in front of the file system.
        ms().universe->scanner = std::make_unique<Scanner>(kScanWorkers, gated_scan);
    }
    void TearDown() override { set_held(dir.path() + "/a/", false); }

    MainScreenPart &ms() { return screen_part(w); }
    std::string current() const
    {
        const Viewpoint &vp = screen_part(w).flight.viewpoint;
        return vp.levels[vp.depth].galaxy->path;
    }

    fixture::TempDir dir{"home"};
    std::string start;
    e2e::XtApp app;
    Widget w = nullptr;
};

TEST_F(HomeWayIn, AHeldScanOnTheWayHoldsUpNoFrameAndTheViewerGoesInAfter)
{
    set_held(dir.path() + "/a/", true);
    XtCallActionProc(w, "home", nullptr, nullptr, 0);
    // Each frame waits for the held scan no longer than scanWait, and the
    // viewer stays where it is meanwhile.
    for (int i = 0; i < 3; ++i) {
        const unsigned long drawn = ms().framesDrawn;
        frame_tick(w);
        EXPECT_EQ(ms().flight.viewpoint.depth, 0);
        EXPECT_GT(ms().framesDrawn, drawn);
    }
    EXPECT_NE(ms().wayIn, nullptr);
    EXPECT_TRUE(ms().universe->scanner->pending(dir.path() + "/a/"));

    set_held(dir.path() + "/a/", false);
    for (int i = 0; i < 2000 && ms().wayIn != nullptr; ++i)
        frame_tick(w);
    EXPECT_EQ(current(), start + "/");
    const Viewpoint &vp = ms().flight.viewpoint;
    EXPECT_TRUE(vp.levels[vp.depth].galaxy->scanned);
    EXPECT_EQ(vp.levels[vp.depth].galaxy->childCount, 2);
    EXPECT_EQ(vp.levels[vp.depth].position.z, -0.8);  // as if just flown in
}

TEST_F(HomeWayIn, AWayThatBreaksOffEntersAsFarAsItGoesAndSaysWhere)
{
    start = dir.path() + "/a/none";
    ms().startGalaxy = start.data();
    testing::internal::CaptureStderr();
    XtCallActionProc(w, "home", nullptr, nullptr, 0);
    for (int i = 0; i < 2000 && ms().wayIn != nullptr; ++i)
        frame_tick(w);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "flyTo: cannot reach " + start + "\n");
    EXPECT_EQ(current(), dir.path() + "/a/");
}

}  // namespace
