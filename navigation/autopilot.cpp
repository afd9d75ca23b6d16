#include "navigation/autopilot.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/numeric.h"
#include "navigation/flight.h"
#include "navigation/route.h"
#include "navigation/steering.h"
#include "universe/star.h"

namespace {

constexpr double kTurnGain = 0.5;    // share of the remaining angle turned per frame
constexpr double kStepShare = 0.1;   // share of the remaining distance flown per frame
constexpr double kMoveAngle = 0.5;   // radians off the heading beyond which the viewer only turns
constexpr double kPitchMargin = 5;   // degrees kept inside the pitch limit
constexpr double kLeaveGoal = 1.25;  // radii from the centre flown to when leaving a galaxy
constexpr double kStopRadii = 5;     // a planet's radii from the viewer where it stops
constexpr double kAimed = 0.01;      // radians: the line of sight is on the heading

// The heading reduced to the elevation polar flight may take, less margin
// degrees; clamped tells whether it had to be.
Vec3 within_pitch(Vec3 h, int pitchLimit, bool &clamped, double margin = kPitchMargin)
{
    clamped = false;
    if (pitchLimit >= 90)
        return h;
    const double limit = std::fmax(pitchLimit - margin, 0) * kPi / 180;
    const double horizontal = std::hypot(h.x, h.z);
    const double elevation = std::atan2(h.y, horizontal);
    if (std::fabs(elevation) <= limit)
        return h;
    clamped = true;
    double hx = h.x, hz = h.z;
    if (horizontal < 1e-9) {  // straight up or down: keep the present heading's azimuth
        hx = 1;
        hz = 0;
    }
    const double k = std::hypot(hx, hz);
    const double e = std::copysign(limit, elevation);
    return Vec3{std::cos(e) * hx / k, std::sin(e), std::cos(e) * hz / k};
}

double angle_between(const Vec3 &a, const Vec3 &b)
{
    const double c = vec3_dot(a, b) / (vec3_length(a) * vec3_length(b));
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c)));
}

// What the autopilot flies with: the window's half-size, which the cursor
// offset is measured against, and the pitch limit.
struct Cockpit {
    int centerX;
    int centerY;
    int pitchLimit;
};

// Sets the cursor offset a steady hand would hold to turn the line of sight a
// share of the way to the heading h this frame: the turn rate wanted on each
// axis, turned into a cursor by the steering law's own inverse.
void aim(Flight &f, const Vec3 &h, const Cockpit &c)
{
    const Viewpoint &vp = f.viewpoint;
    const double hr = vec3_dot(h, vp.right), hu = vec3_dot(h, vp.up), hf = vec3_dot(h, vp.forward);
    const double yaw = std::atan2(hr, hf);
    const double pitch = std::atan2(hu, std::hypot(hr, hf));
    const double sx = std::tan(std::fmax(-1.2, std::fmin(1.2, kTurnGain * yaw)));
    const double sy = std::tan(std::fmax(-1.2, std::fmin(1.2, kTurnGain * pitch)));
    const CursorReach cursor = cursor_for_steering(Steering{sx, sy});
    f.cursorDx = trunc_to_int(cursor.x * c.centerX);
    f.cursorDy = trunc_to_int(cursor.y * c.centerY);
}

// Turns towards look and flies `distance` (signed: negative flies backwards)
// by a share per frame, slowing to a halt while the line of sight is far off.
// Returns the angle still to turn.
double pilot(Flight &f, const Vec3 &look, double distance, const Cockpit &c)
{
    aim(f, look, c);
    const double off = angle_between(look, f.viewpoint.forward);
    const double share = off < kMoveAngle ? 1 - off / kMoveAngle : 0;
    f.velocity = kStepShare * distance / kFrameStep * share;
    return off;
}

// What one frame of a journey comes to: flying on towards a goal, or its end.
struct Goal {
    AutopilotStatus status;  // FLYING, or ARRIVED or FAILED: the journey ends
    std::size_t reached;     // on FAILED: the target's bytes before the component that failed
    double gap;              // distance still to fly, in the current galaxy's radii
    double angle;            // angle still to turn
};

Goal heading(double gap, double angle)
{
    return Goal{AUTOPILOT_FLYING, 0, gap, angle};
}

Goal arrived()
{
    return Goal{AUTOPILOT_ARRIVED, 0, 0, 0};
}

Goal failed(std::size_t reached)
{
    return Goal{AUTOPILOT_FAILED, reached, 0, 0};
}

// How much of the target a galaxy on the route reaches: its path's length
// without the closing "/".
std::size_t path_reached(const Star &galaxy)
{
    return std::strlen(galaxy.path) - 1;
}

// Out of a galaxy that does not hold the target: facing the centre,
// backwards, past the point where the galaxy is left. p is the viewer from
// the galaxy's centre.
Goal fly_out(Flight &f, const Vec3 &p, const Cockpit &c)
{
    bool clamped = false;
    const double d = vec3_length(p);
    Vec3 look = d > 1e-9 ? Vec3{-p.x / d, -p.y / d, -p.z / d} : f.viewpoint.forward;
    look = within_pitch(look, c.pitchLimit, clamped);
    const double gap = kLeaveGoal - d;
    return heading(gap, pilot(f, look, -gap, c));
}

// In the target galaxy: turn to its centre and stop.
Goal face_centre(Flight &f, const Vec3 &p, const Cockpit &c)
{
    const double d = vec3_length(p);
    if (d < 1e-9)
        return arrived();
    bool clamped = false;
    const Vec3 look = within_pitch(Vec3{-p.x / d, -p.y / d, -p.z / d}, c.pitchLimit, clamped);
    const double angle = pilot(f, look, 0, c);
    return angle < kAimed ? arrived() : heading(0, angle);
}

// Towards next, a child of the current galaxy on the route. A galaxy is flown
// into (the flight enters it on the way to its centre); a planet or wormhole
// is stopped in front of.
Goal approach(Journey &ap, Flight &f, const Star &next, const Vec3 &p, const Cockpit &c)
{
    const Vec3 d{next.position.x - p.x, next.position.y - p.y, next.position.z - p.z};
    const double distance = vec3_length(d);
    const double stop = next.kind == STAR_GALAXY ? 0 : kStopRadii * next.size;
    const Vec3 toward = distance > 1e-12 ? Vec3{d.x / distance, d.y / distance, d.z / distance} : f.viewpoint.forward;
    // Once too steep, it stays so until well inside the limit, so that the
    // two ways of flying do not take turns.
    bool clamped = false;
    const Vec3 look = within_pitch(toward, c.pitchLimit, clamped, ap.climbing ? kPitchMargin + 10 : kPitchMargin);
    ap.climbing = clamped;
    if (clamped) {
        // Too steep to fly at: backwards, facing as near as may be, which
        // climbs (or sinks) towards it and widens the distance until its
        // elevation is within reach.
        const Vec3 down = within_pitch(Vec3{toward.x, -toward.y, toward.z}, c.pitchLimit, clamped);
        return heading(distance, pilot(f, down, -distance, c));
    }
    const double gap = std::fabs(distance - stop);
    const double angle = pilot(f, look, distance - stop, c);
    if (next.kind != STAR_GALAXY && gap < 0.05 * stop && angle < kAimed)
        return arrived();
    return heading(gap, angle);
}

// Down the route from a galaxy that holds the target: wait for its scan, then
// head for the child the target names next.
Goal fly_down(Journey &ap, Flight &f, const Star &current, std::string_view target, const Vec3 &p, const Cockpit &c)
{
    const std::size_t here = path_reached(current);
    if (!current.scanned) {
        if (!current.readable)
            return failed(here);
        flight_come_to_rest(f);  // its scan is on the way
        return heading(ap.bestGap, ap.bestAngle);
    }
    const Component part = next_component(current.path, target);
    const Star *next = child_named(current, target.substr(part.from, part.to - part.from));
    if (next == nullptr || (!part.last && next->kind != STAR_GALAXY))
        return failed(next == nullptr ? here : part.to);
    return approach(ap, f, *next, p, c);
}

// This frame's goal, from where on the route the viewer is.
Goal next_goal(Journey &ap, Flight &f, std::string_view target, const Cockpit &c)
{
    const Viewpoint &vp = f.viewpoint;
    const GalaxyLevel &level = vp.levels[vp.depth];
    if (level.galaxy == nullptr)
        return failed(0);
    const Star &current = *level.galaxy;
    const Vec3 p = level.position;  // the viewer from the current galaxy's centre
    if (!galaxy_holds(current.path, target))
        return vp.depth == 0 ? failed(target.size()) : fly_out(f, p, c);  // nothing is outside the root
    const std::size_t here = path_reached(current);
    if (target.size() == here || (here == 0 && target == "/"))
        return face_centre(f, p, c);
    return fly_down(ap, f, current, target, p, c);
}

// Progress: a better stage of the route, or at the same stage a shorter
// distance or a smaller turn still to go. A journey that makes none for too
// many frames of flight fails where it is.
Goal judge_progress(Journey &ap, const Flight &f, std::string_view target, const Goal &goal)
{
    const Viewpoint &vp = f.viewpoint;
    const int stage = route_stage(vp, target);
    if (stage > ap.stage) {
        ap.stage = stage;
        ap.climbing = false;
        ap.bestGap = goal.gap;
        ap.bestAngle = goal.angle;
        ap.idleFrames = 0;
    } else if (stage == ap.stage && (goal.gap < 0.98 * ap.bestGap || goal.angle < 0.95 * ap.bestAngle - 1e-6)) {
        ap.bestGap = std::fmin(ap.bestGap, goal.gap);
        ap.bestAngle = std::fmin(ap.bestAngle, goal.angle);
        ap.idleFrames = 0;
    } else if (!f.frozen && f.navigationState == NAVIGATION_STEERING && ++ap.idleFrames > kAutopilotPatience) {
        return failed(path_reached(*vp.levels[vp.depth].galaxy));
    }
    return goal;
}

// Ends the journey: the viewer at rest, the person's flying mode given back,
// the target kept for the report until the next step.
AutopilotResult finish(Journey &ap, Flight &f, const Goal &goal)
{
    flight_come_to_rest(f);
    AutopilotResult r{goal.status, nullptr, 0};
    if (goal.status == AUTOPILOT_FAILED) {
        // Through the first component that could not be reached.
        const std::string_view target(ap.target);
        std::size_t end = target.find('/', goal.reached + 1);
        if (end == std::string_view::npos)
            end = target.size();
        r.unreached = ap.target;
        r.unreachedLength = static_cast<int>(end);
    }
    f.flyingMode = ap.personMode;
    std::free(ap.ended);
    ap.ended = ap.target;
    ap.target = nullptr;
    return r;
}

}  // namespace

void autopilot_start(Journey &ap, Flight &f, char *target)
{
    autopilot_stop(ap, f);
    if (target == nullptr)
        return;
    ap.target = target;
    ap.personMode = f.flyingMode;
    ap.stage = INT_MIN;
    ap.climbing = false;
    ap.idleFrames = 0;
}

void autopilot_stop(Journey &ap, Flight &f)
{
    std::free(ap.ended);
    ap.ended = nullptr;
    if (ap.target == nullptr)
        return;
    std::free(ap.target);
    ap.target = nullptr;
    f.flyingMode = ap.personMode;
}

AutopilotResult autopilot_step(Journey &ap, Flight &f, int centerX, int centerY, int pitchLimit)
{
    std::free(ap.ended);
    ap.ended = nullptr;
    if (ap.target == nullptr)
        return {AUTOPILOT_OFF, nullptr, 0};
    f.flyingMode = FLYING_POLAR;
    const std::string_view target(ap.target);
    Goal goal = next_goal(ap, f, target, Cockpit{centerX, centerY, pitchLimit});
    if (goal.status == AUTOPILOT_FLYING)
        goal = judge_progress(ap, f, target, goal);
    if (goal.status != AUTOPILOT_FLYING)
        return finish(ap, f, goal);
    return {AUTOPILOT_FLYING, nullptr, 0};
}
