#include "shell/timer_wait.h"

#include <X11/StringDefs.h>
#include <poll.h>
#include <sys/time.h>

#include <ctime>

#include "base/guarded.h"
#include "widget/MainScreen.h"

#ifndef DIRNAUT_TIMER_WAIT
#define DIRNAUT_TIMER_WAIT 1
#endif

namespace {

constexpr long kMicrosPerSecond = 1000000;
constexpr long kLastMillisecond = 1000;  // microseconds

long micros_until(const timeval &due)
{
    timeval now;
    gettimeofday(&now, nullptr);
    return (due.tv_sec - now.tv_sec) * kMicrosPerSecond + (due.tv_usec - now.tv_usec);
}

// Sleeps until the frame is due or the connection has input, when that is at
// most `longest` microseconds away. Events already read from the connection
// are dispatched at once.
void sleep_until_due(Display *dpy, const timeval &due, long longest)
{
    if (XEventsQueued(dpy, QueuedAlready) > 0)
        return;
    const long left = micros_until(due);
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
    Widget screen = static_cast<Widget>(clientData);
    sleep_until_due(XtDisplay(screen), next_frame_due(screen).due, kLastMillisecond - 1);
}

void remove_block_hook(Widget, XtPointer hook, XtPointer)
{
    XtRemoveBlockHook(reinterpret_cast<XtBlockHookId>(hook));
}

constexpr char kTimerWait[] = "timer wait", kTimerWaitEnd[] = "timer wait removal";

}  // namespace

void install_timer_wait(XtAppContext app, Widget screen)
{
    if (!DIRNAUT_TIMER_WAIT)
        return;
    const XtBlockHookId hook = XtAppAddBlockHook(app, guarded<wait_out_last_millisecond, kTimerWait>, screen);
    XtAddCallback(screen, XtNdestroyCallback, guarded<remove_block_hook, kTimerWaitEnd>,
                  reinterpret_cast<XtPointer>(hook));
}

void wait_for_frame(Widget screen)
{
    if (!DIRNAUT_TIMER_WAIT)
        return;
    // What the handlers and the frame asked for goes out before the sleep,
    // and events that came in meanwhile are dispatched first.
    Display *dpy = XtDisplay(screen);
    if (XEventsQueued(dpy, QueuedAfterFlush) > 0)
        return;
    // A clock that jumped back leaves more than the interval; the toolkit's
    // own wait copes with that.
    const FrameDue next = next_frame_due(screen);
    sleep_until_due(dpy, next.due, next.interval);
}
