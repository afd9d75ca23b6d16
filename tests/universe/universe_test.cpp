#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/universe/universe_fixture.h"
#include "universe/release.h"
#include "universe/universe.h"

namespace {

using fixture::child;
using fixture::NoticeRecorder;

TEST(Universe, StartUpScansTheRootSilently)
{
    start_universe(kDefaultMaxStars);

    EXPECT_STREQ(rootGalaxy.name, "");
    EXPECT_STREQ(rootGalaxy.path, "/");
    EXPECT_EQ(rootGalaxy.kind, STAR_GALAXY);
    EXPECT_EQ(rootGalaxy.parent, nullptr);
    EXPECT_EQ(rootGalaxy.size, 1);
    EXPECT_EQ(rootGalaxy.request, REQUEST_NONE);
    EXPECT_EQ(rootGalaxy.scanned, 1);
    EXPECT_GT(rootGalaxy.childCount, 0);
    const Star *etc = child(rootGalaxy, "etc");
    ASSERT_NE(etc, nullptr);
    EXPECT_EQ(etc->kind, STAR_GALAXY);
    EXPECT_STREQ(etc->path, "/etc/");
    for (int i = 0; i < rootGalaxy.childCount; ++i) {
        const Star &s = rootGalaxy.children[i];
        SCOPED_TRACE(s.name);
        EXPECT_NE(s.kind, STAR_PLANET);  // the root shows no plain files
        EXPECT_NE(s.name[0], '.');
        if (s.kind == STAR_WORMHOLE) {
            EXPECT_NE(s.target, nullptr);  // resolved before the first frame
        }
    }
    release_galaxy(&rootGalaxy);
}

TEST(Universe, TheLimitItStartsWithHoldsForEveryScan)
{
    // "/" holds more than three galaxies and links on any system; the
    // fixture galaxy five files.
    fixture::TempDir dir("five");
    for (int i = 0; i < 5; ++i)
        fixture::make_file(dir / ("f" + std::to_string(i)));
    fixture::FixtureGalaxy g(dir.path());
    g.star.request = REQUEST_SCAN;
    UniverseHook hook;

    testing::internal::CaptureStderr();
    start_universe(3);
    process_requests(&g.star, hook);  // a request pass after the start
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "scan_dir: too many stars: 3 in /\n"
              "scan_dir: too many stars: 3 in " +
                  g.path + "\n");
    EXPECT_EQ(rootGalaxy.childCount, 3);
    EXPECT_EQ(g.star.childCount, 3);

    // Started again, the universe holds to the new limit: no line for "/".
    release_galaxy(&g.star);
    g.star.request = REQUEST_SCAN;
    testing::internal::CaptureStderr();
    start_universe(0);  // below 1: the default
    process_requests(&g.star, hook);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_GT(rootGalaxy.childCount, 3);
    EXPECT_EQ(g.star.childCount, 5);
    release_galaxy(&rootGalaxy);
}

TEST(Universe, ReleaseAndRescanGiveTheSameStars)
{
    fixture::TempDir dir("cycle");
    fixture::make_file(dir / "notes", 50000);
    fixture::make_file(dir / "\xe9t\xe9");
    fixture::make_dir(dir / "sub");
    fixture::make_file(dir / "sub/inner");
    fixture::make_link("/etc/hosts", dir / "abs");
    fixture::make_link("sub/inner", dir / "rel");

    fixture::FixtureGalaxy g(dir.path());
    scan_dir(&g.star, kDefaultMaxStars);
    const std::string first = fixture::describe(g.star);
    ASSERT_EQ(g.star.childCount, 5);

    UniverseHook hook;
    release_galaxy(&g.star, &hook);
    EXPECT_TRUE(hook.changed);
    EXPECT_EQ(g.star.scanned, 0);
    EXPECT_EQ(g.star.childCount, 0);
    EXPECT_EQ(g.star.children, nullptr);
    EXPECT_EQ(g.path, g.star.path);

    // Releasing what is not scanned frees nothing but still counts as a change.
    hook.changed = false;
    release_galaxy(&g.star, &hook);
    EXPECT_TRUE(hook.changed);

    // A thousand cycles, with a scanned subgalaxy each time: the sanitizer
    // build reports any record or string left behind.
    for (int i = 0; i < 1000; ++i) {
        scan_dir(&g.star, kDefaultMaxStars);
        scan_dir(child(g.star, "sub"), kDefaultMaxStars);
        release_galaxy(&g.star);
    }
    scan_dir(&g.star, kDefaultMaxStars);
    EXPECT_EQ(fixture::describe(g.star), first);
}

TEST(Universe, StarsKeepTheirNamesAndPathsThroughLaterScans)
{
    // Each scan builds its names in the same scratch text; the stars of an
    // earlier scan must not be reading it.
    fixture::TempDir dir("keep");
    fixture::make_dir(dir / "a");
    fixture::make_file(dir / "b");
    fixture::make_link("a/x", dir / "c");
    fixture::make_file(dir / "a/a_much_longer_name_that_covers_the_first_ones");
    fixture::make_dir(dir / "a/another_directory_with_a_long_name");

    fixture::FixtureGalaxy g(dir.path());
    scan_dir(&g.star, kDefaultMaxStars);
    const std::string first = fixture::describe(g.star);
    Star *a = child(g.star, "a");
    ASSERT_NE(a, nullptr);
    scan_dir(a, kDefaultMaxStars);
    ASSERT_EQ(a->childCount, 2);
    EXPECT_EQ(fixture::describe(g.star), first);
    EXPECT_EQ(child(*a, "another_directory_with_a_long_name")->path,
              dir.path() + "/a/another_directory_with_a_long_name/");

    // Released and scanned again below a kept parent: the parent's stars stay.
    release_galaxy(a);
    scan_dir(a, kDefaultMaxStars);
    EXPECT_EQ(fixture::describe(g.star), first);
    EXPECT_NE(child(*a, "a_much_longer_name_that_covers_the_first_ones"), nullptr);
}

TEST(Universe, RequestPassServesScansAndReleases)
{
    fixture::TempDir dir("pass");
    fixture::make_dir(dir / "sub");
    fixture::make_file(dir / "sub/f");
    fixture::make_dir(dir / "idle");
    fixture::make_link("sub/f", dir / "rel");
    fixture::make_link("/fx/sub/f", dir / "abs");

    fixture::RootScope root;
    fixture::set_children(rootGalaxy, {fixture::galaxy("fx", dir.path() + "/")});
    Star &fx = rootGalaxy.children[0];
    NoticeRecorder notices;

    // Pass 1: the fixture is scanned, its links lead as far as they can.
    fx.request = REQUEST_SCAN;
    update_universe(notices.hook);
    EXPECT_TRUE(notices.hook.changed);
    ASSERT_EQ(notices.calls.size(), 1u);
    EXPECT_EQ(notices.calls[0].first, &notices);
    EXPECT_EQ(notices.calls[0].second, dir.path() + "/");
    EXPECT_EQ(fx.request, REQUEST_NONE);
    ASSERT_EQ(fx.childCount, 4);
    Star *sub = child(fx, "sub");
    Star *rel = child(fx, "rel");
    Star *abs = child(fx, "abs");
    EXPECT_EQ(rel->target, sub);
    EXPECT_EQ(abs->target, sub);

    // Pass 2: scanning sub takes the links deeper.
    sub->request = REQUEST_SCAN;
    update_universe(notices.hook);
    EXPECT_EQ(rel->target, child(*sub, "f"));
    EXPECT_EQ(abs->target, child(*sub, "f"));

    // An idle pass changes nothing and resolves nothing.
    rel->target = &rootGalaxy;
    update_universe(notices.hook);
    EXPECT_FALSE(notices.hook.changed);
    EXPECT_EQ(rel->target, &rootGalaxy);

    // Releasing a galaxy that was never scanned still re-resolves.
    child(fx, "idle")->request = REQUEST_RELEASE;
    update_universe(notices.hook);
    EXPECT_TRUE(notices.hook.changed);
    EXPECT_EQ(rel->target, child(*sub, "f"));

    // Releasing sub brings the links back to it.
    sub->request = REQUEST_RELEASE;
    update_universe(notices.hook);
    EXPECT_EQ(sub->scanned, 0);
    EXPECT_EQ(sub->request, REQUEST_NONE);
    EXPECT_EQ(rel->target, sub);

    // Both a galaxy and its descendant ask: only the galaxy is served, and the
    // descendant's scan goes with it.
    notices.calls.clear();
    sub->request = REQUEST_SCAN;
    fx.request = REQUEST_RELEASE;
    update_universe(notices.hook);
    EXPECT_TRUE(notices.calls.empty());
    EXPECT_EQ(fx.scanned, 0);
    EXPECT_EQ(fx.childCount, 0);
    EXPECT_EQ(fx.request, REQUEST_NONE);
}

}  // namespace
