#pragma once

#include <X11/Intrinsic.h>

// The application resources, fetched once at start-up.
struct AppData {
    Boolean titleMode;  // stored; nothing reads it
    int delayTicks;     // pause between frames, in milliseconds
};

extern AppData appData;

// The program's main loop: whatever comes next (an event, the screen's frame
// timer, another input) is processed, and the loop waits when nothing has
// come.
void run_event_loop(XtAppContext app, Widget screen);
