// Journeys of the autopilot over a small directory tree, frame by frame, with
// the real flight step, placement, drawing rules (entry, scans, picking) and
// request pass; only the X calls of the drawing are no-ops.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navigation/autopilot.h"
#include "navigation/route.h"
#include "navigation/start_path.h"
#include "render/pens.h"
#include "tests/support/flight_sim.h"
#include "tests/universe/universe_fixture.h"
#include "universe/universe.h"

namespace {

using fixture::make_dir;
using fixture::make_file;
using fixture::make_link;

// root/ a/b/c/d/e/f, with files and side branches on the way; x/y/z; a link
// from a/b to x; a directory nobody may read.
class Flights : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string r = dir.path();
        std::string p = r;
        for (const char *name : {"a", "b", "c", "d", "e", "f"}) {
            p += "/";
            p += name;
            make_dir(p);
            make_file(p + "/notes.txt", 30000);
            make_file(p + "/zz", 100);
            make_dir(p + "/side");
            make_dir(p + "/other");
        }
        make_dir(r + "/x");
        make_dir(r + "/x/y");
        make_dir(r + "/x/y/z");
        make_file(r + "/x/y/z/core", 5000);
        make_dir(r + "/locked");
        make_dir(r + "/locked/inner");
        chmod((r + "/locked").c_str(), 0);
        make_file(r + "/readme", 4000);
        make_link("../../x", r + "/a/b/link");
        make_file(r + "/a/b/c/plain", 700000);

        rootPath = r + "/";
        universe.root.path = rootPath.data();
        start_universe(universe);
        ASSERT_EQ(viewpoint_init(flight.viewpoint, &universe.root), 0);
    }
    void TearDown() override
    {
        chmod((dir.path() + "/locked").c_str(), 0755);
        autopilot_stop(journey, flight);
        std::free(flight.viewpoint.levels);
        free_child_stack(scene.children);
    }

    AutopilotResult frame()
    {
        const AutopilotResult r = sim_frame(universe, scene, flight, journey, pens, pitchLimit);
        picked = scene.context.pickedStar;
        return r;
    }

    // Flies until the journey ends or the budget runs out; the frames it took.
    struct Outcome {
        AutopilotStatus status;
        std::string unreached;
        int frames;
    };
    Outcome fly(const std::string &param, int budget)
    {
        const Viewpoint &vp = flight.viewpoint;
        const char *base = vp.levels[vp.depth].galaxy->path;
        autopilot_start(journey, flight, autopilot_target(param.c_str(), base));
        for (int i = 1; i <= budget; ++i) {
            const AutopilotResult r = frame();
            if (r.status == AUTOPILOT_ARRIVED || r.status == AUTOPILOT_FAILED)
                return {r.status, r.unreached ? std::string(r.unreached, r.unreachedLength) : "", i};
        }
        return {AUTOPILOT_FLYING, "", budget};
    }

    std::string current() const
    {
        const Viewpoint &vp = flight.viewpoint;
        return vp.levels[vp.depth].galaxy->path;
    }
    bool at_rest() const { return flight.velocity == 0 && flight.cursorDx == 0 && flight.cursorDy == 0; }
    // The angle between the line of sight and the current galaxy's centre.
    double off_centre() const
    {
        const Viewpoint &vp = flight.viewpoint;
        Vec3 c = vp.levels[vp.depth].position;
        vec3_scale(c, -1 / vec3_length(c));
        return std::acos(std::fmin(1.0, vec3_dot(c, vp.forward)));
    }
    std::string path(const std::string &rel) const { return rootPath + rel; }
    // The start inside the galaxy at rel, as the widget's request passes
    // make it: a pass for each galaxy the way waits for, then in. What could
    // not be reached, or "".
    std::string start_in(const std::string &rel)
    {
        char *target = autopilot_target(path(rel).c_str(), "/");
        for (int passes = 0; ask_way_in(&universe.root, target) != nullptr && passes < kGalaxyStackSize; ++passes) {
            UniverseHook hook;
            update_universe(universe, hook);
        }
        const std::string unreached(target, enter_path(flight.viewpoint, target).unreachedLength);
        std::free(target);
        return unreached;
    }

    fixture::TempDir dir{"flight"};
    std::string rootPath;
    Universe universe;
    Flight flight{};
    Journey journey{};
    ScenePens pens{};
    Scene scene{};
    Star *picked = nullptr;
    int pitchLimit = 70;
};

// Each journey a row: where to, from the start view, and in how many frames
// at most (about 150 for every galaxy on the way, which arrives in well under
// half of that).
struct Trip {
    const char *to;
    int budget;
};

TEST_F(Flights, FromTheStartToEveryDepthInBothModesAndPitchLimits)
{
    const Trip trips[] = {{"a", 150},       {"a/b", 300},       {"a/b/c", 450},
                          {"a/b/c/d", 600}, {"a/b/c/d/e", 750}, {"a/b/c/d/e/f", 900}};
    for (const int limit : {30, 90})
        for (const FlyingMode mode : {FLYING_POLAR, FLYING_CARTESIAN})
            for (const Trip &t : trips) {
                SCOPED_TRACE(std::string(t.to) + " pitchLimit " + std::to_string(limit) + " mode " +
                             std::to_string(mode));
                viewpoint_home(flight.viewpoint, &universe.root);
                flight.flyingMode = mode;
                pitchLimit = limit;
                const Outcome j = fly(t.to, t.budget);
                ASSERT_EQ(j.status, AUTOPILOT_ARRIVED) << "after " << j.frames << " frames, in " << current();
                EXPECT_EQ(current(), path(t.to) + "/");
                EXPECT_TRUE(at_rest());
                EXPECT_EQ(flight.flyingMode, mode);
                EXPECT_LT(off_centre(), 0.02);  // looking at its centre
                // A frame later the view still holds: nothing moves.
                const Vec3 before = flight.viewpoint.levels[flight.viewpoint.depth].position;
                frame();
                const Vec3 after = flight.viewpoint.levels[flight.viewpoint.depth].position;
                EXPECT_EQ(before.x, after.x);
                EXPECT_EQ(before.z, after.z);
            }
}

TEST_F(Flights, FromOneDeepBranchToAnotherAndByRelativePaths)
{
    for (const int limit : {30, 90}) {
        SCOPED_TRACE(limit);
        pitchLimit = limit;
        viewpoint_home(flight.viewpoint, &universe.root);
        ASSERT_EQ(fly("a/b/c/d/e", 900).status, AUTOPILOT_ARRIVED);
        // Out of e, d, c, b and a, then into x, y and z.
        const Outcome across = fly(path("x/y/z"), 1200);
        ASSERT_EQ(across.status, AUTOPILOT_ARRIVED) << "in " << current();
        EXPECT_EQ(current(), path("x/y/z/"));
        EXPECT_TRUE(at_rest());
        // Relative to the current galaxy, "." and ".." taken.
        ASSERT_EQ(fly("../../../a/./b/c/../c", 1200).status, AUTOPILOT_ARRIVED);
        EXPECT_EQ(current(), path("a/b/c/"));
        ASSERT_EQ(fly("..", 300).status, AUTOPILOT_ARRIVED);
        EXPECT_EQ(current(), path("a/b/"));
    }
}

TEST_F(Flights, StopsBeforeAPlanetOrWormholeUnderTheCrosshair)
{
    for (const int limit : {30, 90})
        for (const char *to : {"a/b/c/notes.txt", "a/b/link", "a/b/c/plain", "readme", "x/y/z/core"}) {
            SCOPED_TRACE(std::string(to) + " " + std::to_string(limit));
            pitchLimit = limit;
            viewpoint_home(flight.viewpoint, &universe.root);
            const Outcome j = fly(to, 900);
            ASSERT_EQ(j.status, AUTOPILOT_ARRIVED) << "in " << current();
            EXPECT_TRUE(at_rest());
            const std::string where = path(to);
            const std::string parent = where.substr(0, where.rfind('/') + 1);
            EXPECT_EQ(current(), parent);
            // The next frame draws it under the centred cursor: picked.
            frame();
            ASSERT_NE(picked, nullptr);
            EXPECT_EQ(std::string(picked->parent->path) + picked->name, where);
        }
}

TEST_F(Flights, ThroughALinkToItsTarget)
{
    const Outcome j = fly("a/b/link/y", 900);
    ASSERT_EQ(j.status, AUTOPILOT_ARRIVED) << "in " << current();
    EXPECT_EQ(current(), path("x/y/"));
}

// Paths that cannot be followed: the flight ends at rest in the deepest galaxy
// on the way, and reports the part it could not reach.
TEST_F(Flights, UnreachablePathsEndInTheDeepestGalaxyReached)
{
    // Built by appending: GCC 12 warns (falsely) on a literal + string here.
    const std::string longPart = std::string("a/").append(4990, 'q');
    struct Case {
        std::string to;
        std::string endsIn;
        std::string unreached;
    };
    const Case cases[] = {
        {"a/b/nothing/c", "a/b/", "a/b/nothing"},    {"a/b/c/notes.txt/more", "a/b/c/", "a/b/c/notes.txt/more"},
        {"locked/inner", "locked/", "locked/inner"}, {"a/%s%n%x%%/b", "a/", "a/%s%n%x%%"},
        {longPart + "/z", "a/", longPart},           {"a/b\xff\x01\n/c", "a/", "a/b\xff\x01\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.to.substr(0, 40));
        viewpoint_home(flight.viewpoint, &universe.root);
        const Outcome j = fly(c.to, 900);
        ASSERT_EQ(j.status, AUTOPILOT_FAILED) << "in " << current();
        EXPECT_EQ(current(), path(c.endsIn));
        EXPECT_EQ(j.unreached, path(c.unreached));
        EXPECT_TRUE(at_rest());
    }
    // Outside the universe's root altogether: it does not leave the start.
    viewpoint_home(flight.viewpoint, &universe.root);
    const Outcome out = fly("/", 50);
    EXPECT_EQ(out.status, AUTOPILOT_FAILED);
    EXPECT_EQ(out.unreached, "/");
    EXPECT_EQ(flight.viewpoint.depth, 0);
}

TEST_F(Flights, HomeAndTheStartInsideAGalaxy)
{
    ASSERT_EQ(fly("a/b/c", 600).status, AUTOPILOT_ARRIVED);
    viewpoint_home(flight.viewpoint, &universe.root);
    EXPECT_EQ(flight.viewpoint.depth, 0);
    EXPECT_EQ(flight.viewpoint.levels[1].galaxy, nullptr);
    EXPECT_EQ(flight.viewpoint.levels[0].position.z, -2);
    EXPECT_EQ(flight.viewpoint.forward.z, 1);

    // Entered as if flown in: every galaxy on the way scanned, the viewer in
    // front of the last one's centre, looking at it; and from there a frame
    // leaves nothing and enters nothing.
    EXPECT_EQ(start_in("a/b/c/d"), "");
    EXPECT_EQ(current(), path("a/b/c/d/"));
    EXPECT_TRUE(flight.viewpoint.levels[flight.viewpoint.depth].galaxy->scanned);
    frame();
    EXPECT_EQ(current(), path("a/b/c/d/"));
    EXPECT_LT(off_centre(), 1e-9);

    viewpoint_home(flight.viewpoint, &universe.root);
    EXPECT_EQ(start_in("a/b/none/d"), path("a/b/none"));
    EXPECT_EQ(current(), path("a/b/"));
}

}  // namespace
