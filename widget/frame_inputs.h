#pragma once

#include "base/viewport.h"

struct FindLine;
struct Flight;
struct MainScreenPart;
struct Star;

// Everything a frame's drawing reads that can change while the widget
// stands, gathered once per frame: the scene's render context, the
// instruments' frame and the key that tells a frame at rest all come from
// this one record.
struct FrameInputs {
    Viewport view;
    Flight *flight;          // basis, galaxy stack, cursor, velocity, flying mode
    const Star *pickedStar;  // found under the cursor by the last frame drawn
    bool showInfo;
    bool showMeasure;
    bool showLabel;
    bool declutterLabels;
    int cursorSize;
    int currentGalaxyLineWidth;
    unsigned long surfaceGeneration;   // the pixmap, GCs and fonts, rebuilt after a resize
    unsigned long universeGeneration;  // the star tree, changed by the request pass
    const FindLine *search;            // the search line while it is open, else null
    unsigned long searchGeneration;    // what the search line shows, changed by keys and the walk
    bool helpShown;                    // the help panel lies over the frame
    bool messageVisible;               // the window message is still young enough to draw
    unsigned long messageSerial;       // which message that is
};

// The inputs of the frame about to be drawn on the part's surfaces.
FrameInputs frame_inputs(MainScreenPart &ms);
