#include "widget/event_pick.h"

#include "render/pick_placed.h"
#include "render/scene.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/frame_tick.h"

namespace {

// The event's place in window, when it tells one there.
bool event_place(const XEvent *event, Window window, int &x, int &y)
{
    if (event == nullptr || event->xany.window != window)
        return false;
    switch (event->type) {
    case ButtonPress:
    case ButtonRelease:
        x = event->xbutton.x;
        y = event->xbutton.y;
        return event->xbutton.same_screen;
    case KeyPress:
    case KeyRelease:
        x = event->xkey.x;
        y = event->xkey.y;
        return event->xkey.same_screen;
    case MotionNotify:
        x = event->xmotion.x;
        y = event->xmotion.y;
        return event->xmotion.same_screen;
    default:
        return false;
    }
}

}  // namespace

Star *star_at_event(Widget w, const XEvent *event)
{
    MainScreenPart &ms = screen_part(w);
    int x = 0, y = 0;
    if (ms.scene == nullptr || ms.flight.viewpoint.levels == nullptr || !XtIsRealized(w) ||
        !event_place(event, XtWindow(w), x, y))
        return ms.pickedStar;
    // The cursor the pointer there would set, held inside the frame's limit
    // as the frame holds it: where the crosshair and the info line would be.
    int dx = x - ms.view.centerX, dy = y - ms.view.centerY;
    clamp_cursor(dx, dy, ms.view.centerX, ms.view.centerY);
    return pick_placed(ms.flight.viewpoint, ms.view, &ms.universe->root, ms.scene->children,
                       cursor_at(ms.view.centerX, dx), cursor_at(ms.view.centerY, dy));
}
