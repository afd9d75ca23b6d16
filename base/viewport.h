#pragma once

// The drawing area: the pixmap's size and the centre that the projection, the
// cursor and the instruments work round (the half-size, rounded down).
struct Viewport {
    int width;
    int height;
    int centerX;
    int centerY;
};

inline Viewport viewport_of(int width, int height)
{
    return {width, height, width / 2, height / 2};
}
