/*
 * Connects the autopilot to the widget: journeys are started, flown one frame at a time and
 * stopped, the view is sent home, and a start galaxy is entered later. A wanted start galaxy lives
 * as a path in ms.wayIn, which this code frees with std::free and replaces. Before each request
 * pass, ask_way_scans asks for the next scan along that path. After the pass, once ask_way_in
 * returns null, enter_way_in goes home, enters the path and reports where it broke off.
 * pilot_frame runs in place of the person's operations while a journey lasts.
 */
#include "widget/fly_to.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "navigation/flight.h"
#include "navigation/route.h"
#include "navigation/start_path.h"
#include "universe/star.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/velocity_ops.h"
#include "widget/window_messages.h"

namespace {

constexpr double kReleaseBrake = 0.1;  // as the default key release brakes

// text need not end in a NUL, because %.*s reads only length characters; the window line is cut to
// kWindowMessageSize by snprintf.
void report_unreached(MainScreenPart &ms, const char *text, int length)
{
    std::fprintf(stderr, "flyTo: cannot reach %.*s\n", length, text);
    char line[kWindowMessageSize];
    std::snprintf(line, sizeof line, "Cannot reach %.*s", length, text);
    show_window_message(ms, line);
}

// Gives the path of the galaxy at the viewpoint's current depth, or "/" when that level holds no
// galaxy.
const char *current_path(const MainScreenPart &ms)
{
    const Viewpoint &vp = ms.flight.viewpoint;
    const Star *g = vp.levels[vp.depth].galaxy;
    return g != nullptr ? g->path : "/";
}

}  // namespace

void report_too_deep(MainScreenPart &ms, const char *path)
{
    const char *here = current_path(ms);
    std::fprintf(stderr, "startGalaxy: %s is too deep to enter; the view stopped in %s\n", path, here);
    const std::string line = std::string(path) + " is too deep to enter; the view stopped in " + here;
    show_window_message(ms, line.c_str());
}

void tell_refused_galaxy(MainScreenPart &ms, const Star *refusedBefore)
{
    const Star *refused = ms.flight.viewpoint.refused;
    // A refusal equal to the one seen before the frame was already told, so each refused galaxy
    // reaches the window only once.
    if (refused == nullptr || refused == refusedBefore)
        return;
    // Standard error heard of it from enter_galaxy.
    const std::string line = std::string(refused->path) + " is too deep to enter; the view stays in " +
                             current_path(ms);
    show_window_message(ms, line.c_str());
}

void take_controls(MainScreenPart &ms)
{
    autopilot_stop(ms.journey, ms.flight);
}

void fly_to(MainScreenPart &ms, const char *param, const Star *picked)
{
    // A param is resolved against the current galaxy's path; without one, the picked star is the
    // target. A null target starts nothing.
    char *target = param != nullptr ? autopilot_target(param, current_path(ms)) : star_target(picked);
    if (target != nullptr)
        autopilot_start(ms.journey, ms.flight, target);
}

void go_home(MainScreenPart &ms)
{
    // The journey is stopped before the viewpoint is reset, and the pending way in is dropped.
    // Clearing both operations keeps a held key's operation from moving the fresh view.
    take_controls(ms);
    std::free(ms.wayIn);
    ms.wayIn = nullptr;
    viewpoint_home(ms.flight.viewpoint, &ms.universe->root);
    ms.flight.navigationState = NAVIGATION_STEERING;
    flight_come_to_rest(ms.flight);
    ms.velocityOp = nullptr;
    ms.cursorOp = nullptr;
}

bool pilot_frame(MainScreenPart &ms)
{
    // Returns true for every frame a journey was active, including the frame where it arrives or
    // fails.
    const AutopilotResult r = autopilot_step(ms.journey, ms.flight, ms.view.centerX, ms.view.centerY, ms.pitchLimit);
    if (r.status == AUTOPILOT_OFF)
        return false;
    if (r.status == AUTOPILOT_FAILED)
        report_unreached(ms, r.unreached, r.unreachedLength);
    // Arrival or failure installs what a key release would: a brake of 0.1 and the cursor back to
    // the centre. For example, a FAILED status first reports the unreached part and then brakes.
    if (r.status != AUTOPILOT_FLYING) {
        ms.velocityOp = velocity_brake;
        ms.velocityOpArg = kReleaseBrake;
        ms.cursorOp = cursor_move_to;
        ms.cursorOpArgX = 0;
        ms.cursorOpArgY = 0;
    }
    return true;
}

void start_in_galaxy(MainScreenPart &ms, const char *path)
{
    std::free(ms.wayIn);
    // Resolved against the root "/", not against the current galaxy, and it replaces any request
    // made before.
    ms.wayIn = autopilot_target(path, "/");
}

Star *ask_way_scans(MainScreenPart &ms)
{
    return ms.wayIn != nullptr ? ask_way_in(&ms.universe->root, ms.wayIn) : nullptr;
}

bool enter_way_in(MainScreenPart &ms)
{
    // Returns false while there is no way in, or while ask_way_in still names a galaxy to scan.
    if (ms.wayIn == nullptr || ask_way_in(&ms.universe->root, ms.wayIn) != nullptr)
        return false;
    // The path is taken out of ms.wayIn before go_home, which frees ms.wayIn and would otherwise
    // free the path still needed here.
    char *target = ms.wayIn;
    ms.wayIn = nullptr;
    go_home(ms);
    const StartResult r = enter_path(ms.flight.viewpoint, target);
    // Prints the first unreachedLength characters of the path.
    if (r.unreachedLength > 0)
        report_unreached(ms, target, static_cast<int>(r.unreachedLength));
    if (r.tooDeep)
        report_too_deep(ms, target);
    // Freed only after both reports, which read it.
    std::free(target);
    return true;
}

void ask_home(MainScreenPart &ms)
{
    // With no start galaxy set, or an empty one, home happens at once. Otherwise the way in is
    // only queued, and enter_way_in finishes it after the scans.
    if (ms.startGalaxy == nullptr || ms.startGalaxy[0] == '\0') {
        go_home(ms);
        return;
    }
    // The way in scans the galaxies it passes: left to the request pass.
    take_controls(ms);
    start_in_galaxy(ms, ms.startGalaxy);
}
