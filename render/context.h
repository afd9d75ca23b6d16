#pragma once

#include "base/vec3.h"
#include "base/viewport.h"
#include "navigation/viewpoint.h"
#include "render/declutter.h"

struct LabelQueue;
struct ScenePens;
struct Star;

// The per-frame record through which the widget's frame, placement and the
// drawing work together. Filled at the start of every frame's scene; the
// drawing writes back the galaxy to enter and the star under the cursor.
struct RenderContext {
    Canvas *canvas;         // what the scene is drawn on
    const ScenePens *pens;  // GC sets and label fonts
    Viewport view;
    const Star *root;   // the universe's root: its own pen, never released
    Star *enterGalaxy;  // galaxy to enter after drawing, or null
    const Viewpoint *viewpoint;
    const GalaxyLevel *topLevel;  // levels[depth]
    Star *skipGalaxy;             // the next deeper level's galaxy, drawn by its own level
    double enterScale;
    Vec3 enterPosition;
    // Read by the drawing besides the pens: the cursor for the pick test and
    // two switches.
    int cursorDx;
    int cursorDy;
    bool showLabel;
    int currentGalaxyLineWidth;
    Star *pickedStar;  // the last star drawn under the cursor, or null
    // Set only by the benchmarks' baseline: every request is sent, also those
    // that change no pixel, as the scene once did.
    bool sendEveryRequest;
    // With declutterLabels: the labels are held here and placed after the
    // tree, clear of each other and of the reserved boxes. Null: each label
    // is drawn in its turn.
    LabelQueue *heldLabels;
    ReservedBoxes reserved;
};
