// Frames back to back (delay 0): frames per second of the program's frame
// loop (the toolkit's main loop with the frame timer, the viewer turning so
// that every frame draws) against the loop as it was: a copy GC that asks for
// exposure events and no dispatch of waiting events before a frame. Rounds of
// the two alternate; min/median/max of each, and the ratio of the medians.
// Wall-clock frames, so the X server's share of a frame counts too. Runs on
// the X server named by DISPLAY (xvfb-run -a build/bench/back_to_back_bench).

#include <X11/IntrinsicP.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "render/trig_tables.h"
#include "shell/app.h"
#include "shell/options.h"
#include "shell/timer_wait.h"
#include "universe/universe.h"
#include "widget/MainScreen.h"
#include "widget/MainScreenP.h"
#include "widget/frame_tick.h"

extern "C" int __real_XCopyArea(Display *, Drawable, Drawable, GC, int, int, unsigned, unsigned, int, int);

namespace {

long copies = 0;  // one per drawn frame

constexpr int kRounds = 7;
constexpr double kRoundSeconds = 2.0;
char appClass[] = "Dirnaut";
char screenName[] = "screen1";

// The frame timer as it was: a frame, then the timer again.
void old_tick(XtPointer data, XtIntervalId *)
{
    Widget w = static_cast<Widget>(data);
    frame_tick(w);
    arm_frame_timer(XtWidgetToApplicationContext(w), frame_interval(appData.delayTicks), old_tick, data);
}

bool roundOver = false;
bool woken = false;

// Ends a round: the frame after this arms a timer that is never due.
void end_round(XtPointer, XtIntervalId *)
{
    roundOver = true;
    appData.delayTicks = 1 << 30;
}

// The main loop hands back only events: once the round is over, a message to
// the window ends its wait.
void wake_after_round(XtPointer data)
{
    if (!roundOver || woken)
        return;
    woken = true;
    Widget w = static_cast<Widget>(data);
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = XtWindow(w);
    ev.xclient.format = 32;
    XSendEvent(XtDisplay(w), XtWindow(w), False, NoEventMask, &ev);
    XFlush(XtDisplay(w));
}

// Frames per second of one round, the loop run as the toolkit's main loop runs it.
double run_round(XtAppContext app, Widget w, bool before)
{
    MainScreenPart &ms = screen_part(w);
    Display *dpy = XtDisplay(w);
    XSync(dpy, True);  // no events left over from the other loop
    XSetGraphicsExposures(dpy, ms.copyGC, before ? True : False);
    roundOver = woken = false;
    appData.delayTicks = 0;
    const long first = copies;
    const auto start = std::chrono::steady_clock::now();
    XtAppAddTimeOut(app, static_cast<unsigned long>(kRoundSeconds * 1000), end_round, nullptr);
    arm_frame_timer(app, 0, before ? old_tick : tick_timeout, w);
    while (!(roundOver && woken)) {
        XEvent ev;
        XtAppNextEvent(app, &ev);
        XtDispatchEvent(&ev);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return static_cast<double>(copies - first) / seconds;
}

struct Spread {
    double min, median, max;
};

Spread spread(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2], v.back()};
}

}  // namespace

extern "C" int __wrap_XCopyArea(Display *d, Drawable s, Drawable t, GC gc, int x, int y, unsigned wd, unsigned h,
                                int dx, int dy)
{
    ++copies;
    return __real_XCopyArea(d, s, t, gc, x, y, wd, h, dx, dy);
}

int main(int argc, char **argv)
{
    init_trig_tables();
    init_universe();
    XtAppContext app;
    Widget toplevel = XtVaAppInitialize(&app, appClass, options, optionCount, &argc, argv, fallbackResources, nullptr);
    Widget w = XtVaCreateManagedWidget(screenName, mainScreenWidgetClass, toplevel, nullptr);
    XtRealizeWidget(toplevel);
    appData.delayTicks = 0;
    // Turning in place at the start: every frame draws the same amount.
    screen_part(w).cursorDx = 100;
    frame_tick(w);  // builds the surfaces
    XtAppAddBlockHook(app, wake_after_round, w);

    std::vector<double> before, after;
    for (int round = 0; round < kRounds; ++round) {
        before.push_back(run_round(app, w, true));
        after.push_back(run_round(app, w, false));
    }
    const Spread b = spread(before), a = spread(after);
    std::printf("frames per second at delay 0, %d alternated rounds of %.0f s (min / median / max)\n", kRounds,
                kRoundSeconds);
    std::printf("  before (exposure events, no dispatch before a frame): %7.1f %7.1f %7.1f\n", b.min, b.median, b.max);
    std::printf("  after:                                                %7.1f %7.1f %7.1f\n", a.min, a.median, a.max);
    std::printf("  ratio of medians after / before: %.3f\n", a.median / b.median);
    return 0;
}
