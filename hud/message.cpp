#include "hud/message.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "base/template_text.h"
#include "hud/message_layout.h"
#include "render/x_canvas.h"

namespace {

// Drawn on the window itself, not the pixmap: it shows at once and stays
// until the next frame's copy covers it.
void present(const MessagePen &pen, const std::string &text)
{
    // Before the first frame, and between a resize and the next frame, there
    // is no alert GC to draw with: the message is dropped.
    if (pen.gc == nullptr)
        return;
    char buffer[kMessageBufferSize];
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    fit_message(buffer, text.size(), !text.empty() && text.back() == '\n');

    XCanvas canvas(pen.display, pen.window);
    canvas.faces = pen.faces;
    for (const MessageLine &line : layout_message(buffer, pen.view.centerY)) {
        const FontText drawn = canvas.text_form(pen.font, buffer + line.offset, static_cast<int>(line.length));
        const int width = canvas.text_width(pen.font, drawn);
        canvas.draw_text(pen.gc, pen.view.centerX - width / 2, line.baseline, drawn);
    }
    XFlush(pen.display);
    *pen.shown = True;
}

}  // namespace

void show_message(const MessagePen &pen, const char *format, ...)
{
    if (*pen.shown)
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
    if (!*pen.shown)
        present(pen, expand_template(text, nullptr));
}
