/*
 * Makes one frame's move of the viewer from the flight state: while steering the cursor offset
 * becomes steering amounts for polar or cartesian flight, and while re-levelling the basis eases
 * upright until it hands back to steering.
 */
#include "navigation/step.h"

#include "navigation/flight.h"
#include "navigation/steering.h"

namespace {

constexpr double kLevelEnough = 0.99;

}  // namespace

void navigation_step(Flight &f, int centerX, int centerY, int pitchLimit)
{
    // A frozen frame changes nothing: the state, the velocity and the cursor all stay for the next
    // frame.
    if (f.frozen)
        return;
    if (f.navigationState == NAVIGATION_STEERING) {
        const Steering s = steering_amounts(f.cursorDx, f.cursorDy, centerX, centerY);
        if (f.flyingMode == FLYING_POLAR)
            fly_polar(f.viewpoint, pitchLimit, f.velocity, s.sx, s.sy);
        else
            fly_cartesian(f.viewpoint, f.velocity, s.sx, s.sy);
    } else if (f.navigationState == NAVIGATION_RELEVELLING) {
        // The frame that ends re-levelling makes no flight step.
        if (relevel_step(f.viewpoint) > kLevelEnough)
            f.navigationState = NAVIGATION_STEERING;
    }
}
