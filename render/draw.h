#pragma once

#include "navigation/transition.h"

struct Star;
struct Viewpoint;

// What a frame's drawing found.
struct SceneFound {
    Star *pickedStar;   // the last star drawn under the cursor, or null
    GalaxyEntry entry;  // the galaxy the viewer came close enough to enter, if any
};

// Draws the placed stack levels onto the render context's pixmap, outermost
// first, so the current galaxy comes last and on top. The render context
// holds the target, pens, switches and cursor; the drawing also posts the
// galaxies' scan and release requests.
SceneFound draw_levels(Viewpoint &vp);
