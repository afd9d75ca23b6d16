#pragma once

#include <X11/Intrinsic.h>

// Where the pointer is in the widget's window, kept from the events the server
// reports, so that following the pointer costs no round trip a frame.
// Plain fields: it lives in the widget's record.
struct PointerPlace {
    Boolean inside;  // the last crossing event was an entry
    Boolean known;   // x, y is where the pointer is: any move of it is reported
    int x, y;        // in the window's coordinates
};

// Listens for motion and crossing events on the widget, and for anything that
// moves the window under a still pointer (on the widget and its shell).
void watch_pointer(Widget w);
// The pointer's position in the widget's window: the last reported one while
// the events tell every move, else asked of the server. False when the pointer
// is on another screen, where the server reports no usable position.
bool pointer_position(Widget w, int &x, int &y);
