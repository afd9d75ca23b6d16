#pragma once

#include <climits>
#include <cmath>

inline constexpr double kPi = 3.141592653589793;

// Truncates towards zero like a plain cast, but a value beyond the int range
// saturates and NaN gives 0, where the plain cast would be undefined.
inline int trunc_to_int(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

// X takes coordinates as 16-bit integers; a value beyond them saturates
// instead of wrapping round to the far side of the window.
inline short clamp_to_short(long long v)
{
    if (v < SHRT_MIN)
        return SHRT_MIN;
    if (v > SHRT_MAX)
        return SHRT_MAX;
    return static_cast<short>(v);
}

inline bool fits_short(long long v)
{
    return v >= SHRT_MIN && v <= SHRT_MAX;
}
