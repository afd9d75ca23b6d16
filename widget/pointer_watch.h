#pragma once

#include <X11/Intrinsic.h>

#include "widget/pointer_place.h"

// Listens for motion and crossing events on the widget, and for anything that
// moves the window under a still pointer (on the widget and its shell).
void watch_pointer(Widget w);
// The pointer's position in the widget's window: the last reported one while
// the events tell every move, else asked of the server. False when the pointer
// is on another screen, where the server reports no usable position.
bool pointer_position(Widget w, int &x, int &y);
