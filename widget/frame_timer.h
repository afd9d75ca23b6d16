#pragma once

// The widget's frame timer: a toolkit timer whose id the widget keeps, so
// that its destroy can remove it, and the time it is due, which the program's
// loop sleeps until. Plain fields: it lives in the widget's instance record.

#include <X11/Intrinsic.h>
#include <sys/time.h>

struct FrameTimer {
    XtIntervalId id;         // 0 while no timer is armed
    timeval due;             // on the toolkit's clock (the time of day); long past before any arming
    unsigned long interval;  // the pause between frames, in ms
};

// The toolkit's timer interval for a delay in ms: a negative delay is
// treated as 0 rather than becoming a huge unsigned interval.
unsigned long frame_interval(int delayMs);

// Adds the toolkit's timer, due after the timer's interval, and keeps its id
// and due time. The due time is taken just after the toolkit took its own,
// so it is never earlier than the toolkit's.
void frame_timer_arm(FrameTimer &timer, XtAppContext app, XtTimerCallbackProc proc, XtPointer data);

// Removes the armed timer, if any: it will not fire.
void frame_timer_remove(FrameTimer &timer);
