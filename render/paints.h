#pragma once

#include <X11/Xlib.h>

#include "base/vec3.h"
#include "base/viewport.h"
#include "render/canvas.h"

// Whether a drawing request can change a pixel of a width x height pixmap.
// The X server spends time on every request, whatever it draws, so the scene
// sends none that provably changes nothing: what lies wholly outside the
// pixmap, and arcs that the server draws as nothing at all. Picking, label
// size tests and galaxy requests do not depend on these answers.

// The pixels an item may touch, an inclusive box, meet the pixmap.
inline bool box_meets(long x0, long y0, long x1, long y1, int width, int height)
{
    return x1 >= 0 && y1 >= 0 && x0 < width && y0 < height;
}

// A filled arc (its box at x, y, w x h): a box with no width or no height
// fills no pixel; otherwise its pixels lie inside the box.
inline bool fill_arc_paints(int x, int y, unsigned w, unsigned h, int width, int height)
{
    return w != 0 && h != 0 && box_meets(x, y, long{x} + w, long{y} + h, width, height);
}

// An outline arc drawn with line width 0 (the planets' rims and the wormholes'
// circles): nothing when the box has neither width nor height. A box of no
// width but some height does draw (a vertical line), and so may an empty box
// with a wider line: the rule holds for thin lines only.
inline bool thin_arc_paints(int x, int y, unsigned w, unsigned h, int width, int height)
{
    return (w != 0 || h != 0) && box_meets(long{x} - 1, long{y} - 1, long{x} + w + 1, long{y} + h + 1, width, height);
}

// Segments drawn with lineWidth (0: thin lines): none, or all of them wholly
// outside the pixmap with half the line width round them, draw nothing.
bool segments_paint(const XSegment *segments, int count, int lineWidth, int width, int height);

// A box of view space (corners lo and hi) whose every point projects (as
// project_point does, unclamped) wholly outside the pixmap with a line of
// lineWidth round it: what is drawn inside it paints nothing and need not
// even be worked out. False whenever the box reaches the near plane or a
// point of it would be clamped.
bool box_off_pixmap(const Vec3 &lo, const Vec3 &hi, int lineWidth, const Viewport &view);

// The same for the ball round v of the given radius (a galaxy's ring).
bool ball_off_pixmap(const Vec3 &v, double radius, int lineWidth, const Viewport &view);

// A string with its origin at x, y (the baseline) and textWidth its width in
// the font: its ink lies within the font's bearings and extents of that
// stretch, a pixel more on every side. With a negative character width in
// the font, only its rows are known: the box spans the pixmap's width.
PixelBox string_ink(const XFontStruct *font, int x, int y, int textWidth, int width);

// Whether the rows of that box meet a pixmap of that height: a label whose
// rows do not is not even measured.
bool string_rows_meet(const XFontStruct *font, int y, int height);

// Whether that box meets the pixmap.
inline bool string_paints(const XFontStruct *font, int x, int y, int textWidth, int width, int height)
{
    const PixelBox ink = string_ink(font, x, y, textWidth, width);
    return box_meets(ink.x0, ink.y0, ink.x1, ink.y1, width, height);
}

// The pixels of row py that a filled circle (an arc filled in the box x, y,
// size x size) paints for certain: from..to, false when there are none. Those
// whose centre lies a pixel or more inside the circle; the server's own
// rasterisation may set a few more (tests/render/cover_xtest.cpp).
bool filled_circle_row(int x, int y, unsigned size, int py, int &from, int &to);
