#pragma once

#include <X11/Intrinsic.h>

struct MainScreenPart;

// One frame: apply the installed operations, move the viewer, draw the scene
// and the instruments off-screen, show them, then serve the directory requests.
void frame_tick(Widget w);

// The frame's scene on the part's pixmap: fills the render context, places
// every reachable star, draws the stack levels, keeps the star found under
// the cursor, and enters or leaves at most one galaxy, rescaling the velocity
// with it.
void draw_scene(MainScreenPart &ms, Display *dpy, int width, int height);

// Limits the cursor offset to 0.8 of the half-size on each axis.
void clamp_cursor(int &dx, int &dy, int centerX, int centerY);
