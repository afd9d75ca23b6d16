#include "render/planet_batch.h"

#include <algorithm>

PlanetBatch planetBatch;

void planet_batch_flush(PlanetBatch &batch, Display *display, Drawable pixmap, GC rim)
{
    if (batch.count == 0)
        return;
    for (int i = 0; i < batch.colourCount; ++i) {
        PlanetBatch::Discs &d = batch.discs[i];
        if (d.count > 0)
            XFillArcs(display, pixmap, d.gc, d.arcs, d.count);
        d.count = 0;
    }
    XDrawArcs(display, pixmap, rim, batch.rims, batch.count);
    batch.count = 0;
    if (++batch.stamp == 0) {  // after 2^32 batches: no stale stamp may match
        std::fill(batch.cells.begin(), batch.cells.end(), 0);
        batch.stamp = 1;
    }
}

void planet_batch_add(PlanetBatch &batch, Display *display, Drawable pixmap, GC rim, GC gc, int x, int y,
                      unsigned size, int width, int height)
{
    constexpr int kShift = PlanetBatch::kCellShift;
    const int columns = ((width - 1) >> kShift) + 1;
    const int rows = ((height - 1) >> kShift) + 1;
    if (columns != batch.columns || rows != batch.rows) {
        planet_batch_flush(batch, display, pixmap, rim);
        batch.columns = columns;
        batch.rows = rows;
        batch.cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
        batch.stamp = 1;
    }
    // The disc's colour among those gathered; a ninth colour sends them first.
    int colour = 0;
    if (gc != nullptr) {
        while (colour < batch.colourCount && batch.discs[colour].gc != gc)
            ++colour;
        if (colour == PlanetBatch::kColours) {
            planet_batch_flush(batch, display, pixmap, rim);
            batch.colourCount = 0;
            colour = 0;
        }
        if (colour == batch.colourCount) {
            batch.discs[colour].gc = gc;
            batch.discs[colour].count = 0;
            ++batch.colourCount;
        }
    }
    if (batch.count == PlanetBatch::kMax)
        planet_batch_flush(batch, display, pixmap, rim);
    // The pixels the disc and the rim may touch, a pixel more on every side,
    // on the pixmap (the caller sends nothing wholly off it).
    const int c0 = std::max(0, x - 1) >> kShift, r0 = std::max(0, y - 1) >> kShift;
    const int c1 = std::min(width - 1, x + static_cast<int>(size) + 1) >> kShift;
    const int r1 = std::min(height - 1, y + static_cast<int>(size) + 1) >> kShift;
    std::uint32_t *const cells = batch.cells.data();
    bool meets = false;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            meets |= cells[r * columns + c] == batch.stamp;
    if (meets)
        planet_batch_flush(batch, display, pixmap, rim);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            cells[r * columns + c] = batch.stamp;
    const XArc arc{static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(size),
                   static_cast<unsigned short>(size), 0, 360 * 64};
    if (gc != nullptr) {
        PlanetBatch::Discs &d = batch.discs[colour];
        d.arcs[d.count++] = arc;
    }
    batch.rims[batch.count++] = arc;
}
