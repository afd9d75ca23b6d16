#pragma once

#include <X11/Intrinsic.h>

#include "hud/hud.h"
#include "hud/message.h"

// The widget's instruments and messages as the hud draws them.
HudFrame hud_frame(Widget w);
MessagePen message_pen(Widget w);

// The notice that a directory scan shows on the widget given as client.
void show_scan_notice(void *client, const char *path);
