#pragma once

#include <X11/Intrinsic.h>

#include "hud/draw.h"
#include "hud/message.h"

class Canvas;
struct FrameInputs;
struct MainScreenPart;

// The frame's instruments as the hud draws them on the canvas (null: nothing
// to draw on), with the star the frame's scene found under the cursor.
HudFrame hud_frame(MainScreenPart &ms, const FrameInputs &in, Canvas *canvas);
MessagePen message_pen(Widget w);

// The notice that a directory scan shows on the widget given as client.
void show_scan_notice(void *client, const char *path);
