#pragma once

#include <X11/Intrinsic.h>

#include "base/viewport.h"

class Faces;

// Where messages are drawn: straight onto the window, so they show at once
// and stay until the next frame's copy covers them.
struct MessagePen {
    Display *display;
    Window window;
    GC gc;              // null while the widget has no surfaces: messages are dropped
    XFontStruct *font;  // the font or the server's default; null only without a description
    Viewport view;
    // Set once a message is drawn; while set, further messages are dropped.
    // The instruments clear it when they are drawn again.
    Boolean *shown;
    Faces *faces;  // not null: the text is drawn in these faces
};

// Draws a centred message of newline-ended lines. The format is the
// program's own; its arguments are expanded as by printf.
void show_message(const MessagePen &pen, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The same for a text from the user (the alert action): "%%" is a percent
// sign and every other percent sequence stands literally.
void show_message_text(const MessagePen &pen, const char *text);
