#pragma once

#include <X11/Xlib.h>

#include <cstddef>

#include "base/viewport.h"

class Canvas;

// A one-line message drawn over the scene as part of each frame for a while:
// a failed journey, a cut directory, a copied path, a failed command. Plain
// data, held by value in the widget's record.
constexpr std::size_t kWindowMessageSize = 256;
constexpr double kWindowMessageSeconds = 2.0;

struct WindowMessage {
    char text[kWindowMessageSize];
    unsigned long serial;  // counts the messages posted; 0: none yet
    double postedAt;       // seconds on the caller's clock
};

// Keeps the text's first line, cut at a character boundary to fit, as the
// message from now on.
void window_message_post(WindowMessage &m, const char *text, double now);
// Whether the message is still to be drawn at time now.
bool window_message_visible(const WindowMessage &m, double now);

// Centred near the bottom of the view, on a box of the background, cut to the
// view's width.
void draw_window_message(Canvas &canvas, GC background, GC text, XFontStruct *font, const Viewport &view,
                         const char *message);
