#include "render/x_canvas.h"

#include "render/fonts.h"

void XCanvas::fill_rectangle(GC gc, int x, int y, unsigned width, unsigned height)
{
    XFillRectangle(display, drawable, gc, x, y, width, height);
}

void XCanvas::fill_arc(GC gc, int x, int y, unsigned width, unsigned height)
{
    XFillArc(display, drawable, gc, x, y, width, height, 0, kFullCircle);
}

void XCanvas::draw_arc(GC gc, int x, int y, unsigned width, unsigned height)
{
    XDrawArc(display, drawable, gc, x, y, width, height, 0, kFullCircle);
}

void XCanvas::fill_arcs(GC gc, XArc *arcs, int count)
{
    XFillArcs(display, drawable, gc, arcs, count);
}

void XCanvas::draw_arcs(GC gc, XArc *arcs, int count)
{
    XDrawArcs(display, drawable, gc, arcs, count);
}

void XCanvas::draw_segments(GC gc, XSegment *segments, int count)
{
    XDrawSegments(display, drawable, gc, segments, count);
}

void XCanvas::fill_rectangles(GC gc, XRectangle *rectangles, int count)
{
    XFillRectangles(display, drawable, gc, rectangles, count);
}

void XCanvas::draw_points(GC gc, XPoint *points, int count)
{
    XDrawPoints(display, drawable, gc, points, count, CoordModeOrigin);
}

void XCanvas::draw_line(GC gc, int x1, int y1, int x2, int y2)
{
    XDrawLine(display, drawable, gc, x1, y1, x2, y2);
}

void XCanvas::set_line_attributes(GC gc, unsigned width, int style, int cap, int join)
{
    XSetLineAttributes(display, gc, width, style, cap, join);
}

void XCanvas::set_clip(GC gc, const XRectangle &area)
{
    XRectangle clip = area;
    XSetClipRectangles(display, gc, 0, 0, &clip, 1, YXBanded);
}

FontText XCanvas::text_form(XFontStruct *font, const char *text, int length)
{
    return font_text(display, font, text, length, narrow_, wide_);
}

int XCanvas::text_width(const XFontStruct *font, const FontText &text)
{
    return font_text_width(font, text);
}

void XCanvas::draw_text(GC gc, int x, int y, const FontText &text)
{
    if (text.wide != nullptr)
        XDrawString16(display, drawable, gc, x, y, text.wide, text.count);
    else
        XDrawString(display, drawable, gc, x, y, text.bytes, text.count);
}
