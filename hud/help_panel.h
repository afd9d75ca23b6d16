#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "base/viewport.h"
#include "hud/help_words.h"

class Canvas;

// The panel's place on the screen: the view less a sixteenth on every side,
// whatever it lists, so that whatever keeps clear of it needs only the view.
XRectangle help_panel_box(const Viewport &view);

struct HelpPanelPens {
    GC background;      // fills the panel
    GC text;            // its frame and its lines, in font; left clipped to the box
    XFontStruct *font;  // null: nothing is measured, the lines still go out
};

// The panel over the frame: a title, then one line per binding, the event
// and what it does, in as many columns as the box needs; a text too wide for
// its column is cut.
void draw_help_panel(Canvas &canvas, const HelpPanelPens &pens, const Viewport &view,
                     const std::vector<HelpLine> &lines);

// The longest prefix of text (cut at a character boundary) that is at most
// width wide as canvas measures it in font.
int fitting_length(Canvas &canvas, XFontStruct *font, const char *text, int length, int width);
