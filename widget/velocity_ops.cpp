/*
 * Setters behind the input actions: velocity changes go through the navigation math, and the
 * cursor is held as an offset from the viewport centre.
 */
#include "widget/velocity_ops.h"

#include "navigation/velocity_math.h"
#include "widget/MainScreenP.h"
#include "widget/pointer_watch.h"

void velocity_set(Widget w, double x)
{
    screen_part(w).flight.velocity = x;
}

void velocity_add(Widget w, double x)
{
    MainScreenPart &ms = screen_part(w);
    ms.flight.velocity = velocity_after_add(ms.flight.velocity, x);
}

void velocity_brake(Widget w, double x)
{
    MainScreenPart &ms = screen_part(w);
    ms.flight.velocity = velocity_after_brake(ms.flight.velocity, x);
}

void cursor_move_to(Widget w, double a, double b)
{
    MainScreenPart &ms = screen_part(w);
    ms.flight.cursorDx = cursor_offset_to(a, ms.view.centerX);
    ms.flight.cursorDy = cursor_offset_to(b, ms.view.centerY);
}

void cursor_move_by(Widget w, double a, double b)
{
    MainScreenPart &ms = screen_part(w);
    // A move of zero on both axes means follow the pointer, not move by nothing: a pointer at
    // 500,300 with centre 400,300 gives offsets 100,0.
    if (a == 0 && b == 0) {
        // Follow the pointer. When it is on another screen the cursor keeps
        // its previous offset.
        if (int x, y; pointer_position(w, x, y)) {
            ms.flight.cursorDx = x - ms.view.centerX;
            ms.flight.cursorDy = y - ms.view.centerY;
        }
        return;
    }
    ms.flight.cursorDx = cursor_offset_by(a, ms.view.centerX, ms.flight.cursorDx);
    ms.flight.cursorDy = cursor_offset_by(b, ms.view.centerY, ms.flight.cursorDy);
}
