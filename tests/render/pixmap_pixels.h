#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <initializer_list>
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

// A width x height pixmap on the test server with one GC per colour given
// (foreground only, as the scene's GCs are made), freed with the connection.
struct ColourPixmap {
    Display *dpy = nullptr;
    Pixmap pixmap = None;
    std::vector<GC> gcs;

    ColourPixmap(int width, int height, std::initializer_list<unsigned long> pixels) : dpy(XOpenDisplay(nullptr))
    {
        if (dpy == nullptr)
            return;
        pixmap = XCreatePixmap(dpy, DefaultRootWindow(dpy), static_cast<unsigned>(width), static_cast<unsigned>(height),
                               static_cast<unsigned>(DefaultDepth(dpy, DefaultScreen(dpy))));
        for (const unsigned long pixel : pixels) {
            XGCValues v;
            v.foreground = pixel;
            gcs.push_back(XCreateGC(dpy, pixmap, GCForeground, &v));
        }
    }
    ~ColourPixmap()
    {
        if (dpy == nullptr)
            return;
        for (GC gc : gcs)
            XFreeGC(dpy, gc);
        XFreePixmap(dpy, pixmap);
        XCloseDisplay(dpy);
    }
    ColourPixmap(const ColourPixmap &) = delete;
    ColourPixmap &operator=(const ColourPixmap &) = delete;
};
