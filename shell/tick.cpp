#include "shell/tick.h"
#include "shell/timer_wait.h"
#include "widget/frame_tick.h"

AppData appData;

unsigned long frame_interval(int delayTicks)
{
    return delayTicks < 0 ? 0UL : static_cast<unsigned long>(delayTicks);
}

namespace {

// The toolkit's loop runs a due timer before it reads the next event and then
// hands back a single event, so with frames back to back (delay 0) input
// would wait behind ever more frames. Every event already waiting is
// dispatched before the frame instead, at any delay. One look at the
// connection per frame: what arrives meanwhile is the next frame's.
void dispatch_pending(XtAppContext app, Display *dpy)
{
    if (XEventsQueued(dpy, QueuedAfterReading) == 0)
        return;
    while (XEventsQueued(dpy, QueuedAlready) > 0)
        XtAppProcessEvent(app, XtIMXEvent);
}

}  // namespace

void tick_timeout(XtPointer clientData, XtIntervalId *)
{
    Widget w = static_cast<Widget>(clientData);
    dispatch_pending(XtWidgetToApplicationContext(w), XtDisplay(w));
    frame_tick(w);
    arm_frame_timer(XtWidgetToApplicationContext(w), frame_interval(appData.delayTicks), tick_timeout, clientData);
}

// The toolkit's own main loop asks whether anything is pending once for each
// kind of input, and its wait, in whole milliseconds, wakes before the frame
// is due and then again. Here one sleep lasts until the frame is due or input
// comes, and the toolkit then processes what came (waiting itself only when
// nothing had).
void run_event_loop(XtAppContext app, Display *dpy)
{
    do {
        wait_for_frame(dpy);
        XtAppProcessEvent(app, XtIMAll);
    } while (XtAppGetExitFlag(app) == False);
}
