/*
 * Draws a message centred on the view, line by line. The text is copied into a fixed buffer, and
 * fit_message trims it while keeping a final newline. layout_message then places the lines about
 * the view's centre, and each line is centred by its own measured width.
 */
#include "hud/message.h"

#include <cstdio>

#include "hud/draw.h"
#include "hud/message_layout.h"
#include "render/canvas.h"

void draw_message(Canvas &canvas, const HudFrame &f, const std::string &text)
{
    char buffer[kMessageBufferSize];
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    fit_message(buffer, text.size(), !text.empty() && text.back() == '\n');
    XFontStruct *font = f.pens->messageFont;
    for (const MessageLine &line : layout_message(buffer, f.view.centerY)) {
        const FontText drawn = canvas.text_form(font, buffer + line.offset, static_cast<int>(line.length));
        const int width = canvas.text_width(font, drawn);
        canvas.draw_text(f.pens->alertGC, f.view.centerX - width / 2, line.baseline, drawn);
    }
}

std::string scan_notice_text(const char *path)
{
    return std::string("Scanning...\n") + path + "\n";
}
