#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

// Small planets (no label) drawn one after another, gathered so that they
// reach the X server in a few requests: the discs by colour, then all rims
// in one request. Only planets whose pixels cannot meet are gathered: a
// planet whose box meets one already gathered sends the gathered ones
// first. Requests that touch disjoint pixels give the same pixels in any
// order, and each planet's disc still goes before its own rim.
struct PlanetBatch {
    static constexpr int kMax = 256;
    static constexpr int kColours = 8;
    static constexpr int kCellShift = 3;  // the pixmap in cells of 8 x 8 pixels
    struct Discs {
        GC gc;
        int count;
        XArc arcs[kMax];
    };
    Discs discs[kColours];
    int colourCount;
    XArc rims[kMax];
    int count;
    // A cell holds the current stamp while a gathered planet may touch it.
    std::vector<std::uint32_t> cells;
    int columns;
    int rows;
    std::uint32_t stamp;
};

extern PlanetBatch planetBatch;

// Sends what is gathered, on the display and pixmap given when it was.
void planet_batch_flush(PlanetBatch &batch, Display *display, Drawable pixmap, GC rim);

// Gathers a planet whose disc (gc, or null for none) and thin rim share the
// box x, y, size x size on a width x height pixmap.
void planet_batch_add(PlanetBatch &batch, Display *display, Drawable pixmap, GC rim, GC gc, int x, int y,
                      unsigned size, int width, int height);
