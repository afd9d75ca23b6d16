#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <vector>

#include "render/canvas.h"

class XCanvas;

// The calls a canvas received, in order, with their arguments.
enum class Call {
    FillArc,
    DrawArc,
    FillArcs,
    DrawArcs,
    DrawSegments,
    DrawString,
    TextWidth,
    SetLineAttributes,
    FillRectangle,
    CopyArea,
    DrawLine,
    SetClip,
    DrawString16,
    TextWidth16,
};

struct Recorded {
    Call call;
    Drawable src, dst;
    GC gc;
    int v[8];
    std::size_t first;  // into segments, arcs, bytes or wide, for the calls that take lists or texts
    XFontStruct *font;
};

// A canvas that records what it is asked to draw, for a fingerprint of a
// frame's requests or a replay without the scene code, and passes each call
// on to the X canvas it wraps; without one (muted) it only records, and
// measures every text as 0 wide.
class RecordingCanvas final : public Canvas {
public:
    RecordingCanvas(XCanvas *target, Drawable drawable) : target(target), drawable(drawable) {}

    XCanvas *target;     // null: muted
    Drawable drawable;   // named in the records
    bool recording = true;
    std::vector<Recorded> calls;
    std::vector<XSegment> segments;
    std::vector<XArc> arcs;
    std::vector<char> bytes;  // the texts, copied: a caller's text may live on its stack
    std::vector<XChar2b> wide;

    // The bytes of a DrawString or TextWidth record.
    const char *text_of(const Recorded &r) const { return bytes.data() + r.first; }

    void clear();
    // The copy of the pixmap to the window that ends a frame, recorded as well.
    void copy_area(Drawable src, Drawable dst, GC gc, int sx, int sy, unsigned width, unsigned height, int dx, int dy);
    // Sends the recorded calls again as plain Xlib requests.
    void replay(Display *display) const;

    void fill_rectangle(GC gc, int x, int y, unsigned width, unsigned height) override;
    void fill_arc(GC gc, int x, int y, unsigned width, unsigned height) override;
    void draw_arc(GC gc, int x, int y, unsigned width, unsigned height) override;
    void fill_arcs(GC gc, XArc *list, int count) override;
    void draw_arcs(GC gc, XArc *list, int count) override;
    void draw_segments(GC gc, XSegment *list, int count) override;
    void draw_line(GC gc, int x1, int y1, int x2, int y2) override;
    void set_line_attributes(GC gc, unsigned width, int style, int cap, int join) override;
    void set_clip(GC gc, const XRectangle &area) override;
    FontText text_form(XFontStruct *font, const char *text, int length) override;
    int text_width(const XFontStruct *font, const FontText &text) override;
    void draw_text(GC gc, int x, int y, const FontText &text) override;

private:
    void add(const Recorded &r);
};
