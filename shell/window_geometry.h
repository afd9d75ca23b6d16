#pragma once

#include <X11/Intrinsic.h>

#include <string>

// The window's size comes from the geometry resource. A size larger than the
// screen would only make the X server hold a window (and the program a
// pixmap) that nobody can see whole, up to gigabytes for a typo, and a zero
// size ends the toolkit; so the size is fitted before realize, with a line
// on standard error.

struct FittedGeometry {
    std::string geometry;  // the geometry to use; empty when it needs no change
    std::string why;       // what was wrong and what is used instead
};

// The geometry with a zero width or height replaced by the default's and a
// width or height beyond the screen's held to it (and never beyond 32767,
// the largest coordinate), the position part as given. Empty when nothing
// changes (or it cannot be parsed: the toolkit warns about that itself).
FittedGeometry fitted_geometry(const char *geometry, unsigned screenWidth, unsigned screenHeight, unsigned defaultWidth,
                               unsigned defaultHeight);
// Before realize: fits the shell's geometry resource to its screen, with the
// screen widget's preferred size as the default.
void clamp_window_geometry(Widget toplevel, Widget screen);
