// The way in at a start: which scan it asks the request pass for, the
// galaxies it keeps, and where it leaves the viewer once it is known.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "navigation/route.h"
#include "navigation/start_path.h"
#include "navigation/viewpoint.h"
#include "tests/universe/universe_fixture.h"
#include "universe/universe.h"

namespace {

using fixture::child;

class StartPath : public testing::Test {
protected:
    void SetUp() override
    {
        fixture::make_dir(dir / "a");
        fixture::make_dir(dir / "a/b");
        fixture::make_file(dir / "a/b/f", 100);
        fixture::make_file(dir / "a/plain", 100);
        // A chain of galaxies deeper than the stack holds.
        fixture::make_dir(dir / deep);
        for (int i = 0; i < kGalaxyStackSize + 6; ++i) {
            deep += "/d";
            fixture::make_dir(dir / deep);
        }
        rootPath = dir.path() + "/";
        universe.root.path = rootPath.data();
        start_universe(universe);
        ASSERT_EQ(viewpoint_init(vp, &universe.root), 0);
    }
    void TearDown() override
    {
        std::free(vp.levels);
        std::free(target);
    }
    Star *ask(const std::string &rel)
    {
        std::free(target);
        target = autopilot_target((rootPath + rel).c_str(), "/");
        return ask_way_in(&universe.root, target);
    }
    void pass()
    {
        UniverseHook hook;
        update_universe(universe, hook);
    }

    fixture::TempDir dir{"start"};
    std::string rootPath;
    std::string deep = "deep";
    Universe universe;
    Viewpoint vp{};
    char *target = nullptr;
};

TEST_F(StartPath, AsksForOneScanAtATimeAndKeepsWhatItPassed)
{
    Star *a = child(universe.root, "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(ask("a/b"), a);
    EXPECT_EQ(a->request, REQUEST_SCAN);
    EXPECT_EQ(ask("a/b"), a);  // asked once
    pass();
    Star *b = child(*a, "b");
    ASSERT_NE(b, nullptr);
    // The drawing, far from a, asks to forget it: the way in keeps it.
    a->request = REQUEST_RELEASE;
    EXPECT_EQ(ask("a/b"), b);
    EXPECT_EQ(a->request, REQUEST_NONE);
    EXPECT_EQ(b->request, REQUEST_SCAN);
    pass();
    EXPECT_TRUE(a->scanned);
    EXPECT_EQ(ask("a/b"), nullptr);  // known: every galaxy on it scanned
    EXPECT_EQ(b->childCount, 1);

    EXPECT_EQ(enter_path(vp, target).unreachedLength, 0u);
    EXPECT_EQ(vp.depth, 2);
    EXPECT_EQ(vp.levels[2].galaxy, b);
    EXPECT_EQ(vp.levels[2].position.z, -0.8);
}

TEST_F(StartPath, AWayThatBreaksOffIsKnownWhereItBreaks)
{
    const struct {
        const char *to;
        const char *unreached;  // below the root's path
        int depth;
    } cases[] = {
        {"a/none/x", "a/none", 1},
        {"a/plain/x", "a/plain", 1},  // a planet is no way in
        {"none", "none", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.to);
        viewpoint_home(vp, &universe.root);
        for (int i = 0; i < 8 && ask(c.to) != nullptr; ++i)
            pass();
        ASSERT_EQ(ask(c.to), nullptr);
        const std::size_t n = enter_path(vp, target).unreachedLength;
        EXPECT_EQ(std::string(target, n), rootPath + c.unreached);
        EXPECT_EQ(vp.depth, c.depth);
    }
    // Outside the root: nothing to scan, nothing to enter.
    viewpoint_home(vp, &universe.root);
    std::free(target);
    target = autopilot_target("/elsewhere", "/");
    EXPECT_EQ(ask_way_in(&universe.root, target), nullptr);
    EXPECT_EQ(enter_path(vp, target).unreachedLength, std::string("/elsewhere").size());
    EXPECT_EQ(vp.depth, 0);
}

TEST_F(StartPath, AWayDeeperThanTheStackStopsAtItsLimitAndSaysSo)
{
    for (int i = 0; i < 2 * kGalaxyStackSize && ask(deep) != nullptr; ++i)
        pass();
    ASSERT_EQ(ask(deep), nullptr);
    const StartResult r = enter_path(vp, target);
    EXPECT_EQ(r.unreachedLength, 0u);
    EXPECT_TRUE(r.tooDeep);
    EXPECT_EQ(vp.depth, kGalaxyStackSize - 2);

    // A way that fits says nothing of depth.
    viewpoint_home(vp, &universe.root);
    for (int i = 0; i < 8 && ask("a/b") != nullptr; ++i)
        pass();
    EXPECT_FALSE(enter_path(vp, target).tooDeep);
    EXPECT_EQ(vp.depth, 2);
}

}  // namespace
