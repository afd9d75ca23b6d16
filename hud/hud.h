#pragma once

#include <X11/Xlib.h>

#include "navigation/flight_state.h"

struct Star;

// The instruments' GCs and tape areas, built with the widget's surfaces and
// held by value in its record.
struct HudPens {
    GC infoGC;
    GC alertGC;  // the message overlay's
    GC measureGC;
    GC cursorGC;
    XRectangle headingTapeArea;
    XRectangle pitchTapeArea;
};

// One frame's instruments: where they are drawn and what they show.
struct HudFrame {
    Display *display;
    Drawable pixmap;  // None: there is nothing to draw on
    const HudPens *pens;
    XFontStruct *infoFont;     // null: the server's default font
    XFontStruct *measureFont;  // null: the server's default font
    int width;
    int height;
    int centerX;
    int centerY;
    int cursorSize;
    bool showInfo;
    bool showMeasure;
    const Flight *flight;  // velocity, cursor offset, flying mode and viewpoint
    const Star *pickedStar;
};

// Lays out the two tape areas from the window's width and centre.
void hud_layout(HudPens &pens, int width, int centerX, int centerY);
// Crosshair, tapes and info panel over the scene; clears messageShown last.
void hud_draw(const HudFrame &f);
