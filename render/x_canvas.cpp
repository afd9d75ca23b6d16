#include "render/x_canvas.h"

#include "render/fonts.h"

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
