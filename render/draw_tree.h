#pragma once

#include "navigation/transition.h"

struct Scene;
struct Star;
struct Viewpoint;

// What a frame's drawing found.
struct SceneFound {
    Star *pickedStar;   // the last star drawn under the cursor, or null
    GalaxyEntry entry;  // the galaxy the viewer came close enough to enter, if any
};

// Draws the placed stack levels on the scene's canvas, outermost first, so
// the current galaxy comes last and on top. The scene's render context holds
// the canvas, pens, switches and cursor; the drawing also posts the
// galaxies' scan and release requests. Labels held back for decluttering
// are drawn last, over the tree.
SceneFound draw_levels(Scene &scene, const Viewpoint &vp);
