/*
 * Tests for two galaxy rules, each run on galaxies built with make_galaxy under a parent.
 * mark_for_entry records in the render context which galaxy to enter, at what scale and position.
 * post_request sets a galaxy's scan or release request from its drawn size and reports whether its
 * contents stay. The fixture supplies rc and root for the entry tests.
 */
#include <gtest/gtest.h>

#include "render/galaxy_rules.h"
#include "tests/render/render_fixture.h"

namespace {

using EntryMark = RenderFixture;

TEST_F(EntryMark, ChildOfTheCurrentGalaxyCloserThanFourFifths)
{
    Star child = make_galaxy(&root, {0.1, -0.2, 0.2}, 0.5);
    // 0.3 is below four fifths of the scale 0.5, which is 0.4. The entry position is the galaxy's
    // position divided by its scale and negated: 0.1 / 0.5 gives -0.2.
    mark_for_entry(rc, &child, 0.3);
    EXPECT_EQ(rc.enterGalaxy, &child);
    EXPECT_EQ(rc.enterScale, 0.5);
    EXPECT_DOUBLE_EQ(rc.enterPosition.x, -0.2);
    EXPECT_DOUBLE_EQ(rc.enterPosition.y, 0.4);
    EXPECT_DOUBLE_EQ(rc.enterPosition.z, -0.4);

    // Clearing the mark lets the next expectations show that the later calls set nothing.
    rc.enterGalaxy = nullptr;
    Star edge = make_galaxy(&root, {0, 0, 0.4}, 0.5);
    mark_for_entry(rc, &edge, 0.4);  // not closer than 0.4
    EXPECT_EQ(rc.enterGalaxy, nullptr);

    // Close enough, but its parent is child, not the current root, so it is not marked.
    Star grandchild = make_galaxy(&child, {0, 0, 0.01}, 0.5);
    mark_for_entry(rc, &grandchild, 0.01);
    EXPECT_EQ(rc.enterGalaxy, nullptr);
}

TEST_F(EntryMark, LastQualifyingGalaxyStaysMarked)
{
    Star first = make_galaxy(&root, {0, 0, 0.1}, 0.5);
    Star second = make_galaxy(&root, {0, 0, 0.2}, 1.0);
    // Both qualify, so the second call overwrites every field the first set.
    mark_for_entry(rc, &first, 0.1);
    mark_for_entry(rc, &second, 0.2);
    EXPECT_EQ(rc.enterGalaxy, &second);
    EXPECT_EQ(rc.enterScale, 1.0);
    EXPECT_DOUBLE_EQ(rc.enterPosition.z, -0.2);
}

TEST(Requests, ScanAboveAndReleaseBelowOneTwentieth)
{
    Star parent{};
    struct Case {
        int scanned;
        StarRequest before;
        double size;
        StarRequest after;
        bool contents;
    } cases[] = {
        {0, REQUEST_NONE, 0.06, REQUEST_SCAN, false},
        {0, REQUEST_NONE, 0.05, REQUEST_NONE, false},
        {0, REQUEST_NONE, 0.01, REQUEST_NONE, false},
        {0, REQUEST_RELEASE, 0.5, REQUEST_RELEASE, false},  // a pending request stays
        {1, REQUEST_NONE, 0.04, REQUEST_RELEASE, false},
        {1, REQUEST_NONE, 0.05, REQUEST_NONE, true},
        {1, REQUEST_NONE, 0.5, REQUEST_NONE, true},
        {1, REQUEST_SCAN, 0.04, REQUEST_SCAN, true},
    };
    // A fresh galaxy for each case, so no request carries over between cases.
    for (const Case &c : cases) {
        Star g = make_galaxy(&parent, {0, 0, 1}, 0.1);
        g.scanned = c.scanned;
        g.request = c.before;
        // 0.05 is the boundary: an unscanned galaxy above it is asked to scan, a scanned one below
        // it is released, and one at exactly 0.05 gets neither.
        EXPECT_EQ(post_request(g, c.size, nullptr, &parent), c.contents) << c.scanned << " " << c.size;
        EXPECT_EQ(g.request, c.after) << c.scanned << " " << c.size;
    }
}

TEST(Requests, GalaxyHoldingTheNextStackLevelIsNotReleased)
{
    Star parent{};
    Star g = make_galaxy(&parent, {0, 0, 30}, 1);
    g.scanned = 1;
    Star deeper = make_galaxy(&g, {0, 0, 300}, 1);
    Star other = make_galaxy(&parent, {0, 0, 300}, 1);
    // g is drawn as a level below the current one
    EXPECT_TRUE(post_request(g, 0.01, &deeper, &parent));
    EXPECT_EQ(g.request, REQUEST_NONE);
    // a deeper level elsewhere does not hold it
    EXPECT_FALSE(post_request(g, 0.01, &other, &parent));
    EXPECT_EQ(g.request, REQUEST_RELEASE);
}

TEST(Requests, RootIsNeverReleased)
{
    // The root is whichever galaxy the caller names: a speck of a root keeps
    // its stars, and the same galaxy under another root lets them go.
    Star root = make_galaxy(nullptr, {0, 0, 1}, 0.1);
    root.scanned = 1;
    EXPECT_TRUE(post_request(root, 0.01, nullptr, &root));
    EXPECT_EQ(root.request, REQUEST_NONE);
    Star other{};
    EXPECT_FALSE(post_request(root, 0.01, nullptr, &other));
    EXPECT_EQ(root.request, REQUEST_RELEASE);
}

}  // namespace
