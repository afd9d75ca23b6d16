/*
 * Turns a delay into a toolkit interval, arms an Xt timeout while keeping its id and due time of
 * day, and removes it by that id.
 */
#include "widget/frame_timer.h"

#include <ctime>

namespace {

constexpr long kMicrosPerSecond = 1000000;

}  // namespace

unsigned long frame_interval(int delayMs)
{
    return delayMs < 0 ? 0UL : static_cast<unsigned long>(delayMs);
}

void frame_timer_arm(FrameTimer &timer, XtAppContext app, XtTimerCallbackProc proc, XtPointer data)
{
    const unsigned long interval = timer.interval;
    timer.id = XtAppAddTimeOut(app, interval, proc, data);
    timeval &due = timer.due;
    gettimeofday(&due, nullptr);
    // For example, 1500 ms adds 1 s and 500000 µs. If tv_usec held 700000, it reaches 1200000 and
    // carries to one more second and 200000.
    const unsigned long seconds = interval / 1000;
    due.tv_sec += static_cast<time_t>(seconds);
    due.tv_usec += static_cast<suseconds_t>((interval - seconds * 1000) * 1000);
    if (due.tv_usec >= kMicrosPerSecond) {
        due.tv_usec -= kMicrosPerSecond;
        ++due.tv_sec;
    }
}

void frame_timer_remove(FrameTimer &timer)
{
    // An id of 0 means no timer is armed, so removing it again does nothing.
    if (timer.id != 0)
        XtRemoveTimeOut(timer.id);
    timer.id = 0;
}
