// The frame timer's wait: no busy loop before the timer is due, in the
// toolkit's wait or the program's loop, and the timer still never fires early.

#include <gtest/gtest.h>

#include <sys/time.h>

#include <string>

#include "shell/tick.h"
#include "shell/timer_wait.h"
#include "tests/support/xt_app.h"
#include "widget/MainScreen.h"
#include "widget/MainScreenP.h"

namespace {

constexpr int kInterval = 50;  // the default frame delay, ms
constexpr int kTicks = 20;

struct Counts {
    XtAppContext app;
    int waits = 0;  // rounds in which the toolkit was about to wait
    int ticks = 0;
    double earliest = 1e9;  // shortest time from one frame's start to the next one's, ms
    timeval last{};         // the last frame's start, or the frames' start
};
Counts *counts = nullptr;

double ms_since(const timeval &t)
{
    timeval now;
    gettimeofday(&now, nullptr);
    return (now.tv_sec - t.tv_sec) * 1e3 + (now.tv_usec - t.tv_usec) / 1e3;
}

void count_wait(XtPointer data)
{
    ++static_cast<Counts *>(data)->waits;
}

// Installed as the actions install their operations, so every frame applies
// it near its start; the widget arms the next frame after the frame ends.
void count_frame(Widget, double)
{
    Counts &c = *counts;
    const double elapsed = ms_since(c.last);
    c.earliest = elapsed < c.earliest ? elapsed : c.earliest;
    gettimeofday(&c.last, nullptr);
    if (++c.ticks >= kTicks)
        XtAppSetExitFlag(c.app);
}

// A widget's frames with the waits installed and every round of the
// toolkit's own wait counted.
class TimerWait : public testing::Test {
protected:
    void SetUp() override
    {
        install_timer_wait(app.context(), w);
        XtAppAddBlockHook(app.context(), count_wait, &c);
        counts = &c;
        screen_part(w).velocityOp = count_frame;
        gettimeofday(&c.last, nullptr);
        start_frames(w, kInterval);
    }

    e2e::XtApp app;
    Widget w = app.create_screen(64, 48);
    Counts c{app.context()};
};

TEST_F(TimerWait, TheToolkitWaitsAFewRoundsPerFrameAndTheTimerIsNeverEarly)
{
    while (c.ticks < kTicks)
        XtAppProcessEvent(app.context(), XtIMAll);
    // A round waits until the timer is due or X input comes: two or three
    // rounds a frame, fewer when a busy machine wakes the process late. The
    // toolkit's own wait, rounded down to whole milliseconds, spins in the
    // last millisecond: tens of rounds a frame, hundreds on a fast machine.
    // The bound leaves room for a stray wake-up in every frame.
    const double perFrame = static_cast<double>(c.waits) / kTicks;
    RecordProperty("rounds_per_frame", std::to_string(perFrame));
    EXPECT_LT(perFrame, 8.0);
    EXPECT_GE(c.earliest, static_cast<double>(kInterval));
}

// The program's loop sleeps until the frame is due itself: the toolkit gets
// to wait (the block hook runs) in hardly any frame, and one sleep ends at the
// frame. The sleep keeps the kernel's steady clock and the toolkit the time of
// day, which a clock being slewed may run a few microseconds behind; the
// toolkit then waits those out itself. Its own wait would take every frame.
TEST_F(TimerWait, TheProgramsLoopSleepsUntilTheFrameAndTheToolkitHardlyWaits)
{
    run_event_loop(app.context(), w);
    EXPECT_EQ(c.ticks, kTicks);
    RecordProperty("toolkit_waits", c.waits);
    EXPECT_LT(c.waits, kTicks / 4);
    EXPECT_GE(c.earliest, static_cast<double>(kInterval));
}

}  // namespace
