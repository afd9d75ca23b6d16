/*
 * Draws the help panel: a filled, framed box inset a sixteenth of the view, a title line, then the
 * binding lines in column-major order over as many columns as the rows require. Each text is cut
 * to its width by fitting_length, which shortens a prefix until the canvas measures it narrow
 * enough. All text and the frame go through one GC whose clip is set to the box and left there.
 */
#include "hud/help_panel.h"

#include <algorithm>
#include <string>

#include "render/canvas.h"

namespace {

constexpr int kPad = 8;            // between the frame and the text
constexpr int kColumnGap = 16;     // between the columns, and after an event
constexpr int kFallbackLine = 14;  // a line's height when there is no font to ask

int line_height(const XFontStruct *font)
{
    // Two pixels of spacing are added to the font's ascent plus descent.
    return font != nullptr ? font->ascent + font->descent + 2 : kFallbackLine;
}

int width_of(Canvas &canvas, XFontStruct *font, const std::string &text)
{
    const FontText drawn = canvas.text_form(font, text.data(), static_cast<int>(text.size()));
    return canvas.text_width(font, drawn);
}

void text_at(Canvas &canvas, const HelpPanelPens &pens, int x, int y, const std::string &text, int width)
{
    const int n = fitting_length(canvas, pens.font, text.data(), static_cast<int>(text.size()), width);
    canvas.draw_text(pens.text, x, y, canvas.text_form(pens.font, text.data(), n));
}

}  // namespace

XRectangle help_panel_box(const Viewport &view)
{
    // An 800 by 600 view gives dx 50 and dy 37, so the box is (50, 37), 700 by 526.
    const int dx = view.width / 16, dy = view.height / 16;
    return {static_cast<short>(dx), static_cast<short>(dy),
            static_cast<unsigned short>(std::max(0, view.width - 2 * dx)),
            static_cast<unsigned short>(std::max(0, view.height - 2 * dy))};
}

int fitting_length(Canvas &canvas, XFontStruct *font, const char *text, int length, int width)
{
    int n = length;
    // Each shorter prefix is measured again; if even one character is too wide the result is 0.
    while (n > 0 && canvas.text_width(font, canvas.text_form(font, text, n)) > width) {
        --n;
        // UTF-8 continuation bytes are 10xxxxxx, so stepping back over them lands on a lead byte
        // and the cut falls between characters.
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;  // never half a UTF-8 character
    }
    return n;
}

void draw_help_panel(Canvas &canvas, const HelpPanelPens &pens, const Viewport &view,
                     const std::vector<HelpLine> &lines)
{
    const XRectangle box = help_panel_box(view);
    // A box too small for the padding draws nothing, not even the background.
    if (box.width <= 2 * kPad || box.height <= 2 * kPad)
        return;
    canvas.fill_rectangle(pens.background, box.x, box.y, box.width, box.height);
    XSegment frame[] = {{box.x, box.y, static_cast<short>(box.x + box.width - 1), box.y},
                        {static_cast<short>(box.x + box.width - 1), box.y, static_cast<short>(box.x + box.width - 1),
                         static_cast<short>(box.y + box.height - 1)},
                        {box.x, static_cast<short>(box.y + box.height - 1), static_cast<short>(box.x + box.width - 1),
                         static_cast<short>(box.y + box.height - 1)},
                        {box.x, box.y, box.x, static_cast<short>(box.y + box.height - 1)}};
    // The clip is set before the frame is drawn so that nothing spills outside the box.
    canvas.set_clip(pens.text, box);
    canvas.draw_segments(pens.text, frame, 4);

    const int h = line_height(pens.font);
    // Without a font the fallback line height also stands in for the ascent.
    const int ascent = pens.font != nullptr ? pens.font->ascent : h;
    const int left = box.x + kPad, top = box.y + kPad, inner = box.width - 2 * kPad;
    text_at(canvas, pens, left, top + ascent, "Bindings in force (any key closes this)", inner);

    // Two line heights are kept for the title and a blank line. With a box height of 526 and h 16
    // that leaves (526 - 16 - 32) / 16 = 29 rows, and 40 lines then need (40 + 28) / 29 = 2
    // columns.
    const int rows = std::max(1, (box.height - 2 * kPad - 2 * h) / h);
    const int columns = static_cast<int>((lines.size() + rows - 1) / rows);
    // No lines gives zero columns, and the whole inner width is used.
    const int columnWidth = columns > 0 ? (inner - (columns - 1) * kColumnGap) / columns : inner;
    int eventWidth = 0;
    for (const HelpLine &l : lines)
        eventWidth = std::max(eventWidth, width_of(canvas, pens.font, l.event));
    // The event column is the widest event plus a gap, capped at two fifths of a column.
    eventWidth = std::min(eventWidth + kColumnGap, columnWidth * 2 / 5);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int column = static_cast<int>(i) / rows, row = static_cast<int>(i) % rows;
        // Row 0 sits two line heights below the title's baseline.
        const int x = left + column * (columnWidth + kColumnGap), y = top + ascent + (row + 2) * h;
        // The event is cut half a gap short of where its description starts.
        text_at(canvas, pens, x, y, lines[i].event, eventWidth - kColumnGap / 2);
        text_at(canvas, pens, x + eventWidth, y, lines[i].does, columnWidth - eventWidth);
    }
}
