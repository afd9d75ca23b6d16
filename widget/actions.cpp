// Input actions: they only store an operation, a mode or a flag; the next
// frame applies it. The exceptions write a report line, show a message or quit.

#include "widget/actions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "base/guarded.h"
#include "base/template_text.h"
#include "universe/star.h"
#include "widget/MainScreenP.h"
#include "widget/copy_path.h"
#include "widget/event_pick.h"
#include "widget/find_line.h"
#include "widget/fly_to.h"
#include "widget/help.h"
#include "widget/notices.h"
#include "widget/run_open.h"
#include "widget/velocity_ops.h"

char defaultTranslations[] =
    "  \t<Motion>: moveCursor()\n"
    "\t<Btn1Up>: brake(0.1)\n"
    "\t<Btn3Up>: brake(0.1)\n"
    "\t~Shift<Btn1Down>: stop() addVelocity(0.05)\n"
    "\tShift<Btn1Down>: stop() addVelocity(1.0)\n"
    "\t~Shift<Btn3Down>: stop() addVelocity(-0.05)\n"
    "\tShift<Btn3Down>: stop() addVelocity(-1.0)\n"
    "\t<Btn2Up>: open()\n"
    "\t<KeyUp>: moveCursorTo(0, 0) brake(0.1)\n"
    "\t<KeyDown>Left: moveCursor(-0.2, 0)\n"
    "\t<KeyDown>Right: moveCursor( 0.2, 0)\n"
    "\t<KeyDown>Up: moveCursor(0, -0.2)\n"
    "\t<KeyDown>Down: moveCursor(0,  0.2)\n"
    "\t~Shift<KeyDown>space: stop() addVelocity(0.05)\n"
    "\tShift<KeyDown>b: stop() addVelocity(-1.0)\n"
    "\t~Shift<KeyDown>space: stop() addVelocity(0.05)\n"
    "\tShift<KeyDown>b: stop() addVelocity(-1.0)\n"
    "\t<KeyDown>z: reposition()\n"
    "\t<KeyDown>x: changeFlyingMode()\n"
    "\t<KeyDown>v: toggleShowing(info) toggleShowing(measure) toggleShowing(label)\n"
    "\t<KeyDown>m: toggleShowing(measure)\n"
    "\t<KeyDown>n: autopilot()\n"
    "\t<KeyDown>h: autopilot(/home/kestrel)\n"
    "\t<KeyDown>i: getInfo()\n"
    "\t<KeyDown>Return : open()\n"
    "\t<KeyDown>o: open(\"open %s\")\n"
    "\t<KeyDown>f: freeze()\n"
    "\t<KeyDown>q: quit()\n";

bool open_command(const Star *picked, const char *templateText, char *out, unsigned long size)
{
    if (picked == nullptr || picked->parent == nullptr || size == 0)
        return false;
    char path[1024];
    std::snprintf(path, sizeof path, "%s%s", picked->parent->path, picked->name);
    std::snprintf(out, size, "%s", expand_template(templateText, path).c_str());
    return true;
}

namespace {

// atof also reads "nan", "inf" and overflowing numbers; such a value would
// spread into every position for good, so it counts as no number.
double number(String *params, Cardinal n, Cardinal i)
{
    const double v = i < n ? std::atof(params[i]) : 0.0;
    return std::isfinite(v) ? v : 0.0;
}

void install_velocity(Widget w, VelocityOp op, String *params, Cardinal *n)
{
    MainScreenPart &ms = screen_part(w);
    ms.velocityOp = op;
    ms.velocityOpArg = number(params, *n, 0);
}

// One parameter counts as none: the cursor actions take both numbers or neither.
void install_cursor(Widget w, CursorOp op, String *params, Cardinal *n)
{
    MainScreenPart &ms = screen_part(w);
    ms.cursorOp = op;
    const bool both = *n >= 2;
    ms.cursorOpArgX = both ? number(params, *n, 0) : 0.0;
    ms.cursorOpArgY = both ? number(params, *n, 1) : 0.0;
    if (ms.cursorOpArgX != 0 || ms.cursorOpArgY != 0)
        take_controls(ms);
}

// The person's own steering ends a journey of the autopilot; releasing a key
// or a button (a brake, the cursor back to the centre) and moving the pointer
// do not.
void SetVelocity(Widget w, XEvent *, String *params, Cardinal *n)
{
    take_controls(screen_part(w));
    install_velocity(w, velocity_set, params, n);
}

void AddVelocity(Widget w, XEvent *, String *params, Cardinal *n)
{
    take_controls(screen_part(w));
    install_velocity(w, velocity_add, params, n);
}

// One step of addVelocity's law at once, for a wheel notch: its press and
// release come together, so an operation held between them would last no
// frame. The flight then keeps the speed it has reached.
void StepVelocity(Widget w, XEvent *, String *params, Cardinal *n)
{
    MainScreenPart &ms = screen_part(w);
    take_controls(ms);
    velocity_add(w, number(params, *n, 0));
    ms.velocityOp = nullptr;
}

void Brake(Widget w, XEvent *, String *params, Cardinal *n)
{
    install_velocity(w, velocity_brake, params, n);
}

void MoveCursorTo(Widget w, XEvent *, String *params, Cardinal *n)
{
    install_cursor(w, cursor_move_to, params, n);
}

void MoveCursor(Widget w, XEvent *, String *params, Cardinal *n)
{
    install_cursor(w, cursor_move_by, params, n);
}

void Reposition(Widget w, XEvent *, String *, Cardinal *)
{
    take_controls(screen_part(w));
    screen_part(w).flight.navigationState = NAVIGATION_RELEVELLING;
}

void ChangeFlyingMode(Widget w, XEvent *, String *params, Cardinal *n)
{
    MainScreenPart &ms = screen_part(w);
    take_controls(ms);
    if (*n == 0)
        ms.flight.flyingMode = ms.flight.flyingMode == FLYING_POLAR ? FLYING_CARTESIAN : FLYING_POLAR;
    else if (strcasecmp(params[0], "polar") == 0)
        ms.flight.flyingMode = FLYING_POLAR;
    else if (strcasecmp(params[0], "cartesian") == 0)
        ms.flight.flyingMode = FLYING_CARTESIAN;
}

void ToggleShowing(Widget w, XEvent *, String *params, Cardinal *n)
{
    if (*n == 0)
        return;
    MainScreenPart &ms = screen_part(w);
    if (strcasecmp(params[0], "info") == 0)
        ms.showInfo = !ms.showInfo;
    else if (strcasecmp(params[0], "measure") == 0)
        ms.showMeasure = !ms.showMeasure;
    else if (strcasecmp(params[0], "label") == 0)
        ms.showLabel = !ms.showLabel;
}

void Open(Widget w, XEvent *event, String *params, Cardinal *n)
{
    if (*n == 0)
        return;
    MainScreenPart &ms = screen_part(w);
    // A command that runs takes the star under the pointer at the event; the
    // report line alone stays with the last frame's pick.
    const Star *picked = ms.runCommands ? star_at_event(w, event) : ms.pickedStar;
    char command[1024];
    if (!open_command(picked, params[0], command, sizeof command))
        return;
    std::fprintf(stderr, "exec: \"%s\"\n", command);
    if (ms.runCommands)
        run_open(ms, picked, params[0]);
}

void Nothing(Widget, XEvent *, String *, Cardinal *) {}

void Autopilot(Widget, XEvent *, String *params, Cardinal *n)
{
    std::fputs("MainScreen: act_autopilot", stderr);
    if (*n >= 1)
        std::fprintf(stderr, "(%s)", params[0]);
    std::fputc('\n', stderr);
}

void FlyTo(Widget w, XEvent *event, String *params, Cardinal *n)
{
    if (*n >= 1)
        fly_to(screen_part(w), params[0], nullptr);
    else
        fly_to(screen_part(w), nullptr, star_at_event(w, event));
}

void Home(Widget w, XEvent *, String *, Cardinal *)
{
    ask_home(screen_part(w));
}

void Help(Widget w, XEvent *, String *, Cardinal *)
{
    help_toggle(w);
}

void CopyPath(Widget w, XEvent *event, String *, Cardinal *)
{
    copy_path(w, event);
}

void Find(Widget w, XEvent *, String *, Cardinal *)
{
    find_open(w);
}

void Freeze(Widget w, XEvent *, String *, Cardinal *)
{
    MainScreenPart &ms = screen_part(w);
    ms.flight.frozen = !ms.flight.frozen;
}

void Alert(Widget w, XEvent *, String *params, Cardinal *n)
{
    if (*n >= 1)
        show_alert(w, params[0]);
}

void Quit(Widget, XEvent *, String *, Cardinal *)
{
    std::exit(0);
}

char nSetVelocity[] = "setVelocity", nAddVelocity[] = "addVelocity", nBrake[] = "brake",
     nMoveCursorTo[] = "moveCursorTo", nMoveCursor[] = "moveCursor", nReposition[] = "reposition",
     nChangeFlyingMode[] = "changeFlyingMode", nToggleShowing[] = "toggleShowing", nOpen[] = "open",
     nGetInfo[] = "getInfo", nAutopilot[] = "autopilot", nStop[] = "stop", nFreeze[] = "freeze", nAlert[] = "alert",
     nQuit[] = "quit", nFlyTo[] = "flyTo", nHome[] = "home", nFind[] = "find", nHelp[] = "help",
     nCopyPath[] = "copyPath", nStepVelocity[] = "stepVelocity";

}  // namespace

// Each behind the boundary that keeps an exception out of the toolkit: a
// failed action is reported by its name and ignored.
XtActionsRec mainScreenActions[] = {
    {nSetVelocity, guarded<SetVelocity, nSetVelocity>},
    {nAddVelocity, guarded<AddVelocity, nAddVelocity>},
    {nBrake, guarded<Brake, nBrake>},
    {nMoveCursorTo, guarded<MoveCursorTo, nMoveCursorTo>},
    {nMoveCursor, guarded<MoveCursor, nMoveCursor>},
    {nReposition, guarded<Reposition, nReposition>},
    {nChangeFlyingMode, guarded<ChangeFlyingMode, nChangeFlyingMode>},
    {nToggleShowing, guarded<ToggleShowing, nToggleShowing>},
    {nOpen, guarded<Open, nOpen>},
    {nGetInfo, guarded<Nothing, nGetInfo>},
    {nAutopilot, guarded<Autopilot, nAutopilot>},
    {nStop, guarded<Nothing, nStop>},
    {nFreeze, guarded<Freeze, nFreeze>},
    {nAlert, guarded<Alert, nAlert>},
    {nQuit, guarded<Quit, nQuit>},
    {nFlyTo, guarded<FlyTo, nFlyTo>},
    {nHome, guarded<Home, nHome>},
    {nFind, guarded<Find, nFind>},
    {nHelp, guarded<Help, nHelp>},
    {nCopyPath, guarded<CopyPath, nCopyPath>},
    {nStepVelocity, guarded<StepVelocity, nStepVelocity>},
};
const Cardinal mainScreenActionCount = XtNumber(mainScreenActions);
