#pragma once

#include <X11/Intrinsic.h>

#include <string>

struct HudFrame;

// Messages laid straight over the window: the scan notice and the alert
// action's text. The hud draws them on the window's canvas and the widget
// flushes at once, so a notice shows while its scan is waited for; they stay
// until the next frame's copy covers them. While one lies there further ones
// are dropped, and so are those that come while the widget has no surfaces
// (before the first frame, between a resize and the next frame).

// Draws the text as the frame's record f has messages drawn; true when it
// was drawn.
bool show_notice(Widget w, const HudFrame &f, const std::string &text);
// The alert action's text from the user: "%%" is a percent sign, and every
// other percent sequence stands as written.
bool show_alert(Widget w, const char *text);

// Where a request pass shows its scan notice: the widget, and the record of
// the frame whose pass it is.
struct NoticeSite {
    Widget widget;
    const HudFrame *hud;
};
// Shows the notice of a scan that starts; the client is a NoticeSite.
void show_scan_notice(void *client, const char *path);
