#pragma once

#include "render/canvas.h"

// A canvas that draws nothing and measures every text as 0 wide: the scene's
// drawing runs frame by frame (marking galaxies for entry, posting scans,
// picking) without a display. Test canvases that keep some of what is drawn
// start from it and override only that.
class NullCanvas : public Canvas {
public:
    void fill_rectangle(GC, int, int, unsigned, unsigned) override {}
    void fill_arc(GC, int, int, unsigned, unsigned) override {}
    void draw_arc(GC, int, int, unsigned, unsigned) override {}
    void fill_arcs(GC, XArc *, int) override {}
    void draw_arcs(GC, XArc *, int) override {}
    void draw_segments(GC, XSegment *, int) override {}
    void fill_rectangles(GC, XRectangle *, int) override {}
    void draw_points(GC, XPoint *, int) override {}
    void draw_line(GC, int, int, int, int) override {}
    void set_line_attributes(GC, unsigned, int, int, int) override {}
    void set_clip(GC, const XRectangle &) override {}
    FontText text_form(XFontStruct *, const char *text, int length) override { return {text, nullptr, length}; }
    int text_width(const XFontStruct *, const FontText &) override { return 0; }
    void draw_text(GC, int, int, const FontText &) override {}
};
