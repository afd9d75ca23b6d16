#include <gtest/gtest.h>

#include "navigation/step.h"
#include "tests/navigation/flight_fixture.h"

namespace {

// A flight as the widget starts it, on a 640x480 window.
struct StepFixture {
    FlightFixture fx;
    Flight f{};
    int centerX = 320;
    int centerY = 240;

    StepFixture() { f.viewpoint = fx.vp; }
    void step() { navigation_step(f, centerX, centerY, 70); }
    const GalaxyLevel &level0() const { return f.viewpoint.levels[0]; }
};

TEST(NavigationStep, SteeringFliesPolarOrCartesian)
{
    StepFixture polar;
    polar.f.velocity = 1;
    polar.f.cursorDx = 256;  // right-hand limit
    // Polar: each frame turns the line of sight towards that frame's right
    // and moves the viewer along the new line of sight.
    for (int frame = 0; frame < 3; ++frame) {
        const Vec3 right = polar.f.viewpoint.right;
        const Vec3 before = polar.f.viewpoint.forward;
        const Vec3 position = polar.level0().position;
        polar.step();
        const Vec3 &f = polar.f.viewpoint.forward;
        EXPECT_NEAR(vec3_dot(Vec3{f.x - before.x, f.y - before.y, f.z - before.z}, right), 0.046, 0.001);
        const Vec3 &p = polar.level0().position;
        EXPECT_NEAR(p.x - position.x, 0.02 * f.x, 1e-15);
        EXPECT_NEAR(p.z - position.z, 0.02 * f.z, 1e-15);
    }

    StepFixture cartesian;
    cartesian.f.flyingMode = FLYING_CARTESIAN;
    cartesian.f.cursorDx = 256;
    cartesian.step();
    // Cartesian at rest: the basis stays, the viewer drifts along right (+x).
    EXPECT_EQ(cartesian.f.viewpoint.forward.z, 1);
    EXPECT_EQ(cartesian.f.viewpoint.right.x, 1);
    EXPECT_GT(cartesian.level0().position.x, 0);
}

TEST(NavigationStep, FrozenMakesNoStepAndHoldsRelevelling)
{
    StepFixture s;
    s.f.frozen = true;
    s.f.velocity = 5;
    s.f.cursorDx = 200;
    s.step();
    s.f.navigationState = NAVIGATION_RELEVELLING;
    s.step();
    EXPECT_EQ(s.f.navigationState, NAVIGATION_RELEVELLING);
    EXPECT_EQ(s.f.viewpoint.right.x, 1);  // not even the first rebuild
    EXPECT_EQ(s.level0().position.z, -2);
}

TEST(NavigationStep, RelevellingStandsStillThenHandsBackToSteering)
{
    StepFixture s;
    s.f.navigationState = NAVIGATION_RELEVELLING;
    s.f.velocity = 10;
    s.f.viewpoint.forward = Vec3{0, 0.6, 0.8};
    s.f.viewpoint.up = Vec3{0, 0.8, -0.6};
    int frames = 0;
    while (s.f.navigationState == NAVIGATION_RELEVELLING && frames < 100) {
        s.step();
        ++frames;
        // No translation while re-levelling, including the frame that ends it.
        EXPECT_EQ(s.level0().position.z, -2);
    }
    EXPECT_EQ(s.f.navigationState, NAVIGATION_STEERING);
    EXPECT_GT(frames, 1);
    // The next frame flies again, with the unchanged velocity.
    s.step();
    EXPECT_GT(s.level0().position.z, -2 + 0.19);
}

TEST(NavigationStep, UnknownStateAndZeroCentreAreHarmless)
{
    StepFixture unknown;
    unknown.f.navigationState = static_cast<NavigationState>(1);
    unknown.f.velocity = 1;
    unknown.step();
    EXPECT_EQ(unknown.level0().position.z, -2);
    EXPECT_EQ(unknown.f.viewpoint.right.x, 1);

    // A 1x1 window: both centres 0. The viewer still flies straight ahead.
    StepFixture tiny;
    tiny.centerX = 0;
    tiny.centerY = 0;
    tiny.f.velocity = 1;
    tiny.step();
    EXPECT_EQ(tiny.f.viewpoint.forward.z, 1);
    EXPECT_DOUBLE_EQ(tiny.level0().position.z, -2 + 0.02);
}

}  // namespace
