// The widget's frame timer: armed by the widget, kept in its record, and
// removed with it, so that no frame fires on a destroyed widget while other
// widgets' frames go on.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>
#include <X11/Shell.h>
#include <X11/StringDefs.h>
#include <sys/time.h>

#include "tests/support/xt_app.h"
#include "widget/MainScreen.h"
#include "widget/MainScreenP.h"

namespace {

bool timer_due(XtAppContext app)
{
    return (XtAppPending(app) & XtIMTimer) != 0;
}

long long micros(const timeval &t)
{
    return t.tv_sec * 1000000LL + t.tv_usec;
}

long long micros_now()
{
    timeval now;
    gettimeofday(&now, nullptr);
    return micros(now);
}

TEST(FrameTimer, DueAfterTheDelayUntilStopped)
{
    e2e::XtApp app;
    Widget w = app.create_screen(64, 48);
    EXPECT_EQ(micros(next_frame_due(w).due), 0) << "no frame before start_frames";

    const long long before = micros_now();
    start_frames(w, 40);
    const long long after = micros_now();
    const FrameDue next = next_frame_due(w);
    EXPECT_EQ(next.interval, 40000);
    EXPECT_GE(micros(next.due), before + 40000);
    EXPECT_LE(micros(next.due), after + 40000);

    start_frames(w, -5);  // counts as no delay
    EXPECT_EQ(next_frame_due(w).interval, 0);
    EXPECT_TRUE(timer_due(app.context()));
    stop_frames(w);
    EXPECT_FALSE(timer_due(app.context()));
    EXPECT_EQ(micros(next_frame_due(w).due), 0);
}

TEST(FrameTimer, DestroyRemovesTheTimerItsLastFrameArmed)
{
    e2e::XtApp app;
    Widget w = app.create_screen(64, 48);
    start_frames(w, 0);
    XtAppProcessEvent(app.context(), XtIMTimer);  // a frame, which arms the next
    ASSERT_EQ(screen_part(w).framesDrawn, 1u);
    ASSERT_TRUE(timer_due(app.context()));  // at delay 0 the next one is due at once

    XtDestroyWidget(w);
    EXPECT_FALSE(timer_due(app.context()));
}

// The first widget is destroyed with its frame due. Had its timer stayed, it
// would take every other turn from the second one's, on a freed record (the
// sanitizer build stops at the first).
TEST(FrameTimer, AnotherWidgetsFramesRunOnAfterOneIsDestroyed)
{
    constexpr unsigned long kFrames = 20;
    e2e::XtApp app;
    Widget first = app.create_screen(64, 48);
    screen_part(first).flight.cursorDx = 100;  // the view turns: every frame draws
    start_frames(first, 0);
    for (int i = 0; i < 3; ++i)
        XtAppProcessEvent(app.context(), XtIMTimer);
    ASSERT_EQ(screen_part(first).framesDrawn, 3u);

    Widget shell = XtVaAppCreateShell("dirnaut", "Dirnaut", applicationShellWidgetClass, app.display(), nullptr);
    Widget second = XtVaCreateManagedWidget("screen1", mainScreenWidgetClass, shell, XtNwidth, 64, XtNheight, 48,
                                            nullptr);
    XtRealizeWidget(shell);
    screen_part(second).flight.cursorDx = 100;
    start_frames(second, 0);
    XtDestroyWidget(first);

    for (unsigned long i = 0; i < kFrames; ++i) {
        ASSERT_TRUE(timer_due(app.context()));
        XtAppProcessEvent(app.context(), XtIMTimer);
    }
    EXPECT_EQ(screen_part(second).framesDrawn, kFrames);
    XtDestroyWidget(shell);
    EXPECT_FALSE(timer_due(app.context()));
}

}  // namespace
