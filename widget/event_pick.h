#pragma once

#include <X11/Intrinsic.h>

struct Star;

// The star under the pointer where an input event happened, for the actions
// that take it (flyTo, copyPath, open running its command). The pointer may
// have moved since the last frame, so it is picked afresh from that frame's
// placement (render/pick_placed.h) at the event's place in the window, held
// inside the cursor's limit as a frame holds the cursor. An
// event that tells no place in this window (none, another window or screen)
// takes the last frame's own pick.
Star *star_at_event(Widget w, const XEvent *event);
