#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "tests/universe/universe_fixture.h"
#include "universe/release.h"
#include "universe/universe.h"

namespace {

using fixture::child;
using fixture::NoticeRecorder;

TEST(Universe, StartUpScansTheRootSilently)
{
    Universe u;
    EXPECT_EQ(u.root.request, REQUEST_SCAN);  // made with its scan pending
    EXPECT_EQ(u.root.scanned, 0);
    start_universe(u);

    const Star &root = u.root;
    EXPECT_STREQ(root.name, "");
    EXPECT_STREQ(root.path, "/");
    EXPECT_EQ(root.kind, STAR_GALAXY);
    EXPECT_EQ(root.parent, nullptr);
    EXPECT_EQ(root.size, 1);
    EXPECT_EQ(root.request, REQUEST_NONE);
    EXPECT_EQ(root.scanned, 1);
    EXPECT_GT(root.childCount, 0);
    const Star *etc = child(root, "etc");
    ASSERT_NE(etc, nullptr);
    EXPECT_EQ(etc->kind, STAR_GALAXY);
    EXPECT_STREQ(etc->path, "/etc/");
    for (int i = 0; i < root.childCount; ++i) {
        const Star &s = root.children[i];
        SCOPED_TRACE(s.name);
        EXPECT_NE(s.kind, STAR_PLANET);  // the root shows no plain files
        EXPECT_NE(s.name[0], '.');
        if (s.kind == STAR_WORMHOLE) {
            EXPECT_NE(s.target, nullptr);  // resolved before the first frame
        }
    }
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
    {
        Universe u(3);
        start_universe(u);
        process_requests(u, &g.star, hook);  // a request pass after the start
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "scan_dir: too many stars: 3 in /\n"
                  "scan_dir: too many stars: 3 in " +
                      g.path + "\n");
        EXPECT_EQ(u.root.childCount, 3);
        EXPECT_EQ(g.star.childCount, 3);
    }

    // Another universe holds to its own limit: no line for "/".
    release_galaxy(&g.star);
    g.star.request = REQUEST_SCAN;
    testing::internal::CaptureStderr();
    Universe u(0);  // below 1: the default
    start_universe(u);
    process_requests(u, &g.star, hook);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_GT(u.root.childCount, 3);
    EXPECT_EQ(g.star.childCount, 5);
}

// Two universes in one process hold trees of their own: neither start nor
// release of one touches the other's stars.
TEST(Universe, TwoUniversesKeepTheirOwnTrees)
{
    fixture::TempDir dir("two");
    fixture::make_dir(dir / "sub");
    fixture::make_file(dir / "sub/f");
    auto first = std::make_unique<Universe>();
    start_universe(*first);
    const std::string firstStars = fixture::describe(first->root);
    ASSERT_GT(first->root.childCount, 0);

    Universe second;
    std::string secondPath = dir.path() + "/";
    second.root.path = secondPath.data();
    start_universe(second);
    ASSERT_EQ(second.root.childCount, 1);
    EXPECT_EQ(fixture::describe(first->root), firstStars);

    first.reset();  // frees its tree: the second's stars stay
    Star *sub = child(second.root, "sub");
    ASSERT_NE(sub, nullptr);
    sub->request = REQUEST_SCAN;
    UniverseHook hook;
    update_universe(second, hook);
    EXPECT_TRUE(hook.changed);
    ASSERT_EQ(sub->childCount, 1);
    EXPECT_STREQ(sub->children[0].name, "f");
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
    fixture::scan(&g.star);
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
        fixture::scan(&g.star);
        fixture::scan(child(g.star, "sub"));
        release_galaxy(&g.star);
    }
    fixture::scan(&g.star);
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
    fixture::scan(&g.star);
    const std::string first = fixture::describe(g.star);
    Star *a = child(g.star, "a");
    ASSERT_NE(a, nullptr);
    fixture::scan(a);
    ASSERT_EQ(a->childCount, 2);
    EXPECT_EQ(fixture::describe(g.star), first);
    EXPECT_EQ(child(*a, "another_directory_with_a_long_name")->path,
              dir.path() + "/a/another_directory_with_a_long_name/");

    // Released and scanned again below a kept parent: the parent's stars stay.
    release_galaxy(a);
    fixture::scan(a);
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

    fixture::RootScope scope;
    Universe &u = scope.universe;
    fixture::set_children(u.root, {fixture::galaxy("fx", dir.path() + "/")});
    Star &fx = u.root.children[0];
    NoticeRecorder notices;

    // Pass 1: the fixture is scanned, its links lead as far as they can.
    fx.request = REQUEST_SCAN;
    update_universe(u, notices.hook);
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
    update_universe(u, notices.hook);
    EXPECT_EQ(rel->target, child(*sub, "f"));
    EXPECT_EQ(abs->target, child(*sub, "f"));

    // An idle pass changes nothing and resolves nothing.
    rel->target = &u.root;
    update_universe(u, notices.hook);
    EXPECT_FALSE(notices.hook.changed);
    EXPECT_EQ(rel->target, &u.root);

    // Releasing a galaxy that was never scanned still re-resolves.
    child(fx, "idle")->request = REQUEST_RELEASE;
    update_universe(u, notices.hook);
    EXPECT_TRUE(notices.hook.changed);
    EXPECT_EQ(rel->target, child(*sub, "f"));

    // Releasing sub brings the links back to it.
    sub->request = REQUEST_RELEASE;
    update_universe(u, notices.hook);
    EXPECT_EQ(sub->scanned, 0);
    EXPECT_EQ(sub->request, REQUEST_NONE);
    EXPECT_EQ(rel->target, sub);

    // Both a galaxy and its descendant ask: only the galaxy is served, and the
    // descendant's scan goes with it.
    notices.calls.clear();
    sub->request = REQUEST_SCAN;
    fx.request = REQUEST_RELEASE;
    update_universe(u, notices.hook);
    EXPECT_TRUE(notices.calls.empty());
    EXPECT_EQ(fx.scanned, 0);
    EXPECT_EQ(fx.childCount, 0);
    EXPECT_EQ(fx.request, REQUEST_NONE);
}

}  // namespace
