// The few X calls the scene's drawing (and its planet batch) makes, as no-ops, so that the real
// drawing code (which also marks galaxies for entry, posts scans and picks)
// runs frame by frame without a display. Zero-filled pens draw nothing else.

#include <X11/Xlib.h>

#include "render/font_text.h"

extern "C" {

int XFillArc(Display *, Drawable, GC, int, int, unsigned int, unsigned int, int, int)
{
    return 0;
}

int XDrawArc(Display *, Drawable, GC, int, int, unsigned int, unsigned int, int, int)
{
    return 0;
}

int XFillArcs(Display *, Drawable, GC, XArc *, int)
{
    return 0;
}

int XDrawArcs(Display *, Drawable, GC, XArc *, int)
{
    return 0;
}

int XDrawSegments(Display *, Drawable, GC, XSegment *, int)
{
    return 0;
}

int XSetLineAttributes(Display *, GC, unsigned int, int, int, int)
{
    return 0;
}

}  // extern "C"

FontText font_text(Display *, XFontStruct *, const char *text, int length)
{
    return {text, nullptr, length};
}

int font_text_width(const XFontStruct *, const FontText &)
{
    return 0;
}

void draw_font_text(Display *, Drawable, GC, int, int, const FontText &) {}
