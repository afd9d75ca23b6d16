// Frames back to back (delay 0): frames per second of the program's frame
// loop (the toolkit's main loop with the frame timer, the viewer turning so
// that every frame draws) against the loop as it was: a copy GC that asks for
// exposure events and no dispatch of waiting events before a frame. Rounds of
// the two alternate; min/median/max of each, and the ratio of the medians.
// Two figures per round: frames per wall-clock second, which a busy machine
// disturbs, and frames per second of CPU that the program and its X server
// spent together, which it hardly does. Starts an Xvfb of its own.
// usage: back_to_back_bench [rounds]

#include <X11/IntrinsicP.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "shell/options.h"
#include "shell/tick.h"
#include "widget/MainScreen.h"
#include "widget/MainScreenP.h"
#include "widget/frame_tick.h"
#include "widget/frame_timer.h"

namespace {

constexpr double kRoundSeconds = 2.0;
char appClass[] = "Dirnaut";
char screenName[] = "screen1";

// The frame timer as it was: a frame, then the timer again.
void old_tick(XtPointer data, XtIntervalId *)
{
    Widget w = static_cast<Widget>(data);
    frame_tick(w);
    XtAppAddTimeOut(XtWidgetToApplicationContext(w), frame_interval(appData.delayTicks), old_tick, data);
}

bool roundOver = false;
bool woken = false;

// Ends a round: the widget's frames stop, and the old loop's frame after this
// arms a timer that is never due.
void end_round(XtPointer data, XtIntervalId *)
{
    roundOver = true;
    appData.delayTicks = 1 << 30;
    stop_frames(static_cast<Widget>(data));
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

// CPU time of this process and of the server, in seconds.
double client_cpu()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double process_cpu(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = 0;
    in >> ns;
    return ns / 1e9;
}

struct Rates {
    double wall;  // frames per second
    double cpu;   // frames per second of client and server CPU
};

// One round, the loop run as the toolkit's main loop runs it.
Rates run_round(XtAppContext app, Widget w, pid_t server, bool before)
{
    MainScreenPart &ms = screen_part(w);
    Display *dpy = XtDisplay(w);
    XSync(dpy, True);  // no events left over from the other loop
    XSetGraphicsExposures(dpy, ms.copyGC, before ? True : False);
    roundOver = woken = false;
    appData.delayTicks = 0;
    const unsigned long first = ms.framesDrawn;
    const auto start = std::chrono::steady_clock::now();
    const double cpu0 = client_cpu() + process_cpu(server);
    XtAppAddTimeOut(app, static_cast<unsigned long>(kRoundSeconds * 1000), end_round, w);
    if (before)
        XtAppAddTimeOut(app, 0, old_tick, w);
    else
        start_frames(w, 0);
    while (!(roundOver && woken)) {
        XEvent ev;
        XtAppNextEvent(app, &ev);
        XtDispatchEvent(&ev);
    }
    XSync(dpy, False);  // the server has done the round's work
    const double cpu = client_cpu() + process_cpu(server) - cpu0;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(ms.framesDrawn - first);
    return {frames / seconds, frames / cpu};
}

// An Xvfb on a free display; DISPLAY names it.
pid_t start_server()
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1024x768x24",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // The display number and a newline, once the server is ready.
    std::string number;
    for (char c; number.size() < 16;) {
        const ssize_t n = read(fds[0], &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || c == '\n')
            break;
        number += c;
    }
    close(fds[0]);
    if (pid < 0 || number.empty())
        return -1;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return pid;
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

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    argc = 1;
    const pid_t server = start_server();
    if (server < 0) {
        std::fprintf(stderr, "back_to_back_bench: cannot start Xvfb\n");
        return 1;
    }
    XtAppContext app;
    Widget toplevel = XtVaAppInitialize(&app, appClass, options, optionCount, &argc, argv, fallbackResources, nullptr);
    Widget w = XtVaCreateManagedWidget(screenName, mainScreenWidgetClass, toplevel, nullptr);
    XtRealizeWidget(toplevel);
    appData.delayTicks = 0;
    // Turning in place at the start: every frame draws the same amount.
    screen_part(w).flight.cursorDx = 100;
    frame_tick(w);  // builds the surfaces
    XtAppAddBlockHook(app, wake_after_round, w);

    std::vector<double> wallBefore, wallAfter, cpuBefore, cpuAfter;
    for (int round = 0; round < rounds; ++round) {
        const Rates b = run_round(app, w, server, true);
        const Rates a = run_round(app, w, server, false);
        wallBefore.push_back(b.wall);
        cpuBefore.push_back(b.cpu);
        wallAfter.push_back(a.wall);
        cpuAfter.push_back(a.cpu);
    }
    std::printf("delay 0, %d alternated rounds of %.0f s each; min / median / max\n", rounds, kRoundSeconds);
    const auto row = [](const char *what, const std::vector<double> &v) {
        const Spread s = spread(v);
        std::printf("  %-44s %8.1f %8.1f %8.1f\n", what, s.min, s.median, s.max);
    };
    row("frames per second, before:", wallBefore);
    row("frames per second, after:", wallAfter);
    row("frames per CPU second (client+server), before:", cpuBefore);
    row("frames per CPU second (client+server), after:", cpuAfter);
    std::printf("  ratio of medians after / before: %.3f per second, %.3f per CPU second\n",
                spread(wallAfter).median / spread(wallBefore).median,
                spread(cpuAfter).median / spread(cpuBefore).median);
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return 0;
}
