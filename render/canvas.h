#pragma once

#include <X11/Xlib.h>

#include <algorithm>

inline constexpr int kFullCircle = 360 * 64;  // X arc angles are in 1/64 degree

// A text as one core font draws it: its own bytes, or, for a UTF-8 name in a
// UTF-8 locale, its characters in the font's encoding. Labels, the info panel
// and messages measure and draw this form, so that a centred text is centred
// on what is actually drawn.
// An inclusive box of pixels.
struct PixelBox {
    int x0, y0, x1, y1;
};

// A glyph of an anti-aliased face (the X canvas's own fonts, opaque here),
// placed from the text's origin.
struct FaceGlyph {
    const void *face;
    unsigned glyph;
    short x, y;
};

struct FontText {
    const char *bytes;    // one glyph per byte, when wide and glyphs are null
    const XChar2b *wide;  // two-byte glyph indices
    int count;
    // A text drawn in faces instead: its glyphs, their advance, and the box
    // their ink lies in from the origin (which may reach past the core font's).
    const FaceGlyph *glyphs = nullptr;
    int width = 0;
    PixelBox ink{0, 0, -1, -1};
};

// The box where a text drawn at (x, y) may leave ink: the given one (from the
// core font's metrics), widened by the ink of face glyphs.
inline PixelBox text_ink(PixelBox box, const FontText &text, int x, int y)
{
    if (text.glyphs == nullptr || text.ink.x1 < text.ink.x0)
        return box;
    return {std::min(box.x0, x + text.ink.x0), std::min(box.y0, y + text.ink.y0), std::max(box.x1, x + text.ink.x1),
            std::max(box.y1, y + text.ink.y1)};
}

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
