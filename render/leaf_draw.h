#pragma once

// The leaves of the tree's drawing: labels and planets, with what they share
// with the rest of it. Only render/draw_tree.cpp draws with these; they are
// inline because most stars are planets.

#include <cstring>

#include "base/numeric.h"
#include "render/canvas.h"
#include "render/colors.h"
#include "render/context.h"
#include "render/fonts.h"
#include "render/paints.h"
#include "render/pick.h"
#include "render/planet_batch.h"
#include "render/projection.h"
#include "render/scene.h"
#include "universe/star.h"

inline constexpr int kLabelRadius = 4;  // discs smaller than this carry no label

// The benchmarks' baseline sends every request, also those that change no
// pixel.
inline bool sends(const RenderContext &rc, bool paints)
{
    return paints || rc.sendEveryRequest;
}

// The star's name centred on x with its baseline at y, in the font of the set
// that best fits the wanted height. Nothing when labels are switched off or
// the set is missing or empty.
inline void draw_label(const RenderContext &rc, const Star *star, const LabelFontSet *set, int wanted, int x, int y)
{
    if (!rc.showLabel || set == nullptr || set->count < 1 || star->name == nullptr)
        return;
    const int i = choose_label_font(set->heights, set->count, wanted);
    if (set->fonts[i] == nullptr)
        return;
    const short sy = clamp_to_short(y);
    if (!sends(rc, string_rows_meet(set->fonts[i], sy, rc.view.height)))
        return;  // above or below the pixmap, however long
    Canvas &canvas = *rc.canvas;
    const int length = static_cast<int>(std::strlen(star->name));
    const FontText text = canvas.text_form(set->fonts[i], star->name, length);
    const int w = canvas.text_width(set->fonts[i], text);
    const short sx = clamp_to_short(static_cast<long long>(x) - w / 2);
    // A face's glyphs may reach past the core font's box.
    const PixelBox ink = text_ink(string_ink(set->fonts[i], sx, sy, w, rc.view.width), text, sx, sy);
    if (!sends(rc, box_meets(ink.x0, ink.y0, ink.x1, ink.y1, rc.view.width, rc.view.height)))
        return;
    if (rc.heldLabels != nullptr)
        rc.heldLabels->held.push_back({set->gcs[i], set->fonts[i], star->name, length, sx, sy, ink});
    else
        canvas.draw_text_within(set->gcs[i], sx, sy, text, ink);
}

// What drawing a planet reads besides the planet, gathered once per galaxy:
// a galaxy's children are mostly planets, and nothing drawing does changes
// these while its children are drawn.
struct PlanetPen {
    RenderContext *rc;
    Canvas *canvas;
    PlanetBatch *batch;
    GC outline;
    const ColorGCSet *sets[2];  // [readable]
    const LabelFontSet *labels;
    Viewport view;
    long long cursorX;
    long long cursorY;
};

inline PlanetPen planet_pen(Scene &scene, int side)
{
    RenderContext &rc = scene.context;
    const ScenePens &pens = *rc.pens;
    return {&rc,
            rc.canvas,
            &scene.planets,
            pens.backgroundGC,
            {pens.planetGCSets[side][0], pens.planetGCSets[side][1]},
            pens.labelFontSets[side],
            rc.view,
            cursor_at(rc.view.centerX, rc.cursorDx),
            cursor_at(rc.view.centerY, rc.cursorDy)};
}

// Sends the small planets gathered so far.
inline void flush_planets(const PlanetPen &pen)
{
    planet_batch_flush(*pen.batch, *pen.canvas, pen.outline);
}

// A filled disc with an outline in the background colour, its label when it is
// large enough, and the pick test. A planet too small for a label may wait in
// the planet batch: whoever draws next on the canvas calls flush_planets
// first. Inline: most stars are planets.
inline void draw_planet(const PlanetPen &pen, Star *star, const Vec3 &v)
{
    if (!in_view_cone(v))
        return;
    const RenderContext &rc = *pen.rc;
    const GC gc = color_gc(pen.sets[readable_index(star->readable)], star->colorSeed);
    // Held below kMaxDrawRadius: a closer planet covers the window all the same.
    const PickCircle circle = leaf_circle(v, star->viewScale, pen.view);
    const ScreenPoint s = circle.centre;
    const int R = circle.radius;
    const int x = s.x - R;
    const int y = s.y - R;
    const unsigned size = 2u * static_cast<unsigned>(R);
    const int width = pen.view.width, height = pen.view.height;
    // A planet of radius 0 draws nothing, and neither does one off the pixmap:
    // it is still measured, labelled and picked as any other.
    const GC disc = gc != nullptr && sends(rc, fill_arc_paints(x, y, size, size, width, height)) ? gc : nullptr;
    const bool rim = sends(rc, thin_arc_paints(x, y, size, size, width, height));
    if (R < kLabelRadius && !rc.sendEveryRequest) {
        // No label; and a planet whose rim paints nothing has no disc that
        // paints either (the rim's pixels hold the disc's), so it sends
        // nothing and need not send the gathered ones first.
        if (rim)
            planet_batch_add(*pen.batch, *pen.canvas, pen.outline, disc, x, y, size, width, height);
    } else {
        flush_planets(pen);
        if (disc != nullptr)
            pen.canvas->fill_arc(disc, x, y, size, size);
        if (rim)
            pen.canvas->draw_arc(pen.outline, x, y, size, size);
        if (R >= kLabelRadius)
            draw_label(rc, star, pen.labels, R / 4, s.x, s.y - R);
    }
    if (pick_hit(pen.cursorX, pen.cursorY, s.x, s.y, R))
        pen.rc->pickedStar = star;
}
