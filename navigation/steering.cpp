/*
 * Turns a cursor offset into steering by a cube law in fractions of the window's half-size, and
 * works a steering back into the cursor that gives it.
 */
#include "navigation/steering.h"

#include <cmath>

namespace {

double fraction_of(int offset, int center)
{
    return center == 0 ? 0.0 : static_cast<double>(offset) / center;
}

}  // namespace

Steering steering_amounts(int cursorDx, int cursorDy, int centerX, int centerY)
{
    const double a = fraction_of(cursorDx, centerX);
    const double b = fraction_of(cursorDy, centerY);
    const double k = kSteeringGain * std::sqrt(a * a + b * b);
    // a times (gain times distance) squared: a cursor at half the half-size on x gives a = 0.5, k
    // = 0.15, sx = 0.5 × 0.0225 = 0.01125.
    return Steering{a * k * k, -b * k * k};
}

CursorReach cursor_for_steering(Steering s)
{
    const double m = std::hypot(s.sx, s.sy);
    if (!(m > 1e-12))
        return CursorReach{0, 0};
    // Undoes m = gain² × r³: 0.01125 / 0.09 = 0.125, whose cube root gives back 0.5.
    const double r = std::cbrt(m / (kSteeringGain * kSteeringGain));
    double a = r * s.sx / m, b = -r * s.sy / m;
    const double big = std::fmax(std::fabs(a), std::fabs(b));
    if (big > kCursorLimit) {
        a *= kCursorLimit / big;
        b *= kCursorLimit / big;
    }
    return CursorReach{a, b};
}
