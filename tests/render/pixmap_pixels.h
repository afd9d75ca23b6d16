#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

// Every pixel value of a drawable's top-left width x height, row by row.
inline std::vector<unsigned long> pixmap_pixels(Display *dpy, Drawable d, int width, int height)
{
    XImage *img = XGetImage(dpy, d, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                            ZPixmap);
    std::vector<unsigned long> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(XGetPixel(img, x, y));
    XDestroyImage(img);
    return pixels;
}
