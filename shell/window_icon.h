#pragma once

#include <X11/Intrinsic.h>

// The program's icon for window managers and task bars, from pictures drawn
// for it at 16, 32, 48 and 64 pixels (shell/icons, compiled in).

// Before realize: the 48-pixel picture as the shell's icon pixmap and mask
// (WM_HINTS), unless the iconPixmap resource already names a pixmap.
void window_icon_set_pixmap(Widget toplevel);
// After realize: _NET_WM_ICON with all four pictures as ARGB.
void window_icon_advertise(Widget toplevel);
