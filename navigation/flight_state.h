#pragma once

#include "navigation/viewpoint.h"

enum NavigationState : int {
    NAVIGATION_STEERING = 0,     // the cursor steers, the viewer flies
    NAVIGATION_RELEVELLING = 2,  // the basis eases back to upright, no flight
};

enum FlyingMode : int {
    FLYING_POLAR = 0,      // the cursor turns the line of sight
    FLYING_CARTESIAN = 1,  // the cursor moves the viewer sideways
};

// Where the steering cursor stands on one axis of the window: the centre
// plus the offset, in wide arithmetic so that no offset overflows.
inline long long cursor_at(int center, int offset)
{
    return static_cast<long long>(center) + offset;
}

// How the viewer flies. Held by value in the widget record, which the toolkit
// zero-fills and moves with memmove: plain fields only.
struct Flight {
    NavigationState navigationState;
    FlyingMode flyingMode;
    bool frozen;      // no flight or re-levelling step while set
    double velocity;  // radii of the current galaxy per 50 frames
    int cursorDx;     // the steering cursor's offset from the window's centre,
    int cursorDy;     // x to the right, y downwards
    Viewpoint viewpoint;
};
