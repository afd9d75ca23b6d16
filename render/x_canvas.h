#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "render/canvas.h"

class Faces;

// The canvas that draws on the X server: each call is the Xlib request of
// the same name on the display and drawable given. Inline, as thin as the
// requests themselves; only text needs more.
class XCanvas final : public Canvas {
public:
    XCanvas(Display *dpy, Drawable target) : display(dpy), drawable(target) {}

    Display *display;
    Drawable drawable;       // may change between frames (a new pixmap after a resize)
    Faces *faces = nullptr;  // not null: texts are drawn in these faces (owned by whoever set it)

    void fill_rectangle(GC gc, int x, int y, unsigned width, unsigned height) override
    {
        XFillRectangle(display, drawable, gc, x, y, width, height);
    }
    void fill_arc(GC gc, int x, int y, unsigned width, unsigned height) override
    {
        XFillArc(display, drawable, gc, x, y, width, height, 0, kFullCircle);
    }
    void draw_arc(GC gc, int x, int y, unsigned width, unsigned height) override
    {
        XDrawArc(display, drawable, gc, x, y, width, height, 0, kFullCircle);
    }
    void fill_arcs(GC gc, XArc *arcs, int count) override { XFillArcs(display, drawable, gc, arcs, count); }
    void draw_arcs(GC gc, XArc *arcs, int count) override { XDrawArcs(display, drawable, gc, arcs, count); }
    void draw_segments(GC gc, XSegment *segments, int count) override
    {
        XDrawSegments(display, drawable, gc, segments, count);
    }
    void fill_rectangles(GC gc, XRectangle *rectangles, int count) override
    {
        XFillRectangles(display, drawable, gc, rectangles, count);
    }
    void draw_points(GC gc, XPoint *points, int count) override
    {
        XDrawPoints(display, drawable, gc, points, count, CoordModeOrigin);
    }
    void draw_line(GC gc, int x1, int y1, int x2, int y2) override { XDrawLine(display, drawable, gc, x1, y1, x2, y2); }
    void set_line_attributes(GC gc, unsigned width, int style, int cap, int join) override
    {
        XSetLineAttributes(display, gc, width, style, cap, join);
    }
    void set_clip(GC gc, const XRectangle &area) override
    {
        XRectangle clip = area;
        XSetClipRectangles(display, gc, 0, 0, &clip, 1, YXBanded);
        if (faces != nullptr)
            clip_faces(gc, area);
    }
    FontText text_form(XFontStruct *font, const char *text, int length) override;
    int text_width(const XFontStruct *font, const FontText &text) override;
    void draw_text(GC gc, int x, int y, const FontText &text) override;

private:
    void clip_faces(GC gc, const XRectangle &area);

    std::vector<FaceGlyph> glyphs_;
    // A converted text lives here until the next conversion.
    std::vector<char> narrow_;
    std::vector<XChar2b> wide_;
};
