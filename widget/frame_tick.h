#pragma once

#include <X11/Intrinsic.h>

class Canvas;
struct FrameInputs;
struct MainScreenPart;

// One frame: apply the installed operations, move the viewer, draw the scene
// and the instruments off-screen, show them, then serve the directory requests.
void frame_tick(Widget w);

// After the frame: the directory requests the drawing posted are served (a
// scan shows its notice), the widget's pointers into the tree follow what
// changed, and a change of the tree is counted.
void request_pass(Widget w);

// The frame's scene on the canvas: fills the part's render context from the
// inputs, places every reachable star, draws the stack levels, keeps the star
// found under the cursor, and enters or leaves at most one galaxy, rescaling
// the velocity with it.
void draw_scene(MainScreenPart &ms, const FrameInputs &in, Canvas &canvas);

// The frame drawn from the inputs: the pixmap cleared, the scene and the
// instruments drawn into the part's frame record, which is sent unless it
// repeats the last frame sent; the window is refreshed when it was sent or
// a message lies over it. True when the frame was sent.
bool draw_frame(Widget w, const FrameInputs &in);

// Limits the cursor offset to 0.8 of the half-size on each axis.
void clamp_cursor(int &dx, int &dy, int centerX, int centerY);
