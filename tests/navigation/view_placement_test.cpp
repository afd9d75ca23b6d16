/*
 * Checks how place_levels and place_in_view turn a star tree into view positions and scales. The
 * fixture builds a scanned root galaxy that holds a galaxy and a planet, and that galaxy holds one
 * planet; each test reads back the viewPosition, viewScale and level that each star gets.
 */
#include <gtest/gtest.h>

#include "navigation/view_placement.h"
#include "navigation/viewpoint.h"
#include "tests/navigation/flight_fixture.h"
#include "universe/star.h"

namespace {

// EXPECT_DOUBLE_EQ allows a few units in the last place, so computed values such as 0.5 * 0.1 =
// 0.05 still match.
void expect_vec(const Vec3 &v, double x, double y, double z)
{
    EXPECT_DOUBLE_EQ(v.x, x);
    EXPECT_DOUBLE_EQ(v.y, y);
    EXPECT_DOUBLE_EQ(v.z, z);
}

struct ScenePlacement : testing::Test {
    GalaxyLevel levels[kGalaxyStackSize]{};
    Viewpoint vp{};
    Star root{};
    Star outer[2]{};  // children of root
    Star inner[1]{};  // child of outer[0]

    // scanned = 1 is what lets placement descend into a galaxy's children, as the unscanned test
    // shows.
    void SetUp() override
    {
        upright_view(vp, levels, &root);
        root.kind = STAR_GALAXY;
        root.scanned = 1;
        root.childCount = 2;
        root.children = outer;
        outer[0].kind = STAR_GALAXY;
        outer[0].parent = &root;
        outer[0].position = {0.5, 0, 0};
        outer[0].size = 0.1;
        outer[0].scanned = 1;
        outer[0].childCount = 1;
        outer[0].children = inner;
        outer[1].kind = STAR_PLANET;
        outer[1].parent = &root;
        outer[1].position = {0, -0.5, 0};
        outer[1].size = 0.01;
        inner[0].kind = STAR_PLANET;
        inner[0].parent = &outer[0];
        inner[0].position = {0, 0.5, 0};
        inner[0].size = 0.2;
    }
};

TEST_F(ScenePlacement, FirstFrameNestsPositionsAndScales)
{
    // A child's view position is its parent's plus its position times the parent's view scale, and
    // its scale is the parent's times its size: inner[0] gets (0.5,0,2)+(0,0.5,0)*0.1 =
    // (0.5,0.05,2) and 0.1*0.2 = 0.02.
    place_levels(vp);
    expect_vec(root.viewPosition, 0, 0, 2);
    EXPECT_EQ(root.viewScale, 1);
    EXPECT_EQ(root.level, &levels[0]);
    expect_vec(outer[0].viewPosition, 0.5, 0, 2);
    EXPECT_DOUBLE_EQ(outer[0].viewScale, 0.1);
    expect_vec(outer[1].viewPosition, 0, -0.5, 2);
    expect_vec(inner[0].viewPosition, 0.5, 0.05, 2);
    EXPECT_DOUBLE_EQ(inner[0].viewScale, 0.02);
    EXPECT_EQ(inner[0].level, &levels[0]);
}

TEST_F(ScenePlacement, UnscannedGalaxyIsPlacedButNotItsContents)
{
    outer[0].scanned = 0;
    // These are sentinels that placement would overwrite if it walked into the unscanned galaxy.
    inner[0].viewPosition = {9, 9, 9};
    inner[0].level = nullptr;
    place_levels(vp);
    expect_vec(outer[0].viewPosition, 0.5, 0, 2);
    expect_vec(inner[0].viewPosition, 9, 9, 9);
    EXPECT_EQ(inner[0].level, nullptr);
}

TEST_F(ScenePlacement, EnteredGalaxyStandsInItsOwnFrame)
{
    vp.depth = 1;
    // The entered galaxy gets scale 1 and stands at (0,0,0.5), opposite the level's (0,0,-0.5)
    // position, so inner[0] lands at (0,0.5,0.5) with scale 0.2.
    levels[1] = {0.1, 0.1, &outer[0], {0, 0, -0.5}};
    place_levels(vp);
    EXPECT_EQ(outer[0].level, &levels[1]);
    EXPECT_EQ(outer[0].viewScale, 1);
    expect_vec(outer[0].viewPosition, 0, 0, 0.5);
    EXPECT_EQ(inner[0].level, &levels[1]);
    expect_vec(inner[0].viewPosition, 0, 0.5, 0.5);
    EXPECT_DOUBLE_EQ(inner[0].viewScale, 0.2);
    EXPECT_EQ(outer[1].level, &levels[0]);  // the sibling stays with the root's frame
    EXPECT_EQ(next_level_galaxy(vp, 0), &outer[0]);
}

TEST_F(ScenePlacement, SkipGalaxyContentsAreLeftToItsLevel)
{
    inner[0].level = nullptr;
    // outer[0] is passed as the galaxy whose contents belong to another level.
    place_in_view(&levels[0], &root, {0, 0, 2}, 1, &outer[0]);
    expect_vec(outer[0].viewPosition, 0.5, 0, 2);  // itself placed
    EXPECT_EQ(inner[0].level, nullptr);            // its contents not
}

}  // namespace
