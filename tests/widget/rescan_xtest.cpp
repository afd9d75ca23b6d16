// A galaxy read again while the viewer is inside it, on a real window: the
// stack and the picked star follow their entries, an entry that went away
// takes its holders with it, and a directory read again unchanged draws
// exactly the frame it drew before.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/support/xt_app.h"
#include "tests/universe/universe_fixture.h"
#include "universe/hook.h"
#include "widget/MainScreenP.h"
#include "widget/frame_tick.h"
#include "widget/request_pass.h"

namespace {

using fixture::child;
using fixture::make_dir;
using fixture::make_file;
using fixture::TempDir;

class RescanWindow : public testing::Test {
protected:
    void start(const std::string &galaxy)
    {
        app = std::make_unique<e2e::XtApp>(std::vector<std::string>{"*startGalaxy: " + galaxy});
        w = app->create_screen(640, 480);
        ms = &screen_part(w);
        frames(3);
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            frame_tick(w);
    }

    Star *galaxy_at(int depth) { return ms->flight.viewpoint.levels[depth].galaxy; }
    Star *current() { return galaxy_at(ms->flight.viewpoint.depth); }

    // Runs frames until one sends nothing (the view at rest).
    void settle()
    {
        for (int i = 0; i < 100; ++i) {
            const unsigned long before = XNextRequest(app->display());
            frame_tick(w);
            if (XNextRequest(app->display()) == before)
                return;
        }
        ADD_FAILURE() << "the view never came to rest";
    }

    // Posts a new reading of g, as a refresh or a watch would, and runs the
    // widget's request pass (no frame in between, which would pick anew)
    // until it is in.
    void read_again(Star *g)
    {
        g->request = REQUEST_SCAN;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        do {
            UniverseHook hook{nullptr, nullptr, false, ms->scanWait};
            request_pass(*ms, hook);
        } while (g->request != REQUEST_NONE && std::chrono::steady_clock::now() < deadline);
        ASSERT_EQ(g->request, REQUEST_NONE) << "the scan never came in";
    }

    std::unique_ptr<e2e::XtApp> app;
    Widget w = nullptr;
    MainScreenPart *ms = nullptr;
};

TEST_F(RescanWindow, PickedStarAndStackFollowTheirEntries)
{
    TempDir dir("rescan-window");
    make_file(dir / "alpha", 100);
    make_file(dir / "beta", 200);
    make_dir(dir / "sub");
    make_file(dir / "sub/inner", 10);
    start(dir.path() + "/sub");
    ASSERT_STREQ(current()->path, (dir.path() + "/sub/").c_str());
    Star *outer = galaxy_at(ms->flight.viewpoint.depth - 1);
    ASSERT_STREQ(outer->path, (dir.path() + "/").c_str());

    // New entries beside the galaxy the viewer is in: the block of its
    // parent is made anew, the viewer stays inside "sub".
    ms->pickedStar = child(*current(), "inner");
    const int depth = ms->flight.viewpoint.depth;
    make_file(dir / "gamma", 300);
    make_file(dir / "delta", 1 << 22);
    read_again(outer);
    EXPECT_EQ(ms->flight.viewpoint.depth, depth);
    EXPECT_EQ(current(), child(*outer, "sub"));
    EXPECT_EQ(current()->parent, outer);
    ASSERT_NE(ms->pickedStar, nullptr);
    EXPECT_STREQ(ms->pickedStar->name, "inner");
    EXPECT_EQ(ms->pickedStar->parent, current());
    frames(3);

    // The picked planet renamed: it is no longer picked by the old record.
    ms->pickedStar = child(*outer, "alpha");
    ASSERT_EQ(rename((dir / "alpha").c_str(), (dir / "omega").c_str()), 0);
    read_again(outer);
    EXPECT_TRUE(ms->pickedStar == nullptr || std::string(ms->pickedStar->name) != "alpha");
    frames(3);

    // The directory the viewer is in removed: the viewer is left in its parent.
    ASSERT_EQ(unlink((dir / "sub/inner").c_str()), 0);
    ASSERT_EQ(rmdir((dir / "sub").c_str()), 0);
    ms->pickedStar = child(*current(), "inner");
    read_again(outer);
    EXPECT_EQ(ms->flight.viewpoint.depth, depth - 1);
    EXPECT_EQ(current(), outer);
    EXPECT_EQ(child(*outer, "sub"), nullptr);
    EXPECT_TRUE(ms->pickedStar == nullptr || ms->pickedStar->parent == outer);
    const unsigned long drawn = ms->framesDrawn;
    frames(5);  // and the frames go on drawing from the tree as it is now
    EXPECT_GT(ms->framesDrawn, drawn);
}

TEST_F(RescanWindow, AnUnchangedDirectoryReadAgainDrawsTheSameFrame)
{
    TempDir dir("rescan-same");
    for (const char *name : {"one", "two", "three", "four"})
        make_file(dir / name, 4096 * (1 + std::string(name).size()));
    make_dir(dir / "five");
    start(dir.path());
    settle();
    const e2e::Image before = e2e::grab(app->display(), XtWindow(w));
    const Star *const block = current()->children;
    const unsigned long drawn = ms->framesDrawn;

    read_again(current());
    settle();
    EXPECT_GT(ms->framesDrawn, drawn);  // the tree changed, so the frame was drawn again
    EXPECT_EQ(current()->children, block);
    const e2e::Image after = e2e::grab(app->display(), XtWindow(w));
    EXPECT_TRUE(e2e::same(before, after));
}

}  // namespace
