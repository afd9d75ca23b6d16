#pragma once

#include <X11/Xlib.h>

// What the X server draws for a planet a few pixels wide: a filled arc in
// its colour and then a thin arc in the background colour, in the box x, y,
// size x size. Of the disc only the pixels its own rim leaves show; they make
// up at most three rectangles, the rim at most sixteen points, relative to
// the box's corner. Sent as such they cost the server a fraction of two arcs
// and set the same pixels (tests/render/small_planet_xtest.cpp draws both).
struct SmallPlanetShape {
    int rectCount;
    XRectangle rects[3];
    int pointCount;
    XPoint points[16];
};

inline constexpr unsigned kSmallPlanetSize = 6;  // the largest box tabulated

// The shape for a box of size 0 to kSmallPlanetSize.
inline const SmallPlanetShape &small_planet_shape(unsigned size)
{
    static constexpr SmallPlanetShape kShapes[kSmallPlanetSize + 1] = {
        {0, {}, 0, {}},
        {0, {}, 4, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {1, {{1, 1, 1, 1}}, 8, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {1, {{1, 1, 2, 2}}, 8, {{1, 0}, {2, 0}, {0, 1}, {3, 1}, {0, 2}, {3, 2}, {1, 3}, {2, 3}}},
        {1,
         {{1, 1, 3, 3}},
         12,
         {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {4, 1}, {0, 2}, {4, 2}, {0, 3}, {4, 3}, {1, 4}, {2, 4}, {3, 4}}},
        {3,
         {{2, 1, 2, 1}, {1, 2, 4, 2}, {2, 4, 2, 1}},
         12,
         {{2, 0}, {3, 0}, {1, 1}, {4, 1}, {0, 2}, {5, 2}, {0, 3}, {5, 3}, {1, 4}, {4, 4}, {2, 5}, {3, 5}}},
        {3,
         {{2, 1, 3, 1}, {1, 2, 5, 3}, {2, 5, 3, 1}},
         16,
         {{2, 0},
          {3, 0},
          {4, 0},
          {1, 1},
          {5, 1},
          {0, 2},
          {6, 2},
          {0, 3},
          {6, 3},
          {0, 4},
          {6, 4},
          {1, 5},
          {5, 5},
          {2, 6},
          {3, 6},
          {4, 6}}},
    };
    return kShapes[size];
}
