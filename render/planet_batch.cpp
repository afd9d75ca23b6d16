#include "render/planet_batch.h"

#include <algorithm>

PlanetBatch planetBatch;

void planet_batch_flush(PlanetBatch &batch, Display *display, Drawable pixmap, GC rim)
{
    if (batch.count == 0)
        return;
    // The discs, one request per colour, gathered in place of those sent.
    XArc same[PlanetBatch::kMax];
    bool sent[PlanetBatch::kMax] = {};
    for (int i = 0; i < batch.count; ++i) {
        const GC gc = batch.gcs[i];
        if (sent[i] || gc == nullptr)
            continue;
        int n = 0;
        for (int j = i; j < batch.count; ++j)
            if (batch.gcs[j] == gc) {
                same[n++] = batch.arcs[j];
                sent[j] = true;
            }
        XFillArcs(display, pixmap, gc, same, n);
    }
    XDrawArcs(display, pixmap, rim, batch.arcs, batch.count);
    batch.count = 0;
    if (++batch.stamp == 0) {  // after 2^32 batches: no stale stamp may match
        std::fill(batch.cells.begin(), batch.cells.end(), 0);
        batch.stamp = 1;
    }
}

void planet_batch_add(PlanetBatch &batch, Display *display, Drawable pixmap, GC rim, GC gc, int x, int y,
                      unsigned size, int width, int height)
{
    const int columns = ((width - 1) >> PlanetBatch::kCellShift) + 1;
    const int rows = ((height - 1) >> PlanetBatch::kCellShift) + 1;
    if (columns != batch.columns || rows != batch.rows) {
        planet_batch_flush(batch, display, pixmap, rim);
        batch.columns = columns;
        batch.rows = rows;
        batch.cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
        batch.stamp = 1;
    }
    if (batch.count == PlanetBatch::kMax)
        planet_batch_flush(batch, display, pixmap, rim);
    // The pixels the disc and the rim may touch, a pixel more on every side,
    // on the pixmap (the caller sends nothing wholly off it).
    const long x0 = std::max(0L, long{x} - 1), y0 = std::max(0L, long{y} - 1);
    const long x1 = std::min(long{width} - 1, long{x} + size + 1);
    const long y1 = std::min(long{height} - 1, long{y} + size + 1);
    const int c0 = static_cast<int>(x0 >> PlanetBatch::kCellShift), c1 = static_cast<int>(x1 >> PlanetBatch::kCellShift);
    const int r0 = static_cast<int>(y0 >> PlanetBatch::kCellShift), r1 = static_cast<int>(y1 >> PlanetBatch::kCellShift);
    for (int r = r0; r <= r1; ++r) {
        const std::uint32_t *row = &batch.cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns)];
        for (int c = c0; c <= c1; ++c)
            if (row[c] == batch.stamp) {
                planet_batch_flush(batch, display, pixmap, rim);
                r = r1;
                break;
            }
    }
    for (int r = r0; r <= r1; ++r) {
        std::uint32_t *row = &batch.cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns)];
        for (int c = c0; c <= c1; ++c)
            row[c] = batch.stamp;
    }
    batch.arcs[batch.count] = {static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(size),
                               static_cast<unsigned short>(size), 0, 360 * 64};
    batch.gcs[batch.count++] = gc;
}
