#pragma once

#include <X11/Xlib.h>

#include "base/numeric.h"
#include "navigation/flight_state.h"

struct TapeAreas {
    XRectangle heading;
    XRectangle pitch;
};

// Both tapes are sized by the width alone; the height enters through centerY.
TapeAreas hud_tape_areas(int width, int centerX, int centerY);

// The crosshair around the steering cursor: four arms from `size` to
// 2 x `size` pixels away from (centerX + dx, centerY + dy), the middle open.
// Order: left, right, up, down.
void crosshair_segments(XSegment (&arms)[4], int centerX, int centerY, int dx, int dy, int size);
