/*
 * Handles text for the X canvas. It shapes text through faces when they are set and return glyphs;
 * otherwise it converts the text for core X requests. Width and drawing then follow whichever form
 * the text came back in.
 */
#include "render/x_canvas.h"

#include "render/faces.h"
#include "render/fonts.h"

FontText XCanvas::text_form(XFontStruct *font, const char *text, int length)
{
    if (faces != nullptr && font != nullptr) {
        const FontText shaped = faces->shape(font, text, length, glyphs_);
        // Null glyphs means the faces gave no shaping, so the core font path is used.
        if (shaped.glyphs != nullptr)
            return shaped;
    }
    return font_text(display, font, text, length, narrow_, wide_);
}

int XCanvas::text_width(const XFontStruct *font, const FontText &text)
{
    if (text.glyphs != nullptr)
        return text.width;
    return font_text_width(font, text);
}

void XCanvas::draw_text(GC gc, int x, int y, const FontText &text)
{
    if (text.glyphs != nullptr) {
        // Glyph text is dropped when faces is cleared by drawing time.
        if (faces != nullptr)
            faces->draw(drawable, gc, x, y, text);
    } else if (text.wide != nullptr) {
        XDrawString16(display, drawable, gc, x, y, text.wide, text.count);
    } else {
        XDrawString(display, drawable, gc, x, y, text.bytes, text.count);
    }
}

// faces is used unchecked; set_clip calls this only when it is set.
void XCanvas::clip_faces(GC gc, const XRectangle &area)
{
    faces->clip(gc, area);
}
