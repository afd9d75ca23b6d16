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

// Sets up the cells for a width x height pixmap, sending what is gathered.
void planet_batch_resize(PlanetBatch &batch, Display *display, Drawable pixmap, GC rim, int columns, int rows);

// The disc's slot among the colours gathered; a ninth colour sends them first.
int planet_batch_colour(PlanetBatch &batch, Display *display, Drawable pixmap, GC rim, GC gc);

// Gathers a planet whose disc (gc, or null for none) and thin rim share the
// box x, y, size x size on a width x height pixmap, with size at most 6 (the
// planets too small for a label). Inline: it runs for most planets of a frame.
inline void planet_batch_add(PlanetBatch &batch, Display *display, Drawable pixmap, GC rim, GC gc, int x, int y,
                             unsigned size, int width, int height)
{
    constexpr int kShift = PlanetBatch::kCellShift;
    const int columns = ((width - 1) >> kShift) + 1;
    if (columns != batch.columns || ((height - 1) >> kShift) + 1 != batch.rows)
        planet_batch_resize(batch, display, pixmap, rim, columns, ((height - 1) >> kShift) + 1);
    const int colour = gc != nullptr ? planet_batch_colour(batch, display, pixmap, rim, gc) : 0;
    if (batch.count == PlanetBatch::kMax)
        planet_batch_flush(batch, display, pixmap, rim);
    // The pixels the disc and the rim may touch, a pixel more on every side,
    // held to the pixmap: at most 9 pixels across, so at most two cells each
    // way.
    auto hold = [](int v, int extent) { return v < 0 ? 0 : (v >= extent ? extent - 1 : v); };
    const int x0 = hold(x - 1, width), y0 = hold(y - 1, height);
    const int x1 = hold(x + static_cast<int>(size) + 1, width), y1 = hold(y + static_cast<int>(size) + 1, height);
    std::uint32_t *const cells = batch.cells.data();
    const int a = (y0 >> kShift) * columns + (x0 >> kShift), b = (y0 >> kShift) * columns + (x1 >> kShift);
    const int c = (y1 >> kShift) * columns + (x0 >> kShift), d = (y1 >> kShift) * columns + (x1 >> kShift);
    const std::uint32_t stamp = batch.stamp;
    if (cells[a] == stamp || cells[b] == stamp || cells[c] == stamp || cells[d] == stamp)
        planet_batch_flush(batch, display, pixmap, rim);
    cells[a] = cells[b] = cells[c] = cells[d] = batch.stamp;
    const XArc arc{static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(size),
                   static_cast<unsigned short>(size), 0, 360 * 64};
    if (gc != nullptr) {
        PlanetBatch::Discs &discs = batch.discs[colour];
        discs.arcs[discs.count++] = arc;
    }
    batch.rims[batch.count++] = arc;
}
