#include "navigation/autopilot.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "base/numeric.h"
#include "navigation/route.h"
#include "universe/star.h"

namespace {

constexpr double kTurnGain = 0.5;       // share of the remaining angle turned per frame
constexpr double kStepShare = 0.1;      // share of the remaining distance flown per frame
constexpr double kFrameStep = 0.02;     // the flight step per unit of velocity
constexpr double kMoveAngle = 0.5;      // radians off the heading beyond which the viewer only turns
constexpr double kPitchMargin = 5;      // degrees kept inside the pitch limit
constexpr double kLeaveGoal = 1.25;     // radii from the centre flown to when leaving a galaxy
constexpr double kStopRadii = 5;        // a planet's radii from the viewer where it stops
constexpr double kAimed = 0.01;         // radians: the line of sight is on the heading
constexpr double kCursorLimit = 0.8;    // of the half-size, as the frame clamps the cursor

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

// Sets the cursor offset a steady hand would hold to turn the line of sight a
// share of the way to the heading h this frame. The turn rate grows with the
// cube of the cursor's distance, so the distance is the cube root of the rate
// wanted; the offset is kept inside the frame's clamp along its own line.
void aim(Flight &f, const Vec3 &h, int centerX, int centerY)
{
    const Viewpoint &vp = f.viewpoint;
    const double hr = vec3_dot(h, vp.right), hu = vec3_dot(h, vp.up), hf = vec3_dot(h, vp.forward);
    const double yaw = std::atan2(hr, hf);
    const double pitch = std::atan2(hu, std::hypot(hr, hf));
    const double sx = std::tan(std::fmax(-1.2, std::fmin(1.2, kTurnGain * yaw)));
    const double sy = std::tan(std::fmax(-1.2, std::fmin(1.2, kTurnGain * pitch)));
    const double m = std::hypot(sx, sy);
    if (!(m > 1e-12)) {
        f.cursorDx = 0;
        f.cursorDy = 0;
        return;
    }
    const double r = std::cbrt(m / 0.09);
    double a = r * sx / m, b = -r * sy / m;
    const double big = std::fmax(std::fabs(a), std::fabs(b));
    if (big > kCursorLimit) {
        a *= kCursorLimit / big;
        b *= kCursorLimit / big;
    }
    f.cursorDx = trunc_to_int(a * centerX);
    f.cursorDy = trunc_to_int(b * centerY);
}

// Turns towards look and flies `distance` (signed: negative flies backwards)
// by a share per frame, slowing to a halt while the line of sight is far off.
// Returns the angle still to turn.
double pilot(Flight &f, const Vec3 &look, double distance, int centerX, int centerY)
{
    aim(f, look, centerX, centerY);
    const double off = angle_between(look, f.viewpoint.forward);
    const double share = off < kMoveAngle ? 1 - off / kMoveAngle : 0;
    f.velocity = kStepShare * distance / kFrameStep * share;
    return off;
}

void come_to_rest(Flight &f)
{
    f.velocity = 0;
    f.cursorDx = 0;
    f.cursorDy = 0;
}

struct Goal {
    double gap;    // distance still to fly, in the current galaxy's radii
    double angle;  // angle still to turn
};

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
    Viewpoint &vp = f.viewpoint;
    const std::string_view target(ap.target);
    const GalaxyLevel &level = vp.levels[vp.depth];
    const Star *current = level.galaxy;
    const Vec3 p = level.position;  // the viewer from the current galaxy's centre
    f.flyingMode = FLYING_POLAR;

    const auto finish = [&](AutopilotStatus status, std::size_t reached) {
        come_to_rest(f);
        AutopilotResult r{status, nullptr, 0};
        if (status == AUTOPILOT_FAILED) {
            // Through the first component that could not be reached.
            std::size_t end = target.find('/', reached + 1);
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
    };

    if (current == nullptr)
        return finish(AUTOPILOT_FAILED, 0);
    const std::size_t here = std::strlen(current->path) - 1;  // the current path without its "/"
    bool clamped = false;
    Goal goal{0, 0};
    if (!galaxy_holds(current->path, target)) {
        if (vp.depth == 0)
            return finish(AUTOPILOT_FAILED, target.size());  // outside the universe's root
        // Out: facing the centre, backwards, past the point where the galaxy is left.
        const double d = vec3_length(p);
        Vec3 look = d > 1e-9 ? Vec3{-p.x / d, -p.y / d, -p.z / d} : vp.forward;
        look = within_pitch(look, pitchLimit, clamped);
        goal.gap = kLeaveGoal - d;
        goal.angle = pilot(f, look, -goal.gap, centerX, centerY);
    } else if (target.size() == here || (here == 0 && target == "/")) {
        // Arrived in the galaxy: turn to its centre and stop.
        const double d = vec3_length(p);
        if (d < 1e-9)
            return finish(AUTOPILOT_ARRIVED, 0);
        const Vec3 look = within_pitch(Vec3{-p.x / d, -p.y / d, -p.z / d}, pitchLimit, clamped);
        goal.angle = pilot(f, look, 0, centerX, centerY);
        if (goal.angle < kAimed)
            return finish(AUTOPILOT_ARRIVED, 0);
    } else {
        if (!current->scanned) {
            if (!current->readable)
                return finish(AUTOPILOT_FAILED, here);
            come_to_rest(f);  // its scan is on the way
            goal = Goal{ap.bestGap, ap.bestAngle};
        } else {
            const Component c = next_component(current->path, target);
            const Star *next = child_named(*current, target.substr(c.from, c.to - c.from));
            if (next == nullptr || (!c.last && next->kind != STAR_GALAXY))
                return finish(AUTOPILOT_FAILED, next == nullptr ? here : c.to);
            const Vec3 d{next->position.x - p.x, next->position.y - p.y, next->position.z - p.z};
            const double distance = vec3_length(d);
            // A galaxy is flown into (the flight enters it on the way to its
            // centre); a planet or wormhole is stopped in front of.
            const double stop = next->kind == STAR_GALAXY ? 0 : kStopRadii * next->size;
            Vec3 toward = distance > 1e-12 ? Vec3{d.x / distance, d.y / distance, d.z / distance} : vp.forward;
            // Once too steep, it stays so until well inside the limit, so
            // that the two ways of flying do not take turns.
            Vec3 look = within_pitch(toward, pitchLimit, clamped, ap.climbing ? kPitchMargin + 10 : kPitchMargin);
            ap.climbing = clamped;
            if (clamped) {
                // Too steep to fly at: backwards, facing as near as may be, which
                // climbs (or sinks) towards it and widens the distance until
                // its elevation is within reach.
                const Vec3 down = within_pitch(Vec3{toward.x, -toward.y, toward.z}, pitchLimit, clamped);
                goal.gap = distance;
                goal.angle = pilot(f, down, -distance, centerX, centerY);
            } else {
                goal.gap = std::fabs(distance - stop);
                goal.angle = pilot(f, look, distance - stop, centerX, centerY);
                if (next->kind != STAR_GALAXY && goal.gap < 0.05 * stop && goal.angle < kAimed)
                    return finish(AUTOPILOT_ARRIVED, 0);
            }
        }
    }

    // Progress: a better stage of the route, or at the same stage a shorter
    // distance or a smaller turn still to go.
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
        return finish(AUTOPILOT_FAILED, here);
    }
    return {AUTOPILOT_FLYING, nullptr, 0};
}
