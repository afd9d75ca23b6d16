/*
 * Checks galaxy_transition, which moves the viewpoint at most one level per call and returns the
 * factor the caller multiplies its velocity by. Entering the marked galaxy pushes a level and
 * returns that entry's scale. Leaving pops the current level once the viewer is beyond eleven
 * tenths of a radius, and any other case returns 1. Each test starts from the root level two radii
 * in front of root.
 */
#include <gtest/gtest.h>

#include <string>

#include "navigation/transition.h"
#include "navigation/viewpoint.h"
#include "universe/star.h"

namespace {

struct Transition : testing::Test {
    GalaxyLevel levels[kGalaxyStackSize]{};
    Viewpoint vp{};
    GalaxyEntry entry{};
    Star root{}, child{}, grandchild{};

    void SetUp() override
    {
        vp.levels = levels;
        levels[0] = {1, 1, &root, {0, 0, -2}};
    }
};

TEST_F(Transition, EntersTheMarkedGalaxy)
{
    entry.galaxy = &child;
    entry.scale = 0.25;
    entry.position = {0, 0, -0.4};
    EXPECT_EQ(galaxy_transition(vp, entry), 0.25);
    EXPECT_EQ(vp.depth, 1);
    EXPECT_EQ(levels[1].galaxy, &child);
    EXPECT_EQ(levels[1].scale, 0.25);
    EXPECT_EQ(levels[1].position.z, -0.4);
}

TEST_F(Transition, LeavesBeyondElevenTenthsOnly)
{
    // At {0, 1.2, 0} the viewer is 1.2 out, so the level is popped and its slot cleared. At {0, 0,
    // 1.1} it sits exactly on the bound and stays, which pins the comparison as strictly greater.
    vp.depth = 1;
    levels[1] = {0.3, 0.3, &child, {0, 1.2, 0}};
    EXPECT_EQ(galaxy_transition(vp, entry), 0.3);
    EXPECT_EQ(vp.depth, 0);
    EXPECT_EQ(levels[1].galaxy, nullptr);

    vp.depth = 1;
    levels[1] = {0.3, 0.3, &child, {0, 0, 1.1}};
    EXPECT_EQ(galaxy_transition(vp, entry), 1.0);
    EXPECT_EQ(vp.depth, 1);
}

TEST_F(Transition, EntryWinsOverLeaving)
{
    // Level 1's viewer is 2 radii out, far enough to leave, yet the marked entry is pushed instead
    // and the depth rises by one.
    vp.depth = 1;
    levels[1] = {0.3, 0.3, &child, {2, 0, 0}};
    entry.galaxy = &grandchild;
    entry.scale = 0.5;
    EXPECT_EQ(galaxy_transition(vp, entry), 0.5);
    EXPECT_EQ(vp.depth, 2);
    EXPECT_EQ(levels[2].galaxy, &grandchild);
}

TEST_F(Transition, RootIsNeverLeft)
{
    levels[0].position = {0, 0, -1000};
    EXPECT_EQ(galaxy_transition(vp, entry), 1.0);
    EXPECT_EQ(vp.depth, 0);
}

TEST_F(Transition, FullStackKeepsTheVelocity)
{
    // A refused push leaves the viewer in the same units: slowing down there
    // every frame would strand it.
    vp.depth = 63;
    levels[63] = {0.5, 1e-19, &child, {0, 0, 0}};
    entry.galaxy = &grandchild;
    entry.scale = 0.1;
    testing::internal::CaptureStderr();
    double velocity = 2.0;
    for (int frame = 0; frame < 3; ++frame)
        velocity *= galaxy_transition(vp, entry);
    // Said once, not on every frame that tries.
    const std::string err = testing::internal::GetCapturedStderr();
    // The message starts with "enter_galaxy: ", and find equal to rfind means "too deep to enter"
    // appears once over three frames.
    EXPECT_EQ(err.find("enter_galaxy: "), 0u) << err;
    EXPECT_EQ(err.find("too deep to enter"), err.rfind("too deep to enter")) << err;
    EXPECT_EQ(velocity, 2.0);
    EXPECT_EQ(vp.depth, 63);
}

}  // namespace
