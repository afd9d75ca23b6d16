#pragma once

#include <X11/Intrinsic.h>

// The copyPath action's selections: the full path of the star under the
// pointer at the action's event (the current galaxy's when none) offered as PRIMARY and CLIPBOARD, as
// UTF8_STRING and STRING, until another client takes them.

struct Star;

// The path copied for star (the current galaxy's when null): XtMalloc'ed, or
// null without a galaxy.
char *path_to_copy(Widget w, const Star *star);
// Takes both selections with the path at the event's time.
void copy_path(Widget w, const XEvent *event);
// Frees the text; the toolkit gives up the selections with the widget.
void drop_copied_path(Widget w);
