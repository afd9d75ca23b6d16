#pragma once

#include "navigation/flight_state.h"

// The frame's move of the viewer: one flight step (polar or cartesian) while
// steering, one re-levelling step while re-levelling, nothing while frozen.
// Re-levelling ends, back to steering, once the basis agrees above 0.99.
// The centre is the window's half-size, which the cursor offset is measured
// against; pitchLimit bounds polar flight.
void navigation_step(Flight &f, int centerX, int centerY, int pitchLimit);
