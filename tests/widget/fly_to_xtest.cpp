// The autopilot's actions on a real widget: what ends a journey and what does
// not, the operations a finished journey leaves, its report line, and home.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/widget/action_fixture.h"
#include "widget/frame_tick.h"
#include "widget/velocity_ops.h"

namespace {

// Joins the test base with ActionFixture, whose w, act and ms the helpers below rely on.
class FlyTo : public testing::Test, public ActionFixture {
protected:
    // A directory of the real root, reachable in some dozens of frames.
    std::string some_galaxy(int skip = 0) const
    {
        const Star &top = screen_part(w).universe->root;
        // skip-- is evaluated only once kind and readable both pass, so only readable galaxies use
        // up the count: skip 1 passes over the first one and returns the second.
        for (int i = 0; i < top.childCount; ++i)
            if (top.children[i].kind == STAR_GALAXY && top.children[i].readable && skip-- == 0)
                return top.children[i].path;
        // Empty when the root has fewer than skip+1 readable galaxies; the first test asserts
        // against this for skip 1.
        return "";
    }
    // A journey counts as running exactly while journey.target is non-null.
    bool flying() { return ms().journey.target != nullptr; }
    void start()
    {
        act("flyTo", {some_galaxy()});
        // Three frames let the journey get under way, so each row's action meets a journey that is
        // already flying.
        for (int i = 0; i < 3; ++i)
            frame_tick(w);
    }
};

TEST_F(FlyTo, ThePersonsControlsEndAJourneyReleasesAndPointerMotionDoNot)
{
    ASSERT_FALSE(some_galaxy(1).empty()) << "the root needs two directories";
    struct Row {
        const char *action;
        std::vector<std::string> params;
        bool ends;
    };
    // ends says whether the action must clear the target; moveCursorTo at the centre and
    // moveCursor without offsets must not.
    const Row rows[] = {
        {"setVelocity", {"0.1"}, true},
        {"addVelocity", {"0.05"}, true},
        {"addVelocity", {"-1.0"}, true},
        {"moveCursor", {"-0.2", "0"}, true},
        {"moveCursor", {"0", "0.2"}, true},
        {"moveCursorTo", {"0.1", "0"}, true},
        {"changeFlyingMode", {}, true},
        {"reposition", {}, true},
        {"home", {}, true},
        {"brake", {"0.1"}, false},
        {"moveCursorTo", {"0", "0"}, false},
        {"moveCursor", {}, false},
        {"toggleShowing", {"info"}, false},
        {"getInfo", {}, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.action);
        act("home");
        // Starting cartesian lets the check below tell whether the person's mode came back, since
        // the journey switches to polar.
        ms().flight.flyingMode = FLYING_CARTESIAN;
        start();
        ASSERT_TRUE(flying());
        EXPECT_EQ(ms().flight.flyingMode, FLYING_POLAR);  // the autopilot flies polar
        act(r.action, r.params);
        EXPECT_EQ(flying(), !r.ends);
        // Given back; changeFlyingMode then changes the person's mode.
        const bool change = std::string(r.action) == "changeFlyingMode";
        if (r.ends) {
            // For setVelocity the restored mode is cartesian; changeFlyingMode gets cartesian back
            // and then toggles it, giving polar.
            EXPECT_EQ(ms().flight.flyingMode, change ? FLYING_POLAR : FLYING_CARTESIAN);
        }
        if (!r.ends) {
            // The journey goes on; the person's operation waits.
            const double before = ms().flight.velocity;
            frame_tick(w);
            EXPECT_TRUE(flying());
            // The check passes if velocity is positive after the tick or was already non-negative
            // before, so only a negative starting velocity must be turned positive.
            EXPECT_TRUE(ms().flight.velocity > 0 || before >= 0);
        }
        // Homing after each row gives every row the same starting view.
        act("home");
    }
    // Another flyTo starts a new journey.
    start();
    act("flyTo", {some_galaxy(1)});
    ASSERT_TRUE(flying());
    // The target is compared without its trailing slash, while some_galaxy's paths end with one,
    // hence the appended slash.
    EXPECT_EQ(std::string(ms().journey.target) + "/", some_galaxy(1));
}

TEST_F(FlyTo, ArrivalLeavesTheViewerAtRestAsAfterAKeyRelease)
{
    act("setVelocity", {"0.3"});
    act("moveCursor");  // following the pointer, which the journey overrides
    act("flyTo", {some_galaxy()});
    int frames = 0;
    // The 600-frame bound makes a journey that never arrives fail the assertion instead of hanging
    // the test.
    while (flying() && frames < 600) {
        frame_tick(w);
        ++frames;
    }
    ASSERT_FALSE(flying());
    const Viewpoint &vp = ms().flight.viewpoint;
    EXPECT_EQ(std::string(vp.levels[vp.depth].galaxy->path), some_galaxy());
    EXPECT_EQ(ms().flight.velocity, 0);
    EXPECT_EQ(ms().flight.cursorDx, 0);
    // These are the operations a key release would leave installed.
    EXPECT_EQ(ms().velocityOp, velocity_brake);
    EXPECT_EQ(ms().cursorOp, cursor_move_to);
    const Vec3 before = vp.levels[vp.depth].position;
    frame_tick(w);
    // One more tick leaves z unchanged, so the viewer does not drift after arrival.
    EXPECT_EQ(vp.levels[vp.depth].position.z, before.z);
}

TEST_F(FlyTo, UnreachableTargetsReportOneLineWithTheirBytes)
{
    for (const std::string to : {"/no-such-galaxy-here", "/%s%n%x/deeper", "no%%such"}) {
        SCOPED_TRACE(to);
        act("home");
        testing::internal::CaptureStderr();
        act("flyTo", {to});
        for (int i = 0; i < 5 && flying(); ++i)
            frame_tick(w);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(flying());
        // The expected text is the first path component: "/%s%n%x/deeper" gives "/%s%n%x", and the
        // relative "no%%such" gains a leading slash.
        const std::string first = to[0] == '/' ? to.substr(0, to.find('/', 1)) : "/" + to;
        EXPECT_EQ(err, "flyTo: cannot reach " + first + "\n");
        // A failed journey leaves the viewer at the root.
        EXPECT_EQ(ms().flight.viewpoint.depth, 0);
    }
}

TEST_F(FlyTo, HomeRestoresTheStartView)
{
    // A copy of the start state, taken before anything moves, to compare against after home.
    const MainScreenPart start = ms();
    act("setVelocity", {"2"});
    act("moveCursor", {"0.3", "0.2"});
    for (int i = 0; i < 40; ++i)
        frame_tick(w);
    act("reposition");
    act("home");
    const Flight &f = ms().flight;
    EXPECT_EQ(f.viewpoint.depth, 0);
    EXPECT_EQ(f.velocity, 0);
    EXPECT_EQ(f.cursorDx, 0);
    EXPECT_EQ(f.cursorDy, 0);
    EXPECT_EQ(f.navigationState, NAVIGATION_STEERING);
    EXPECT_EQ(ms().velocityOp, nullptr);
    EXPECT_EQ(ms().cursorOp, nullptr);
    const Vec3 &p = f.viewpoint.levels[0].position;
    EXPECT_EQ(p.z, start.flight.viewpoint.levels[0].position.z);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(f.viewpoint.forward.z, 1);
    EXPECT_EQ(f.viewpoint.up.y, 1);
}

}  // namespace
