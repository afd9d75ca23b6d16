#pragma once

// Core fonts: which one a label is drawn in, the font a GC without one of its
// own draws with, and a text's drawn form in a font.

#include <X11/Xlib.h>

#include <vector>

#include "render/canvas.h"

// Index of the label font for a wanted height in pixels: the first of the
// first count - 1 fonts that is at least that high, else the last one. The
// fonts stand in resource order, expected small to large but not sorted.
// count below 1 gives 0 as well; callers draw no label from an empty set.
inline int choose_label_font(const int *heights, int count, int wanted)
{
    if (count < 2)
        return 0;
    for (int i = 0; i < count - 1; ++i)
        if (heights[i] >= wanted)
            return i;
    return count - 1;
}

// The locale the toolkit's language procedure chose is UTF-8; asked only
// for texts with a byte above 127, so plain names cost nothing.
bool utf8_locale();

// Metrics of the font a GC without a font of its own draws with: the
// server's default font. Used wherever a font resource failed to load.
// Asked once per display and kept on it until the connection closes.
XFontStruct *server_default_font(Display *dpy);

// The font itself, or the server's default font when it is missing.
inline XFontStruct *font_or_default(Display *dpy, XFontStruct *font)
{
    return font != nullptr ? font : server_default_font(dpy);
}

// The text's drawn form in this font (null: the server's description is
// missing, the bytes are drawn). A converted form is written into narrow or
// wide, which the caller keeps until it has drawn it.
FontText font_text(Display *dpy, XFontStruct *font, const char *text, int length, std::vector<char> &narrow,
                   std::vector<XChar2b> &wide);
// XTextWidth or XTextWidth16 of the drawn form; 0 without a font.
int font_text_width(const XFontStruct *font, const FontText &text);
