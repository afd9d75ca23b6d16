#pragma once

#include <X11/Intrinsic.h>

#include "render/pens.h"
#include "widget/lists.h"

// Builds the pixmap and every GC at the widget's current size. False, with
// nothing built, when the server cannot make a pixmap of that size: one line
// on standard error says so, and no build is tried again until a resize.
bool build_surfaces(Widget w);
LabelFontSet *make_label_font_set(Display *dpy, Drawable d, Pixel pixel, const FontStructList *fonts);

// The class's resize procedure: drops the surfaces; the next frame rebuilds them.
void surfaces_resize(Widget w);
// The class's expose procedure: copies the whole pixmap to the window.
void surfaces_expose(Widget w, XEvent *event, Region region);
