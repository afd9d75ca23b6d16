#include "tests/support/recording_canvas.h"

#include "render/x_canvas.h"

void RecordingCanvas::clear()
{
    calls.clear();
    segments.clear();
    arcs.clear();
    bytes.clear();
    wide.clear();
}

void RecordingCanvas::add(const Recorded &r)
{
    if (recording)
        calls.push_back(r);
}

void RecordingCanvas::copy_area(Drawable src, Drawable dst, GC gc, int sx, int sy, unsigned width, unsigned height,
                                int dx, int dy)
{
    add({Call::CopyArea, src, dst, gc, {sx, sy, int(width), int(height), dx, dy}, 0, nullptr});
    if (target != nullptr)
        XCopyArea(target->display, src, dst, gc, sx, sy, width, height, dx, dy);
}

void RecordingCanvas::fill_rectangle(GC gc, int x, int y, unsigned width, unsigned height)
{
    add({Call::FillRectangle, 0, drawable, gc, {x, y, int(width), int(height)}, 0, nullptr});
    if (target != nullptr)
        target->fill_rectangle(gc, x, y, width, height);
}

void RecordingCanvas::fill_arc(GC gc, int x, int y, unsigned width, unsigned height)
{
    add({Call::FillArc, 0, drawable, gc, {x, y, int(width), int(height), 0, kFullCircle}, 0, nullptr});
    if (target != nullptr)
        target->fill_arc(gc, x, y, width, height);
}

void RecordingCanvas::draw_arc(GC gc, int x, int y, unsigned width, unsigned height)
{
    add({Call::DrawArc, 0, drawable, gc, {x, y, int(width), int(height), 0, kFullCircle}, 0, nullptr});
    if (target != nullptr)
        target->draw_arc(gc, x, y, width, height);
}

void RecordingCanvas::fill_arcs(GC gc, XArc *list, int count)
{
    if (recording) {
        add({Call::FillArcs, 0, drawable, gc, {count}, arcs.size(), nullptr});
        arcs.insert(arcs.end(), list, list + count);
    }
    if (target != nullptr)
        target->fill_arcs(gc, list, count);
}

void RecordingCanvas::draw_arcs(GC gc, XArc *list, int count)
{
    if (recording) {
        add({Call::DrawArcs, 0, drawable, gc, {count}, arcs.size(), nullptr});
        arcs.insert(arcs.end(), list, list + count);
    }
    if (target != nullptr)
        target->draw_arcs(gc, list, count);
}

void RecordingCanvas::draw_segments(GC gc, XSegment *list, int count)
{
    if (recording) {
        add({Call::DrawSegments, 0, drawable, gc, {count}, segments.size(), nullptr});
        segments.insert(segments.end(), list, list + count);
    }
    if (target != nullptr)
        target->draw_segments(gc, list, count);
}

void RecordingCanvas::draw_line(GC gc, int x1, int y1, int x2, int y2)
{
    add({Call::DrawLine, 0, drawable, gc, {x1, y1, x2, y2}, 0, nullptr});
    if (target != nullptr)
        target->draw_line(gc, x1, y1, x2, y2);
}

void RecordingCanvas::set_line_attributes(GC gc, unsigned width, int style, int cap, int join)
{
    add({Call::SetLineAttributes, 0, 0, gc, {int(width), style, cap, join}, 0, nullptr});
    if (target != nullptr)
        target->set_line_attributes(gc, width, style, cap, join);
}

void RecordingCanvas::set_clip(GC gc, const XRectangle &area)
{
    add({Call::SetClip, 0, 0, gc, {area.x, area.y, area.width, area.height}, 0, nullptr});
    if (target != nullptr)
        target->set_clip(gc, area);
}

FontText RecordingCanvas::text_form(XFontStruct *font, const char *text, int length)
{
    if (target != nullptr)
        return target->text_form(font, text, length);
    return {text, nullptr, length};
}

int RecordingCanvas::text_width(const XFontStruct *font, const FontText &text)
{
    auto *f = const_cast<XFontStruct *>(font);
    if (recording && text.wide != nullptr) {
        add({Call::TextWidth16, 0, 0, nullptr, {text.count}, wide.size(), f});
        wide.insert(wide.end(), text.wide, text.wide + text.count);
    } else if (recording) {
        add({Call::TextWidth, 0, 0, nullptr, {text.count}, bytes.size(), f});
        bytes.insert(bytes.end(), text.bytes, text.bytes + text.count);
    }
    return target != nullptr ? target->text_width(font, text) : 0;
}

void RecordingCanvas::draw_text(GC gc, int x, int y, const FontText &text)
{
    if (recording && text.wide != nullptr) {
        add({Call::DrawString16, 0, drawable, gc, {x, y, text.count}, wide.size(), nullptr});
        wide.insert(wide.end(), text.wide, text.wide + text.count);
    } else if (recording) {
        add({Call::DrawString, 0, drawable, gc, {x, y, text.count}, bytes.size(), nullptr});
        bytes.insert(bytes.end(), text.bytes, text.bytes + text.count);
    }
    if (target != nullptr)
        target->draw_text(gc, x, y, text);
}

void RecordingCanvas::replay(Display *dpy) const
{
    for (const Recorded &r : calls) {
        const auto u = [](int v) { return static_cast<unsigned>(v); };
        switch (r.call) {
        case Call::FillArc:
            XFillArc(dpy, r.dst, r.gc, r.v[0], r.v[1], u(r.v[2]), u(r.v[3]), r.v[4], r.v[5]);
            break;
        case Call::DrawArc:
            XDrawArc(dpy, r.dst, r.gc, r.v[0], r.v[1], u(r.v[2]), u(r.v[3]), r.v[4], r.v[5]);
            break;
        case Call::FillArcs:
            XFillArcs(dpy, r.dst, r.gc, const_cast<XArc *>(&arcs[r.first]), r.v[0]);
            break;
        case Call::DrawArcs:
            XDrawArcs(dpy, r.dst, r.gc, const_cast<XArc *>(&arcs[r.first]), r.v[0]);
            break;
        case Call::DrawSegments:
            XDrawSegments(dpy, r.dst, r.gc, const_cast<XSegment *>(&segments[r.first]), r.v[0]);
            break;
        case Call::DrawString:
            XDrawString(dpy, r.dst, r.gc, r.v[0], r.v[1], text_of(r), r.v[2]);
            break;
        case Call::DrawString16:
            XDrawString16(dpy, r.dst, r.gc, r.v[0], r.v[1], &wide[r.first], r.v[2]);
            break;
        case Call::TextWidth:
            XTextWidth(r.font, const_cast<char *>(text_of(r)), r.v[0]);
            break;
        case Call::TextWidth16:
            XTextWidth16(r.font, &wide[r.first], r.v[0]);
            break;
        case Call::SetLineAttributes:
            XSetLineAttributes(dpy, r.gc, u(r.v[0]), r.v[1], r.v[2], r.v[3]);
            break;
        case Call::SetClip: {
            XRectangle area{static_cast<short>(r.v[0]), static_cast<short>(r.v[1]),
                            static_cast<unsigned short>(r.v[2]), static_cast<unsigned short>(r.v[3])};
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
            XCopyArea(dpy, r.src, r.dst, r.gc, r.v[0], r.v[1], u(r.v[2]), u(r.v[3]), r.v[4], r.v[5]);
            break;
        }
    }
}
