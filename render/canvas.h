#pragma once

#include <X11/Xlib.h>

inline constexpr int kFullCircle = 360 * 64;  // X arc angles are in 1/64 degree

// A text as one core font draws it: its own bytes, or, for a UTF-8 name in a
// UTF-8 locale, its characters in the font's encoding. Labels, the info panel
// and messages measure and draw this form, so that a centred text is centred
// on what is actually drawn.
struct FontText {
    const char *bytes;    // one glyph per byte, when wide is null
    const XChar2b *wide;  // two-byte glyph indices
    int count;
};

// An inclusive box of pixels.
struct PixelBox {
    int x0, y0, x1, y1;
};

// The few drawing calls that the scene, the instruments and the messages
// make, on one drawable. The program draws through an XCanvas; tests and
// benchmarks record the calls or drop them, and need no display for it.
// GCs carry colours, line widths and core fonts, as the X server keeps them.
class Canvas {
public:
    virtual void fill_rectangle(GC gc, int x, int y, unsigned width, unsigned height) = 0;
    // A whole ellipse in the box x, y, width x height: filled, or its outline.
    virtual void fill_arc(GC gc, int x, int y, unsigned width, unsigned height) = 0;
    virtual void draw_arc(GC gc, int x, int y, unsigned width, unsigned height) = 0;
    virtual void fill_arcs(GC gc, XArc *arcs, int count) = 0;
    virtual void draw_arcs(GC gc, XArc *arcs, int count) = 0;
    virtual void draw_segments(GC gc, XSegment *segments, int count) = 0;
    virtual void fill_rectangles(GC gc, XRectangle *rectangles, int count) = 0;
    virtual void draw_points(GC gc, XPoint *points, int count) = 0;
    virtual void draw_line(GC gc, int x1, int y1, int x2, int y2) = 0;
    virtual void set_line_attributes(GC gc, unsigned width, int style, int cap, int join) = 0;
    // Later drawing with gc reaches only the area.
    virtual void set_clip(GC gc, const XRectangle &area) = 0;

    // The text's drawn form in the font (null: the bytes as they are); it
    // stays valid until the next call.
    virtual FontText text_form(XFontStruct *font, const char *text, int length) = 0;
    // Its width in the font; 0 without a font.
    virtual int text_width(const XFontStruct *font, const FontText &text) = 0;
    // With the baseline's left end at (x, y), in the GC's font.
    virtual void draw_text(GC gc, int x, int y, const FontText &text) = 0;
    // The same, for a text whose ink lies wholly inside the box: a canvas
    // that keeps a frame before sending it may leave the text out when later
    // drawing of the frame paints over all of that box.
    // A canvas that sends at once draws it as any text.
    virtual void draw_text_within(GC gc, int x, int y, const FontText &text, const PixelBox &)
    {
        draw_text(gc, x, y, text);
    }

protected:
    ~Canvas() = default;
};
