#pragma once

#include <X11/Intrinsic.h>

#include <string>

// The window's size comes from the geometry resource. Everything the program
// draws is placed in 16-bit coordinates, and the toolkit would cut a larger
// size to 16 bits, so a wider or higher window is brought down to 32767
// pixels, with a line on standard error.

// The geometry with its width and height held to 32767, the position part as
// given; empty when it needs no change (or cannot be parsed: the toolkit
// warns about that itself).
std::string clamped_geometry(const char *geometry);
// Before realize: applies clamped_geometry to the shell's geometry resource.
void clamp_window_geometry(Widget toplevel);
