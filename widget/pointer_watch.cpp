#include "widget/pointer_watch.h"

#include "base/guarded.h"
#include "widget/MainScreenP.h"

namespace {

void place(PointerPlace &p, int x, int y)
{
    p.x = x;
    p.y = y;
    p.known = True;
}

// Inside the window every move is a motion event; during the button grab the
// moves outside are too. A leave ends that, and so may a button's release
// (the grab ends with it, wherever the pointer is).
void TrackPointer(Widget w, XtPointer, XEvent *event, Boolean *)
{
    PointerPlace &p = screen_part(w).pointer;
    switch (event->type) {
    case MotionNotify:
        if (event->xmotion.same_screen)
            place(p, event->xmotion.x, event->xmotion.y);
        break;
    case EnterNotify:
        p.inside = True;
        if (event->xcrossing.same_screen)
            place(p, event->xcrossing.x, event->xcrossing.y);
        break;
    case LeaveNotify:
        p.inside = False;
        p.known = False;
        break;
    default:
        p.known = False;
        break;
    }
}

// A window moved, resized or reparented under a still pointer changes where
// the pointer is in it, and no motion event says so.
void ForgetPointer(Widget, XtPointer client, XEvent *, Boolean *)
{
    screen_part(static_cast<Widget>(client)).pointer.known = False;
}

constexpr char kTrackPointer[] = "pointer watch", kForgetPointer[] = "pointer watch on moves";

}  // namespace

void watch_pointer(Widget w)
{
    XtAddEventHandler(w, PointerMotionMask | EnterWindowMask | LeaveWindowMask | ButtonReleaseMask, False,
                      guarded<TrackPointer, kTrackPointer>, nullptr);
    XtAddEventHandler(w, StructureNotifyMask, False, guarded<ForgetPointer, kForgetPointer>, w);
    if (Widget shell = XtParent(w); shell != nullptr)
        XtAddEventHandler(shell, StructureNotifyMask, False, guarded<ForgetPointer, kForgetPointer>, w);
}

bool pointer_position(Widget w, int &x, int &y)
{
    PointerPlace &p = screen_part(w).pointer;
    if (!p.known) {
        Window root, child;
        int rootX, rootY;
        unsigned int mask;
        if (!XQueryPointer(XtDisplay(w), XtWindow(w), &root, &child, &rootX, &rootY, &x, &y, &mask))
            return false;
        // Only inside the window will the next move be reported.
        p.x = x;
        p.y = y;
        p.known = p.inside;
        return true;
    }
    x = p.x;
    y = p.y;
    return true;
}
