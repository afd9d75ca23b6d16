#pragma once

#include <X11/Intrinsic.h>

#include "render/draw_tree.h"

class Canvas;
struct FrameInputs;
struct MainScreenPart;

// One frame: apply the installed operations, move the viewer, draw the scene
// and the instruments off-screen, show them, then serve the directory requests.
void frame_tick(Widget w);

// The frame's scene on the canvas: fills the scene's render context from the
// inputs, places every reachable star and draws the stack levels. Hands back
// the star found under the cursor and the galaxy to enter, if any; the
// widget's own fields are left alone.
SceneFound draw_scene(const MainScreenPart &ms, const FrameInputs &in, Canvas &canvas);
// What the scene found, applied: the picked star kept, and at most one
// galaxy entered or left, rescaling the velocity with it.
void apply_scene(MainScreenPart &ms, const SceneFound &found);

// The frame drawn from the inputs: the pixmap cleared, the scene drawn and
// applied, and the instruments and overlays drawn over it (showing the flight
// as the scene left it) into the part's frame record, which is sent unless
// it repeats the last frame sent; the window is refreshed when it was sent
// or a message lies over it. True when the frame was sent.
bool draw_frame(Widget w, const FrameInputs &in);

// Limits the cursor offset to 0.8 of the half-size on each axis.
void clamp_cursor(int &dx, int &dy, int centerX, int centerY);
