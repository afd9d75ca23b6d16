#pragma once

#include <string>

class Canvas;
struct HudFrame;

// A message of newline-ended lines laid over the window (the scan notice,
// the alert action's text): the widget puts it straight on the window, so it
// shows at once and stays until the next frame's copy covers it.

// Draws the text centred on the frame's view in the messages' GC and font;
// a text longer than the message buffer is cut, keeping a final newline so
// that its last line still shows.
void draw_message(Canvas &canvas, const HudFrame &f, const std::string &text);

// The notice a directory scan shows while it runs.
std::string scan_notice_text(const char *path);
