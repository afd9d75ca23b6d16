/*
 * Watches for events after which a held key's or button's release may never reach the widget:
 * focus leaving the shell, unmapping, or a leave caused by a grab. When one comes, it installs
 * what a release would: the cursor moved to the centre and a brake of 0.1. Every handler is
 * wrapped in guarded under a name, and each gets the widget as its client, so the shell's handler
 * acts on the widget. center_on_leave adds a separate handler that only centres the cursor.
 */
#include "widget/held_input.h"

#include "base/guarded.h"
#include "widget/MainScreenP.h"
#include "widget/velocity_ops.h"

namespace {

// The braking of a key or button release in the default bindings.
constexpr double kReleaseBrake = 0.1;

// Focus moving between the shell and the widget stays with the program.
bool focus_leaves(const XFocusChangeEvent &e)
{
    // Focus passing to an inferior window, such as the widget inside the shell, stays with the
    // program and is not a loss.
    return e.type == FocusOut && e.detail != NotifyInferior;
}

void HeldInputLost(Widget, XtPointer client, XEvent *event, Boolean *)
{
    // A leave counts here only in grab mode; an ordinary leave is left to PointerLeft.
    const bool lost = (event->type == FocusOut && focus_leaves(event->xfocus)) || event->type == UnmapNotify ||
                      (event->type == LeaveNotify && event->xcrossing.mode == NotifyGrab);
    if (lost)
        release_held_input(static_cast<Widget>(client));
}

void PointerLeft(Widget, XtPointer client, XEvent *event, Boolean *)
{
    // A leave into a child window does not count as leaving.
    if (event->type != LeaveNotify || event->xcrossing.detail == NotifyInferior)
        return;
    MainScreenPart &ms = screen_part(static_cast<Widget>(client));
    ms.cursorOp = cursor_move_to;
    ms.cursorOpArgX = 0;
    ms.cursorOpArgY = 0;
}

constexpr char kHeldInputLost[] = "held input watch", kPointerLeft[] = "centre on leave";

}  // namespace

void release_held_input(Widget w)
{
    MainScreenPart &ms = screen_part(w);
    ms.cursorOp = cursor_move_to;
    ms.cursorOpArgX = 0;
    ms.cursorOpArgY = 0;
    ms.velocityOp = velocity_brake;
    ms.velocityOpArg = kReleaseBrake;
}

void watch_held_input(Widget w)
{
    XtAddEventHandler(w, StructureNotifyMask | LeaveWindowMask, False, guarded<HeldInputLost, kHeldInputLost>, w);
    // Without a parent shell, only the widget's own events are watched.
    if (Widget shell = XtParent(w); shell != nullptr)
        XtAddEventHandler(shell, FocusChangeMask | StructureNotifyMask, False, guarded<HeldInputLost, kHeldInputLost>,
                          w);
}

void center_on_leave(Widget w)
{
    XtAddEventHandler(w, LeaveWindowMask, False, guarded<PointerLeft, kPointerLeft>, w);
}
