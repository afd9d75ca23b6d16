/*
 * Implements the out-of-line parts of RecordingCanvas: noting calls with their arguments, copying
 * texts into side buffers, and replaying the records as plain Xlib requests. Each record keeps up
 * to eight integer arguments. List and text calls store an offset into the segments, arcs,
 * rectangles, points, bytes or wide vectors instead of a pointer, so records stay valid after the
 * caller's buffers are gone. While recording is false nothing is noted, but calls still reach the
 * wrapped canvas.
 */
#include "tests/support/recording_canvas.h"

#include <algorithm>

#include "render/x_canvas.h"

// Empties the records and every side buffer together, because records index into those buffers.
// The recording flag and the target are left as they are.
void RecordingCanvas::clear()
{
    calls.clear();
    segments.clear();
    arcs.clear();
    rectangles.clear();
    points.clear();
    bytes.clear();
    wide.clear();
}

void RecordingCanvas::note(Call call, Drawable dst, GC gc, std::initializer_list<int> values)
{
    if (!recording)
        return;
    // src starts at 0 and every unused argument slot starts at zero. At most eight values fit in
    // v.
    Recorded r{call, 0, dst, gc, {}, 0, nullptr};
    std::copy(values.begin(), values.end(), r.v);
    calls.push_back(r);
}

void RecordingCanvas::note_text(Call narrow, Call wideCall, Drawable dst, GC gc, std::initializer_list<int> values,
                                XFontStruct *font, const FontText &text)
{
    if (!recording)
        return;
    // The record's kind follows the text's form: the wide form gives the 16-bit call, otherwise
    // the narrow one is used. first is the offset where this text starts in its buffer.
    Recorded r{text.wide != nullptr ? wideCall : narrow, 0, dst, gc, {}, 0, font};
    std::copy(values.begin(), values.end(), r.v);
    if (text.wide != nullptr) {
        r.first = wide.size();
        wide.insert(wide.end(), text.wide, text.wide + text.count);
    } else {
        r.first = bytes.size();
        bytes.insert(bytes.end(), text.bytes, text.bytes + text.count);
    }
    calls.push_back(r);
}

void RecordingCanvas::copy_area(Drawable src, Drawable dst, GC gc, int sx, int sy, unsigned width, unsigned height,
                                int dx, int dy)
{
    note(Call::CopyArea, dst, gc, {sx, sy, int(width), int(height), dx, dy});
    // note pushes nothing while not recording, so back() would then refer to an older record or to
    // an empty vector.
    if (recording)
        calls.back().src = src;
    // Sent straight to the target's display rather than through a Canvas method.
    if (target != nullptr)
        XCopyArea(target->display, src, dst, gc, sx, sy, width, height, dx, dy);
}

FontText RecordingCanvas::text_form(XFontStruct *font, const char *text, int length)
{
    // When muted, every text stays in its narrow form.
    if (target != nullptr)
        return target->text_form(font, text, length);
    return {text, nullptr, length};
}

int RecordingCanvas::text_width(const XFontStruct *font, const FontText &text)
{
    // Recorded with no drawable and no GC, but with the font, which replay needs in order to
    // measure again.
    note_text(Call::TextWidth, Call::TextWidth16, 0, nullptr, {text.count}, const_cast<XFontStruct *>(font), text);
    return target != nullptr ? target->text_width(font, text) : 0;
}

void RecordingCanvas::draw_text(GC gc, int x, int y, const FontText &text)
{
    // No font is kept here: drawing uses the one already set in the GC.
    note_text(Call::DrawString, Call::DrawString16, drawable, gc, {x, y, text.count}, nullptr, text);
    pass(&Canvas::draw_text, gc, x, y, text);
}

void RecordingCanvas::replay(Display *dpy) const
{
    // Widths and heights were stored as int and are converted back to unsigned here.
    const auto u = [](int v) { return static_cast<unsigned>(v); };
    for (const Recorded &r : calls) {
        switch (r.call) {
        case Call::FillArc:
            XFillArc(dpy, r.dst, r.gc, r.v[0], r.v[1], u(r.v[2]), u(r.v[3]), r.v[4], r.v[5]);
            break;
        case Call::DrawArc:
            XDrawArc(dpy, r.dst, r.gc, r.v[0], r.v[1], u(r.v[2]), u(r.v[3]), r.v[4], r.v[5]);
            break;
        case Call::FillArcs:
            // The list starts at the record's offset and runs for the count kept in v[0]. Xlib
            // takes non-const pointers, hence the casts.
            XFillArcs(dpy, r.dst, r.gc, const_cast<XArc *>(&arcs[r.first]), r.v[0]);
            break;
        case Call::DrawArcs:
            XDrawArcs(dpy, r.dst, r.gc, const_cast<XArc *>(&arcs[r.first]), r.v[0]);
            break;
        case Call::DrawSegments:
            XDrawSegments(dpy, r.dst, r.gc, const_cast<XSegment *>(&segments[r.first]), r.v[0]);
            break;
        case Call::FillRectangles:
            XFillRectangles(dpy, r.dst, r.gc, const_cast<XRectangle *>(&rectangles[r.first]), r.v[0]);
            break;
        case Call::DrawPoints:
            XDrawPoints(dpy, r.dst, r.gc, const_cast<XPoint *>(&points[r.first]), r.v[0], CoordModeOrigin);
            break;
        case Call::DrawString:
            XDrawString(dpy, r.dst, r.gc, r.v[0], r.v[1], text_of(r), r.v[2]);
            break;
        case Call::DrawString16:
            XDrawString16(dpy, r.dst, r.gc, r.v[0], r.v[1], &wide[r.first], r.v[2]);
            break;
        case Call::TextWidth:
            // The measured width is discarded.
            XTextWidth(r.font, text_of(r), r.v[0]);
            break;
        case Call::TextWidth16:
            XTextWidth16(r.font, &wide[r.first], r.v[0]);
            break;
        case Call::SetLineAttributes:
            XSetLineAttributes(dpy, r.gc, u(r.v[0]), r.v[1], r.v[2], r.v[3]);
            break;
        case Call::SetClip: {
            // The clip rectangle is rebuilt from its four stored values, narrowed back to Xlib's
            // short and unsigned short fields.
            XRectangle area{static_cast<short>(r.v[0]), static_cast<short>(r.v[1]), static_cast<unsigned short>(r.v[2]),
                            static_cast<unsigned short>(r.v[3])};
            // One rectangle at origin 0, 0; a single rectangle always satisfies the YXBanded
            // ordering.
            XSetClipRectangles(dpy, r.gc, 0, 0, &area, 1, YXBanded);
            break;
        }
        case Call::FillRectangle:
            XFillRectangle(dpy, r.dst, r.gc, r.v[0], r.v[1], u(r.v[2]), u(r.v[3]));
            break;
        case Call::DrawLine:
            XDrawLine(dpy, r.dst, r.gc, r.v[0], r.v[1], r.v[2], r.v[3]);
            break;
        case Call::CopyArea:
            // This is the only record with a source drawable, which copy_area sets.
            XCopyArea(dpy, r.src, r.dst, r.gc, r.v[0], r.v[1], u(r.v[2]), u(r.v[3]), r.v[4], r.v[5]);
            break;
        }
    }
}
