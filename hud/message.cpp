#include "hud/message.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/template_text.h"
#include "hud/fonts.h"
#include "hud/message_layout.h"
#include "render/font_text.h"

Boolean messageShown = False;

namespace {

char messageBuffer[kMessageBufferSize];

// Drawn on the window itself, not the pixmap: it shows at once and stays
// until the next frame's copy covers it.
void present(const MessagePen &pen, const std::string &text)
{
    // Before the first frame, and between a resize and the next frame, there
    // is no alert GC to draw with: the message is dropped.
    if (pen.gc == nullptr)
        return;
    std::snprintf(messageBuffer, sizeof messageBuffer, "%s", text.c_str());
    fit_message(messageBuffer, text.size(), !text.empty() && text.back() == '\n');

    Display *dpy = pen.display;
    XFontStruct *font = font_or_default(dpy, pen.font);
    for (const MessageLine &line : layout_message(messageBuffer, pen.centerY)) {
        const char *start = messageBuffer + line.offset;
        const int len = static_cast<int>(line.length);
        const FontText text = font_text(dpy, font, start, len);
        const int width = font_text_width(font, text);
        draw_font_text(dpy, pen.window, pen.gc, pen.centerX - width / 2, line.baseline, text);
    }
    XFlush(dpy);
    messageShown = True;
}

}  // namespace

void show_message(const MessagePen &pen, const char *format, ...)
{
    if (messageShown)
        return;
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    present(pen, text);
}

void show_message_text(const MessagePen &pen, const char *text)
{
    if (!messageShown)
        present(pen, expand_template(text, nullptr));
}
