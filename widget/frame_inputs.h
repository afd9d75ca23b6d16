#pragma once

#include "hud/draw.h"

struct MainScreenPart;
struct Star;

// Everything a frame reads that can change while the widget stands,
// gathered once per frame into one const record: the scene's render
// context, the instruments and the overlays over them, the messages laid
// over the window and the key that tells a frame at rest all come from it.
// Nothing is written through it; what the drawing finds comes back as its
// return value.
struct FrameInputs {
    // The view, the flight, the switches and sizes the instruments read, and
    // the overlays: the search line, the help panel's lines, the window
    // message. The scan notice and the alert action's text are drawn from it
    // too, on the window.
    HudFrame hud;
    const Star *pickedStar;  // found under the cursor by the last frame drawn
    bool showLabel;
    bool declutterLabels;
    int currentGalaxyLineWidth;
    unsigned long surfaceGeneration;   // the pixmap, GCs and fonts, rebuilt after a resize
    unsigned long universeGeneration;  // the star tree, changed by the request pass
    unsigned long searchGeneration;    // what the search line shows, changed by keys and the walk
    unsigned long messageSerial;       // which window message that is
    // A message lies over the window: the frame is never skipped as idle and
    // its copy goes to the window, which covers the message.
    bool messageShown;
};

// The inputs of the frame about to be drawn on the part's surfaces.
FrameInputs frame_inputs(const MainScreenPart &ms);
