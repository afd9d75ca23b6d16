#pragma once

#include <X11/Xlib.h>

// A text as one font draws it: its own bytes, or, for a UTF-8 name in a
// UTF-8 locale, its characters in the font's encoding. Labels, the info panel
// and messages measure and draw through this, so that a centred text is
// centred on what is actually drawn.
struct FontText {
    const char *bytes;     // one glyph per byte, when wide is null
    const XChar2b *wide;   // two-byte glyph indices
    int count;
};

// The text's drawn form in this font (null: the server's description is
// missing, the bytes are drawn). A converted form lives in a buffer that the
// next call reuses.
FontText font_text(Display *dpy, XFontStruct *font, const char *text, int length);
// XTextWidth or XTextWidth16 of the drawn form; 0 without a font.
int font_text_width(const XFontStruct *font, const FontText &text);
// XDrawString or XDrawString16 with the baseline's left end at (x, y).
void draw_font_text(Display *dpy, Drawable d, GC gc, int x, int y, const FontText &text);
