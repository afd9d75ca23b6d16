#pragma once

#include <X11/Intrinsic.h>

#include "navigation/viewpoint.h"

struct Star;

// A frame at rest draws exactly the pixels already on the window, so it need
// send no drawing requests at all.

// Everything the drawing of a frame reads that can change while the widget
// stands: the basis and the galaxy stack, the cursor, the velocity and the
// flying mode, the switches and the two sizes read each frame, the picked
// star, the window's size, and a generation count of the surfaces (rebuilt
// after a resize) and of the universe (changed by the request pass). Built
// zero-filled and compared byte for byte.
struct FrameKey {
    Vec3 right, up, forward;
    GalaxyLevel levels[kGalaxyStackSize];  // 0..depth; the rest stay zero
    double velocity;
    const Star *pickedStar;
    const XFontStruct *infoFont;
    const XFontStruct *measureFont;
    unsigned long surfaceGeneration;
    unsigned long universeGeneration;
    int depth;
    int cursorDx, cursorDy;
    int flyingMode;
    int cursorSize;
    int currentGalaxyLineWidth;
    Dimension width, height;
    Boolean showInfo, showMeasure, showLabel;
    // False when no frame may be skipped: no stack, or a full one, where every
    // frame may refuse a push and say so.
    bool restable;
};

// The key of the frame about to be drawn.
FrameKey frame_key(Widget w);

// True when that frame would repeat the one drawn from `drawn`, and no
// message has been drawn over the window since.
bool frame_is_idle(const FrameKey &drawn, const FrameKey &now);

// Keeps the key of a frame that is being drawn.
void remember_frame(FrameKey &drawn, const FrameKey &now);
