/*
 * Checks the viewpoint's stack of galaxy levels. viewpoint_init allocates it with the root at
 * level 0, enter_galaxy pushes one level per galaxy entered, and leave_galaxy pops one. Both
 * functions report the refusals they meet on stderr.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "navigation/viewpoint.h"
#include "universe/star.h"

namespace {

struct ViewpointTest : testing::Test {
    Star root{};
    Viewpoint vp{};
    void SetUp() override { ASSERT_EQ(viewpoint_init(vp, &root), 0); }
    // The test owns the levels array that viewpoint_init allocates and releases it with std::free.
    void TearDown() override { std::free(vp.levels); }
};

TEST_F(ViewpointTest, StartsTwoRootRadiiBehindTheRootLookingAtIt)
{
    EXPECT_EQ(vp.depth, 0);
    EXPECT_EQ(vp.right.x, 1);
    EXPECT_EQ(vp.up.y, 1);
    EXPECT_EQ(vp.forward.z, 1);
    EXPECT_EQ(vp.right.y + vp.right.z + vp.up.x + vp.up.z + vp.forward.x + vp.forward.y, 0);
    ASSERT_NE(vp.levels, nullptr);
    EXPECT_EQ(vp.levels[0].scale, 1);
    EXPECT_EQ(vp.levels[0].cumulativeScale, 1);
    EXPECT_EQ(vp.levels[0].galaxy, &root);
    EXPECT_EQ(vp.levels[0].position.z, -2);
    EXPECT_EQ(vp.levels[0].position.x, 0);
}

TEST_F(ViewpointTest, PushesMultiplyTheCumulativeScale)
{
    Star a{}, b{};
    // Each push returns the scale it was given and stores the running product of the scales:
    // 1*0.25 = 0.25, then 0.25*0.5 = 0.125.
    EXPECT_EQ(enter_galaxy(vp, &a, {0, 0, -0.4}, 0.25), 0.25);
    EXPECT_EQ(enter_galaxy(vp, &b, {0.1, 0.2, 0.3}, 0.5), 0.5);
    EXPECT_EQ(vp.depth, 2);
    EXPECT_EQ(vp.levels[1].galaxy, &a);
    EXPECT_EQ(vp.levels[1].cumulativeScale, 0.25);
    EXPECT_EQ(vp.levels[1].position.z, -0.4);
    EXPECT_EQ(vp.levels[2].cumulativeScale, 0.125);
    EXPECT_EQ(vp.levels[2].scale, 0.5);
    EXPECT_EQ(vp.levels[2].position.y, 0.2);
}

TEST_F(ViewpointTest, FullStackRefusesWithItsMessageOncePerGalaxy)
{
    char inner[] = "/deep/", outside[] = "/deep/more/", other[] = "/deep/other/";
    Star g{};
    g.path = inner;
    testing::internal::CaptureStderr();
    // These 62 pushes, plus the one below, bring the depth to 63, so levels[0] through levels[63]
    // are in use and nothing is printed.
    for (int i = 0; i < 62; ++i)
        enter_galaxy(vp, &g, {0, 0, 0}, 0.5);
    EXPECT_EQ(vp.depth, 62);
    EXPECT_EQ(enter_galaxy(vp, &g, {0, 0, 0}, 0.5), 0.5);  // the 63rd push still fits
    EXPECT_EQ(vp.depth, 63);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // Every frame the viewer stays at the galaxy tries again: told once.
    Star extra{}, another{};
    extra.path = outside;
    another.path = other;
    testing::internal::CaptureStderr();
    // A refused push still returns the scale it was given and leaves the depth and levels[63]
    // unchanged. The three tries with extra print one line and the try with another prints a
    // second; each line names the refused path and the path the view stays in.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(enter_galaxy(vp, &extra, {1, 1, 1}, 0.3), 0.3);
    enter_galaxy(vp, &another, {1, 1, 1}, 0.3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "enter_galaxy: /deep/more/ is too deep to enter; the view stays in /deep/\n"
              "enter_galaxy: /deep/other/ is too deep to enter; the view stays in /deep/\n");
    EXPECT_EQ(vp.depth, 63);
    EXPECT_EQ(vp.levels[63].galaxy, &g);
}

TEST_F(ViewpointTest, PopKeepsTheLevelBelowAndClearsTheGalaxy)
{
    Star a{}, b{};
    enter_galaxy(vp, &a, {0, 0, -0.4}, 0.25);
    enter_galaxy(vp, &b, {0, 0, -0.6}, 0.5);
    const GalaxyLevel below = vp.levels[1];
    // The pop returns the scale of the level it removes, 0.5 here, and clears only that level's
    // galaxy.
    EXPECT_EQ(leave_galaxy(vp), 0.5);
    EXPECT_EQ(vp.depth, 1);
    EXPECT_EQ(vp.levels[2].galaxy, nullptr);
    EXPECT_EQ(vp.levels[2].scale, 0.5);  // the rest of a popped level stays
    EXPECT_EQ(vp.levels[1].galaxy, below.galaxy);
    EXPECT_EQ(vp.levels[1].position.z, below.position.z);
    EXPECT_EQ(vp.levels[1].cumulativeScale, below.cumulativeScale);
}

TEST_F(ViewpointTest, PopAtTheRootChangesNothing)
{
    testing::internal::CaptureStderr();
    // At depth 0 the pop is refused with a message and the root level stays.
    leave_galaxy(vp);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "leave_galaxy: out of the universe(impossible!)\n");
    EXPECT_EQ(vp.depth, 0);
    EXPECT_EQ(vp.levels[0].galaxy, &root);
}

}  // namespace
