#include "render/planet_batch.h"

#include <algorithm>

#include "render/small_planet.h"

namespace {

// The discs' pixels that their rims leave, as rectangles in gc. Every
// shape's whole table is copied and only its own count kept: a loop of fixed
// length the compiler unrolls, which the next shape then overwrites.
void send_discs(Canvas &canvas, GC gc, const XArc *arcs, int count)
{
    XRectangle rects[PlanetBatch::kMax * 3];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const SmallPlanetShape &shape = small_planet_shape(arcs[i].width);
        const short x = arcs[i].x, y = arcs[i].y;
        for (int k = 0; k < 3; ++k) {
            const XRectangle &r = shape.rects[k];
            rects[n + k] = {static_cast<short>(x + r.x), static_cast<short>(y + r.y), r.width, r.height};
        }
        n += shape.rectCount;
    }
    if (n > 0)
        canvas.fill_rectangles(gc, rects, n);
}

// The rims' pixels, as points in the rim's GC, gathered as the discs are.
void send_rims(Canvas &canvas, GC gc, const XArc *arcs, int count)
{
    XPoint points[PlanetBatch::kMax * 16];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const SmallPlanetShape &shape = small_planet_shape(arcs[i].width);
        const short x = arcs[i].x, y = arcs[i].y;
        for (int k = 0; k < 16; ++k)
            points[n + k] = {static_cast<short>(x + shape.points[k].x), static_cast<short>(y + shape.points[k].y)};
        n += shape.pointCount;
    }
    if (n > 0)
        canvas.draw_points(gc, points, n);
}

}  // namespace

void planet_batch_flush(PlanetBatch &batch, Canvas &canvas, GC rim)
{
    constexpr int kLayers = PlanetBatch::kLayers, kColours = PlanetBatch::kColours;
    const int n = batch.count;
    if (n == 0)
        return;
    // The discs ordered by layer, then colour; the rims by layer. Only the
    // layers gathered are counted: most batches are small. Each bucket is
    // counted, then filled from its end, so that its count becomes its start.
    const int layers = batch.layers, buckets = layers * kColours;
    int disc[kLayers * kColours + 1];
    int rimAt[kLayers + 1];
    std::fill_n(disc, buckets + 1, 0);
    std::fill_n(rimAt, layers + 1, 0);
    for (int i = 0; i < n; ++i) {
        const PlanetBatch::Planet &p = batch.planets[i];
        if (p.colour >= 0)
            ++disc[(p.layer - 1) * kColours + p.colour];
        ++rimAt[p.layer - 1];
    }
    for (int k = 1; k <= buckets; ++k)
        disc[k] += disc[k - 1];
    for (int k = 1; k <= layers; ++k)
        rimAt[k] += rimAt[k - 1];
    XArc discs[PlanetBatch::kMax], rims[PlanetBatch::kMax];
    for (int i = n - 1; i >= 0; --i) {
        const PlanetBatch::Planet &p = batch.planets[i];
        if (p.colour >= 0)
            discs[--disc[(p.layer - 1) * kColours + p.colour]] = p.arc;
        rims[--rimAt[p.layer - 1]] = p.arc;
    }
    for (int layer = 0; layer < layers; ++layer) {
        for (int colour = 0; colour < batch.colourCount; ++colour) {
            const int k = layer * kColours + colour;
            if (disc[k + 1] > disc[k])
                send_discs(canvas, batch.colours[colour], discs + disc[k], disc[k + 1] - disc[k]);
        }
        send_rims(canvas, rim, rims + rimAt[layer], rimAt[layer + 1] - rimAt[layer]);
    }
    batch.count = 0;
    batch.layers = 0;
    // Every cell value written so far falls to base or below.
    if (batch.base > UINT32_MAX - 2 * (kLayers + 1)) {
        std::fill(batch.cells.begin(), batch.cells.end(), 0);
        batch.base = 0;
    } else {
        batch.base += kLayers + 1;
    }
}

void planet_batch_resize(PlanetBatch &batch, Canvas &canvas, GC rim, int columns, int rows)
{
    planet_batch_flush(batch, canvas, rim);
    batch.columns = columns;
    batch.rows = rows;
    batch.cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    batch.base = 0;
}

int planet_batch_colour(PlanetBatch &batch, Canvas &canvas, GC rim, GC gc)
{
    int colour = 0;
    while (colour < batch.colourCount && batch.colours[colour] != gc)
        ++colour;
    if (colour == PlanetBatch::kColours) {
        planet_batch_flush(batch, canvas, rim);
        batch.colourCount = 0;
        colour = 0;
    }
    if (colour == batch.colourCount) {
        batch.colours[colour] = gc;
        ++batch.colourCount;
    }
    return colour;
}
