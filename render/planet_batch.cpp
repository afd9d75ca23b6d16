#include "render/planet_batch.h"

#include <algorithm>

PlanetBatch planetBatch;

void planet_batch_flush(PlanetBatch &batch, Display *display, Drawable pixmap, GC rim)
{
    constexpr int kLayers = PlanetBatch::kLayers, kColours = PlanetBatch::kColours;
    const int n = batch.count;
    if (n == 0)
        return;
    // The discs ordered by layer, then colour; the rims by layer.
    int discStart[kLayers * kColours + 1] = {};
    int rimStart[kLayers + 1] = {};
    for (int i = 0; i < n; ++i) {
        const PlanetBatch::Planet &p = batch.planets[i];
        if (p.colour >= 0)
            ++discStart[(p.layer - 1) * kColours + p.colour + 1];
        ++rimStart[p.layer];
    }
    for (int k = 0; k < kLayers * kColours; ++k)
        discStart[k + 1] += discStart[k];
    for (int k = 0; k < kLayers; ++k)
        rimStart[k + 1] += rimStart[k];
    XArc discs[PlanetBatch::kMax], rims[PlanetBatch::kMax];
    int discNext[kLayers * kColours], rimNext[kLayers];
    std::copy(discStart, discStart + kLayers * kColours, discNext);
    std::copy(rimStart, rimStart + kLayers, rimNext);
    for (int i = 0; i < n; ++i) {
        const PlanetBatch::Planet &p = batch.planets[i];
        if (p.colour >= 0)
            discs[discNext[(p.layer - 1) * kColours + p.colour]++] = p.arc;
        rims[rimNext[p.layer - 1]++] = p.arc;
    }
    for (int layer = 0; layer < kLayers && rimStart[layer] < n; ++layer) {
        for (int colour = 0; colour < batch.colourCount; ++colour) {
            const int k = layer * kColours + colour;
            if (discStart[k + 1] > discStart[k])
                XFillArcs(display, pixmap, batch.colours[colour], discs + discStart[k], discStart[k + 1] - discStart[k]);
        }
        XDrawArcs(display, pixmap, rim, rims + rimStart[layer], rimStart[layer + 1] - rimStart[layer]);
    }
    batch.count = 0;
    // Every cell value written so far falls to base or below.
    if (batch.base > UINT32_MAX - 2 * (kLayers + 1)) {
        std::fill(batch.cells.begin(), batch.cells.end(), 0);
        batch.base = 0;
    } else {
        batch.base += kLayers + 1;
    }
}

void planet_batch_resize(PlanetBatch &batch, Display *display, Drawable pixmap, GC rim, int columns, int rows)
{
    planet_batch_flush(batch, display, pixmap, rim);
    batch.columns = columns;
    batch.rows = rows;
    batch.cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    batch.base = 0;
}

int planet_batch_colour(PlanetBatch &batch, Display *display, Drawable pixmap, GC rim, GC gc)
{
    int colour = 0;
    while (colour < batch.colourCount && batch.colours[colour] != gc)
        ++colour;
    if (colour == PlanetBatch::kColours) {
        planet_batch_flush(batch, display, pixmap, rim);
        batch.colourCount = 0;
        colour = 0;
    }
    if (colour == batch.colourCount) {
        batch.colours[colour] = gc;
        ++batch.colourCount;
    }
    return colour;
}
