#pragma once

#include <X11/Intrinsic.h>

// A key or button held down needs its release to stop the flight it started.
// When the keyboard focus leaves the window, the window is unmapped, or
// another client's grab takes the pointer, that release goes elsewhere; the
// widget then does what releasing everything would: the cursor back to the
// centre and the brake (moveCursorTo(0, 0) brake(0.1)).
void release_held_input(Widget w);
// Listens for those events: focus on the shell, where the window manager's
// focus changes arrive, unmapping on both windows, grabs on the widget's own.
void watch_held_input(Widget w);
// With centerOnLeave: the pointer leaving the window centres the steering
// cursor, so the view stops turning while nobody steers.
void center_on_leave(Widget w);
