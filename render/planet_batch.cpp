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

void planet_batch_resize(PlanetBatch &batch, Display *display, Drawable pixmap, GC rim, int columns, int rows)
{
    planet_batch_flush(batch, display, pixmap, rim);
    batch.columns = columns;
    batch.rows = rows;
    batch.cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    batch.stamp = 1;
}

int planet_batch_colour(PlanetBatch &batch, Display *display, Drawable pixmap, GC rim, GC gc)
{
    int colour = 0;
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
    return colour;
}
