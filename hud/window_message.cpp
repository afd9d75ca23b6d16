/*
 * Keeps a short, timed one-line message and draws it. window_message_post copies a text's first
 * line into the fixed record, bumps the serial and stamps the time. window_message_visible then
 * holds true for kWindowMessageSeconds. draw_window_message centres the message, cut to the view's
 * width, on a padded box near the bottom.
 */
#include "hud/window_message.h"

#include <algorithm>
#include <cstring>

#include "hud/help_panel.h"
#include "render/canvas.h"

namespace {

constexpr int kPad = 6;              // round the text on its box
constexpr int kFallbackHeight = 20;  // a line without a font to ask

}  // namespace

void window_message_post(WindowMessage &m, const char *text, double now)
{
    std::size_t n = std::strcspn(text, "\n");
    if (n >= sizeof m.text) {
        n = sizeof m.text - 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so n backs off until text[n]
        // starts one, and the copy ends just before it.
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;  // never half a UTF-8 character
    }
    std::memcpy(m.text, text, n);
    m.text[n] = '\0';
    ++m.serial;
    m.postedAt = now;
}

bool window_message_visible(const WindowMessage &m, double now)
{
    // A serial of 0 means nothing was posted; a now earlier than postedAt also hides the message.
    return m.serial != 0 && now >= m.postedAt && now - m.postedAt < kWindowMessageSeconds;
}

void draw_window_message(Canvas &canvas, GC background, GC text, XFontStruct *font, const Viewport &view,
                         const char *message)
{
    const int ascent = font != nullptr ? font->ascent : kFallbackHeight;
    const int descent = font != nullptr ? font->descent : 0;
    // The width allowed leaves two pads on each side of the text.
    const int length = fitting_length(canvas, font, message, static_cast<int>(std::strlen(message)),
                                      std::max(0, view.width - 4 * kPad));
    const FontText drawn = canvas.text_form(font, message, length);
    const int width = canvas.text_width(font, drawn);
    // Two lines up from the bottom, leaving the bottom line to whatever else
    // writes there.
    const int baseline = view.height - 2 * (ascent + descent) - kPad;
    const int x = view.centerX - width / 2;
    canvas.fill_rectangle(background, x - kPad, baseline - ascent - kPad, static_cast<unsigned>(width + 2 * kPad),
                          static_cast<unsigned>(ascent + descent + 2 * kPad));
    canvas.draw_text(text, x, baseline, canvas.text_form(font, message, length));
}
