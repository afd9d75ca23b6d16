#pragma once

#include <X11/Intrinsic.h>

// The toolkit waits for its next timer in whole milliseconds, rounded down, so
// in the last millisecond before the frame timer is due it waits for 0 ms over
// and over until the timer is due: a busy loop of up to a millisecond in every
// frame, most of what an idle viewer costs. A block hook sleeps out that last
// millisecond instead, and wakes as soon as the X connection has input.
// The program's own loop goes further: when no event has come in it sleeps
// until the frame is due, to the microsecond, so that a frame at rest costs
// one wake-up.

// The frame timer is the widget's: these ask it when its next frame is due
// (next_frame_due).

// Installs the block hook that sleeps out the last millisecond before the
// screen's next frame is due; the hook goes with the screen.
void install_timer_wait(XtAppContext app, Widget screen);

// Sends what was asked for and, unless events have come in, sleeps until the
// screen's next frame is due or the X connection has input. Called by the
// program's loop before each round of the toolkit's: the program adds no
// timer of its own beside the frame's, and one the toolkit adds (a selection
// transfer's) fires at most a frame late.
void wait_for_frame(Widget screen);
