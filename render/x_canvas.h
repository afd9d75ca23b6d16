#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "render/canvas.h"

// The canvas that draws on the X server: each call is the Xlib request of
// the same name on the display and drawable given.
class XCanvas final : public Canvas {
public:
    XCanvas(Display *display, Drawable drawable) : display(display), drawable(drawable) {}

    Display *display;
    Drawable drawable;  // may change between frames (a new pixmap after a resize)

    void fill_rectangle(GC gc, int x, int y, unsigned width, unsigned height) override;
    void fill_arc(GC gc, int x, int y, unsigned width, unsigned height) override;
    void draw_arc(GC gc, int x, int y, unsigned width, unsigned height) override;
    void fill_arcs(GC gc, XArc *arcs, int count) override;
    void draw_arcs(GC gc, XArc *arcs, int count) override;
    void draw_segments(GC gc, XSegment *segments, int count) override;
    void fill_rectangles(GC gc, XRectangle *rectangles, int count) override;
    void draw_points(GC gc, XPoint *points, int count) override;
    void draw_line(GC gc, int x1, int y1, int x2, int y2) override;
    void set_line_attributes(GC gc, unsigned width, int style, int cap, int join) override;
    void set_clip(GC gc, const XRectangle &area) override;
    FontText text_form(XFontStruct *font, const char *text, int length) override;
    int text_width(const XFontStruct *font, const FontText &text) override;
    void draw_text(GC gc, int x, int y, const FontText &text) override;
    void draw_text_within(GC gc, int x, int y, const FontText &text, const PixelBox &) override
    {
        draw_text(gc, x, y, text);
    }

private:
    // A converted text lives here until the next conversion.
    std::vector<char> narrow_;
    std::vector<XChar2b> wide_;
};
