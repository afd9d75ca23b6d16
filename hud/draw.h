#pragma once

#include <X11/Intrinsic.h>

#include <vector>

#include "base/viewport.h"
#include "hud/help_words.h"
#include "hud/search_line.h"
#include "navigation/flight_state.h"
#include "render/declutter.h"

class Canvas;
struct Star;

// The instruments' GCs, fonts and tape areas, built with the widget's
// surfaces and held by value in its record.
struct HudPens {
    GC infoGC;
    GC alertGC;  // the messages'
    GC measureGC;
    GC cursorGC;
    XFontStruct *infoFont;     // the font or the server's default; null only without a description
    XFontStruct *measureFont;  // the same
    XFontStruct *alertFont;    // the resource's font, null when it failed (the window message)
    XFontStruct *messageFont;  // that font or the server's default (the messages laid over the window)
    XRectangle headingTapeArea;
    XRectangle pitchTapeArea;
};

// One frame's instruments and the overlays over them: what they show and
// what they are drawn with. The widget builds it once per frame, as part of
// the frame's inputs; nothing in it is written by the drawing.
struct HudFrame {
    const HudPens *pens;
    GC background;  // the scene's background: the overlays' boxes
    Viewport view;
    int cursorSize;
    bool showInfo;
    bool showMeasure;
    // Velocity, cursor offset, flying mode and viewpoint; read when drawn, so
    // the instruments show the flight as the frame's scene left it.
    const Flight *flight;
    const Star *root;  // the universe's root, never named as picked
    // The overlays, drawn after the instruments in this order.
    SearchLineView search;              // query null: the search line is closed
    const std::vector<HelpLine> *help;  // the help panel's lines while it is open, else null
    const char *windowMessage;          // the window message while it is young enough, else null
};

// Lays out the two tape areas from the view's width and centre.
void hud_layout(HudPens &pens, const Viewport &view);
// The frame's instruments and overlays on the canvas, over the scene:
// crosshair, tapes and info panel (naming the star the frame's scene found
// under the cursor), then the search line, the help panel and the window
// message.
void hud_draw(Canvas &canvas, const HudFrame &f, const Star *pickedStar);

// The boxes of the window the frame's instruments and overlays draw in,
// which labels keep clear of when they are decluttered.
ReservedBoxes hud_reserved_boxes(const HudFrame &f);

// The three elements of the display, each drawn on the canvas.
void hud_draw_crosshair(Canvas &canvas, const HudFrame &f);
void hud_draw_tapes(Canvas &canvas, const HudFrame &f);
void hud_draw_info(Canvas &canvas, const HudFrame &f, const Star *pickedStar);
