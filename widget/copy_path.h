#pragma once

#include <X11/Intrinsic.h>

// The copyPath action's selections: the picked star's full path (the current
// galaxy's when nothing is picked) offered as PRIMARY and CLIPBOARD, as
// UTF8_STRING and STRING, until another client takes them.

// The path that would be copied now: XtMalloc'ed, or null without a galaxy.
char *path_to_copy(Widget w);
// Takes both selections with the path at the event's time.
void copy_path(Widget w, const XEvent *event);
// Frees the text; the toolkit gives up the selections with the widget.
void drop_copied_path(Widget w);
