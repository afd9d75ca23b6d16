// Frames back to back (delay 0): every event that waits when a frame is due
// is dispatched before it, and the frames themselves bring no events back,
// so the event queue is empty after every frame.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>

#include "tests/support/xt_app.h"
#include "widget/MainScreen.h"
#include "widget/MainScreenP.h"

namespace {

constexpr int kFrames = 200;
constexpr int kEventsPerFrame = 3;

void count_message(Widget, XtPointer data, XEvent *event, Boolean *)
{
    if (event->type == ClientMessage)
        ++*static_cast<int *>(data);
}

TEST(FrameLoop, AtDelayZeroEveryWaitingEventIsDispatchedBeforeTheNextFrame)
{
    e2e::XtApp app;
    Widget w = app.create_screen(640, 480);
    Display *dpy = app.display();
    // Another client sends events to the window, as input would arrive.
    Display *other = XOpenDisplay(DisplayString(dpy));
    ASSERT_NE(other, nullptr);
    int dispatched = 0;
    XtAddEventHandler(w, NoEventMask, True, count_message, &dispatched);

    // The view turns, so every frame draws and copies to the window.
    screen_part(w).flight.cursorDx = 100;
    start_frames(w, 0);

    int worst = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int i = 0; i < kEventsPerFrame; ++i) {
            XEvent ev{};
            ev.xclient.type = ClientMessage;
            ev.xclient.window = XtWindow(w);
            ev.xclient.message_type = XInternAtom(other, "DIRNAUT_TEST", False);
            ev.xclient.format = 32;
            XSendEvent(other, XtWindow(w), False, NoEventMask, &ev);
        }
        XSync(other, False);                          // the events are on their way before the frame is due
        XtAppProcessEvent(app.context(), XtIMTimer);  // one frame, as the toolkit's loop runs it
        XSync(dpy, False);                            // and whatever the frame brings back has arrived
        const int queued = XEventsQueued(dpy, QueuedAlready);
        worst = queued > worst ? queued : worst;
    }
    EXPECT_EQ(worst, 0);
    EXPECT_EQ(dispatched, kFrames * kEventsPerFrame);
    XCloseDisplay(other);
}

}  // namespace
