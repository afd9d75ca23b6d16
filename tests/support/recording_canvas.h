#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "render/canvas.h"
#include "render/x_canvas.h"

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
    FillRectangles,
    DrawPoints,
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
    RecordingCanvas(XCanvas *passTo, Drawable named) : target(passTo), drawable(named) {}

    XCanvas *target;    // null: muted
    Drawable drawable;  // named in the records
    bool recording = true;
    std::vector<Recorded> calls;
    std::vector<XSegment> segments;
    std::vector<XArc> arcs;
    std::vector<XRectangle> rectangles;
    std::vector<XPoint> points;
    std::vector<char> bytes;  // the texts, copied: a caller's text may live on its stack
    std::vector<XChar2b> wide;

    // The bytes of a DrawString or TextWidth record.
    const char *text_of(const Recorded &r) const { return bytes.data() + r.first; }

    void clear();
    // The copy of the pixmap to the window that ends a frame, recorded as well.
    void copy_area(Drawable src, Drawable dst, GC gc, int sx, int sy, unsigned width, unsigned height, int dx, int dy);
    // Sends the recorded calls again as plain Xlib requests.
    void replay(Display *display) const;

    // Each call is noted, then passed on.
    void fill_rectangle(GC gc, int x, int y, unsigned w, unsigned h) override
    {
        note(Call::FillRectangle, drawable, gc, {x, y, int(w), int(h)});
        pass(&Canvas::fill_rectangle, gc, x, y, w, h);
    }
    void fill_arc(GC gc, int x, int y, unsigned w, unsigned h) override
    {
        note(Call::FillArc, drawable, gc, {x, y, int(w), int(h), 0, kFullCircle});
        pass(&Canvas::fill_arc, gc, x, y, w, h);
    }
    void draw_arc(GC gc, int x, int y, unsigned w, unsigned h) override
    {
        note(Call::DrawArc, drawable, gc, {x, y, int(w), int(h), 0, kFullCircle});
        pass(&Canvas::draw_arc, gc, x, y, w, h);
    }
    void fill_arcs(GC gc, XArc *list, int n) override
    {
        list_call(Call::FillArcs, &Canvas::fill_arcs, gc, list, n, arcs);
    }
    void draw_arcs(GC gc, XArc *list, int n) override
    {
        list_call(Call::DrawArcs, &Canvas::draw_arcs, gc, list, n, arcs);
    }
    void draw_segments(GC gc, XSegment *list, int n) override
    {
        list_call(Call::DrawSegments, &Canvas::draw_segments, gc, list, n, segments);
    }
    void fill_rectangles(GC gc, XRectangle *list, int n) override
    {
        list_call(Call::FillRectangles, &Canvas::fill_rectangles, gc, list, n, rectangles);
    }
    void draw_points(GC gc, XPoint *list, int n) override
    {
        list_call(Call::DrawPoints, &Canvas::draw_points, gc, list, n, points);
    }
    void draw_line(GC gc, int x1, int y1, int x2, int y2) override
    {
        note(Call::DrawLine, drawable, gc, {x1, y1, x2, y2});
        pass(&Canvas::draw_line, gc, x1, y1, x2, y2);
    }
    void set_line_attributes(GC gc, unsigned width, int style, int cap, int join) override
    {
        note(Call::SetLineAttributes, 0, gc, {int(width), style, cap, join});
        pass(&Canvas::set_line_attributes, gc, width, style, cap, join);
    }
    void set_clip(GC gc, const XRectangle &area) override
    {
        note(Call::SetClip, 0, gc, {area.x, area.y, area.width, area.height});
        pass(&Canvas::set_clip, gc, area);
    }
    FontText text_form(XFontStruct *font, const char *text, int length) override;
    int text_width(const XFontStruct *font, const FontText &text) override;
    void draw_text(GC gc, int x, int y, const FontText &text) override;

private:
    void note(Call call, Drawable dst, GC gc, std::initializer_list<int> values);
    template <typename T>
    void note_list(Call call, GC gc, const T *list, int count, std::vector<T> &into)
    {
        if (!recording)
            return;
        calls.push_back({call, 0, drawable, gc, {count}, into.size(), nullptr});
        into.insert(into.end(), list, list + count);
    }
    // A text's bytes or glyphs, kept beside the record.
    void note_text(Call narrow, Call wideCall, Drawable dst, GC gc, std::initializer_list<int> values,
                   XFontStruct *font, const FontText &text);
    // A call that takes a list, noted and passed on.
    template <typename T>
    void list_call(Call call, void (Canvas::*to)(GC, T *, int), GC gc, T *list, int count, std::vector<T> &into)
    {
        note_list(call, gc, list, count, into);
        pass(to, gc, list, count);
    }
    template <typename... Parameters, typename... Arguments>
    void pass(void (Canvas::*call)(Parameters...), Arguments... arguments)
    {
        if (target != nullptr)
            (target->*call)(arguments...);
    }
};
