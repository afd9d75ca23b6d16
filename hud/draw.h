#pragma once

#include <X11/Intrinsic.h>

#include "base/viewport.h"
#include "navigation/flight_state.h"
#include "render/declutter.h"

class Canvas;
struct Star;

// The instruments' GCs, fonts and tape areas, built with the widget's
// surfaces and held by value in its record.
struct HudPens {
    GC infoGC;
    GC alertGC;  // the message overlay's
    GC measureGC;
    GC cursorGC;
    XFontStruct *infoFont;     // the font or the server's default; null only without a description
    XFontStruct *measureFont;  // the same
    XRectangle headingTapeArea;
    XRectangle pitchTapeArea;
};

// One frame's instruments: where they are drawn and what they show.
struct HudFrame {
    Canvas *canvas;  // null: there is nothing to draw on
    const HudPens *pens;
    Viewport view;
    int cursorSize;
    bool showInfo;
    bool showMeasure;
    const Flight *flight;  // velocity, cursor offset, flying mode and viewpoint
    const Star *pickedStar;
    const Star *root;       // the universe's root, never named as picked
    Boolean *messageShown;  // cleared once the instruments are drawn
};

// Lays out the two tape areas from the view's width and centre.
void hud_layout(HudPens &pens, const Viewport &view);
// Crosshair, tapes and info panel over the scene; clears the message flag
// last, so that the next message may be drawn over this frame.
void hud_draw(const HudFrame &f);

// The boxes of the window the frame's instruments draw in, which labels keep
// clear of when they are decluttered.
ReservedBoxes hud_reserved_boxes(const HudFrame &f);

// The three elements of the display, each drawn on the canvas.
void hud_draw_crosshair(const HudFrame &f);
void hud_draw_tapes(const HudFrame &f);
void hud_draw_info(const HudFrame &f);
