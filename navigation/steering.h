#pragma once

// How strongly the cursor offset steers this frame: sx positive to the right,
// sy positive upwards (screen y grows downwards).
struct Steering {
    double sx;
    double sy;
};

// The response is the cube of the cursor's distance from the centre, in
// half-sizes of the window, times the gain squared.
constexpr double kSteeringGain = 0.3;
// The frame keeps the cursor within this share of the half-size on each axis.
constexpr double kCursorLimit = 0.8;

// The response grows with the cube of the cursor's distance from the centre.
// An axis whose centre is 0 (a window narrower or lower than 2 pixels) does
// not steer, rather than dividing by zero.
Steering steering_amounts(int cursorDx, int cursorDy, int centerX, int centerY);

// Where the cursor stands in half-sizes of the window: x to the right, y
// downwards.
struct CursorReach {
    double x;
    double y;
};

// The inverse of steering_amounts: the cursor that steers by s, its distance
// the cube root of the response over the gain squared. A cursor beyond the
// frame's limit on either axis is pulled in along its own line until it is
// within; no steering (or next to none) is the centre.
CursorReach cursor_for_steering(Steering s);
