#pragma once

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "render/canvas.h"

// Small planets (no label) drawn one after another, gathered so that they
// reach the X server in a few requests. Each planet goes into a layer one
// above the highest layer of the gathered planets whose pixels it may meet
// (judged on cells of 8 x 8 pixels), so planets of one layer never meet and
// a planet drawn over another lies in a later layer. The layers are sent in
// order, each as its discs by colour and then its rims in one request:
// requests that touch disjoint pixels give the same pixels in any order, and
// each planet's disc still goes before its own rim. The discs go as the
// rectangles and the rims as the points that the server's arcs would set
// (render/small_planet.h).
struct PlanetBatch {
    static constexpr int kMax = 256;
    static constexpr int kColours = 8;
    static constexpr int kLayers = 16;
    static constexpr int kCellShift = 3;  // the pixmap in cells of 8 x 8 pixels
    struct Planet {
        XArc arc;
        std::uint8_t layer;  // 1 to kLayers
        std::int8_t colour;  // slot in colours, -1: a rim alone
    };
    Planet planets[kMax];
    int count;
    int layers;  // the highest layer gathered
    GC colours[kColours];
    int colourCount;
    // A cell holds base + the highest layer of a gathered planet that may
    // touch it; a value not above base is left from an earlier batch.
    std::vector<std::uint32_t> cells;
    int columns;
    int rows;
    std::uint32_t base;
};

// Sends what is gathered, on the canvas given when it was.
void planet_batch_flush(PlanetBatch &batch, Canvas &canvas, GC rim);

// Sets up the cells for a width x height pixmap, sending what is gathered.
void planet_batch_resize(PlanetBatch &batch, Canvas &canvas, GC rim, int columns, int rows);

// The disc's slot among the colours gathered; a ninth colour sends them first.
int planet_batch_colour(PlanetBatch &batch, Canvas &canvas, GC rim, GC gc);

// Gathers a planet whose disc (gc, or null for none) and thin rim share the
// box x, y, size x size on a width x height pixmap, with size at most
// kSmallPlanetSize (6: the planets too small for a label). Inline: it runs for most planets of a frame.
inline void planet_batch_add(PlanetBatch &batch, Canvas &canvas, GC rim, GC gc, int x, int y, unsigned size, int width,
                             int height)
{
    constexpr int kShift = PlanetBatch::kCellShift;
    const int columns = ((width - 1) >> kShift) + 1;
    if (columns != batch.columns || ((height - 1) >> kShift) + 1 != batch.rows)
        planet_batch_resize(batch, canvas, rim, columns, ((height - 1) >> kShift) + 1);
    const int colour = gc != nullptr ? planet_batch_colour(batch, canvas, rim, gc) : -1;
    if (batch.count == PlanetBatch::kMax)
        planet_batch_flush(batch, canvas, rim);
    // The pixels the disc and the rim may touch, a pixel more on every side,
    // held to the pixmap: at most 9 pixels across, so at most two cells each
    // way.
    auto hold = [](int v, int extent) { return v < 0 ? 0 : (v >= extent ? extent - 1 : v); };
    const int x0 = hold(x - 1, width), y0 = hold(y - 1, height);
    const int x1 = hold(x + static_cast<int>(size) + 1, width), y1 = hold(y + static_cast<int>(size) + 1, height);
    std::uint32_t *const cells = batch.cells.data();
    const int a = (y0 >> kShift) * columns + (x0 >> kShift), b = (y0 >> kShift) * columns + (x1 >> kShift);
    const int c = (y1 >> kShift) * columns + (x0 >> kShift), d = (y1 >> kShift) * columns + (x1 >> kShift);
    auto layer_of = [&](int cell) { return cells[cell] > batch.base ? cells[cell] - batch.base : 0u; };
    const std::uint32_t below = std::max(std::max(layer_of(a), layer_of(b)), std::max(layer_of(c), layer_of(d)));
    std::uint32_t layer = below + 1;
    if (layer > PlanetBatch::kLayers) {
        planet_batch_flush(batch, canvas, rim);
        layer = 1;
    }
    cells[a] = cells[b] = cells[c] = cells[d] = batch.base + layer;
    batch.layers = std::max(batch.layers, static_cast<int>(layer));
    batch.planets[batch.count++] = {{static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(size),
                                     static_cast<unsigned short>(size), 0, kFullCircle},
                                    static_cast<std::uint8_t>(layer),
                                    static_cast<std::int8_t>(colour)};
}
