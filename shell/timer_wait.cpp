#include "shell/timer_wait.h"

#include <poll.h>
#include <sys/time.h>

#include <ctime>

#ifndef DIRNAUT_TIMER_WAIT
#define DIRNAUT_TIMER_WAIT 1
#endif

namespace {

constexpr long kMicrosPerSecond = 1000000;
constexpr long kLastMillisecond = 1000;  // microseconds

// The frame timer's due time on the toolkit's clock (the time of day), taken
// just after the toolkit took its own, so never earlier than the toolkit's;
// and the interval it was armed with.
struct FrameTimer {
    timeval due;    // before any arming: long past
    long interval;  // microseconds
};
FrameTimer frameTimer{};

long micros_until(const timeval &due)
{
    timeval now;
    gettimeofday(&now, nullptr);
    return (due.tv_sec - now.tv_sec) * kMicrosPerSecond + (due.tv_usec - now.tv_usec);
}

// Sleeps until the frame timer is due or the connection has input, when that
// is at most `longest` microseconds away. Events already read from the
// connection are dispatched at once.
void sleep_until_due(Display *dpy, long longest)
{
    if (XEventsQueued(dpy, QueuedAlready) > 0)
        return;
    const long left = micros_until(frameTimer.due);
    if (left <= 0 || left > longest)
        return;
    pollfd connection{ConnectionNumber(dpy), POLLIN, 0};
    const timespec timeout{left / kMicrosPerSecond, (left % kMicrosPerSecond) * 1000};
    ppoll(&connection, 1, &timeout, nullptr);  // EINTR: the loop simply waits again
}

// Longer waits the toolkit makes itself; a clock that jumped back leaves more
// than a millisecond and is left to the toolkit as well.
void wait_out_last_millisecond(XtPointer clientData)
{
    sleep_until_due(static_cast<Display *>(clientData), kLastMillisecond - 1);
}

}  // namespace

void arm_frame_timer(XtAppContext app, unsigned long interval, XtTimerCallbackProc proc, XtPointer data)
{
    XtAppAddTimeOut(app, interval, proc, data);
    frameTimer.interval = static_cast<long>(interval) * 1000;
    timeval &due = frameTimer.due;
    gettimeofday(&due, nullptr);
    const unsigned long seconds = interval / 1000;
    due.tv_sec += static_cast<time_t>(seconds);
    due.tv_usec += static_cast<suseconds_t>((interval - seconds * 1000) * 1000);
    if (due.tv_usec >= kMicrosPerSecond) {
        due.tv_usec -= kMicrosPerSecond;
        ++due.tv_sec;
    }
}

void install_timer_wait(XtAppContext app, Display *dpy)
{
    if (DIRNAUT_TIMER_WAIT)
        XtAppAddBlockHook(app, wait_out_last_millisecond, dpy);
}

void wait_for_frame(Display *dpy)
{
    if (!DIRNAUT_TIMER_WAIT)
        return;
    // What the handlers and the frame asked for goes out before the sleep,
    // and events that came in meanwhile are dispatched first.
    if (XEventsQueued(dpy, QueuedAfterFlush) > 0)
        return;
    // A clock that jumped back leaves more than the interval; the toolkit's
    // own wait copes with that.
    sleep_until_due(dpy, frameTimer.interval);
}
