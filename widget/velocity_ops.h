#pragma once

#include <X11/Intrinsic.h>

// The operations the input actions install and every frame applies.
void velocity_set(Widget w, double x);
void velocity_add(Widget w, double x);
void velocity_brake(Widget w, double x);
void cursor_move_to(Widget w, double a, double b);
void cursor_move_by(Widget w, double a, double b);
