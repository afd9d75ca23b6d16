#pragma once

// The leaves of the tree's drawing: labels and planets, with what they share
// with the rest of it. Only render/draw_tree.cpp draws with these; they are
// inline because most stars are planets.

#include <cstring>

#include "base/numeric.h"
#include "render/colors.h"
#include "render/draw.h"
#include "render/font_text.h"
#include "render/label_font.h"
#include "render/paints.h"
#include "render/pick.h"
#include "render/planet_batch.h"
#include "render/projection.h"
#include "render/render_context.h"
#include "universe/star.h"

inline constexpr int kFullCircle = 360 * 64;    // X arc angles are in 1/64 degree
inline constexpr int kLabelRadius = 4;          // discs smaller than this carry no label

inline ScreenView screen_view()
{
    return {renderContext.width, renderContext.centerX, renderContext.centerY};
}

// The benchmarks' baseline sends every request, also those that change no
// pixel.
inline bool sends(bool paints)
{
    return paints || renderContext.sendEveryRequest;
}

// The star's name centred on x with its baseline at y, in the font of the set
// that best fits the wanted height. Nothing when labels are switched off or
// the set is missing or empty.
inline void draw_label(const Star *star, const LabelFontSet *set, int wanted, int x, int y)
{
    if (!renderContext.showLabel || set == nullptr || set->count < 1 || star->name == nullptr)
        return;
    const int i = choose_label_font(set->heights, set->count, wanted);
    if (set->fonts[i] == nullptr)
        return;
    const int length = static_cast<int>(std::strlen(star->name));
    const FontText text = font_text(renderContext.display, set->fonts[i], star->name, length);
    const int w = font_text_width(set->fonts[i], text);
    const short sx = clamp_to_short(static_cast<long long>(x) - w / 2);
    const short sy = clamp_to_short(y);
    if (sends(string_paints(set->fonts[i], sx, sy, w, renderContext.width, renderContext.height)))
        draw_font_text(renderContext.display, renderContext.pixmap, set->gcs[i], sx, sy, text);
}

// What drawing a planet reads besides the planet, gathered once per galaxy:
// a galaxy's children are mostly planets, and nothing drawing does changes
// these while its children are drawn.
struct PlanetPen {
    Display *display;
    Pixmap pixmap;
    GC outline;
    const ColorGCSet *sets[2];  // [readable]
    const LabelFontSet *labels;
    ScreenView view;
    int height;
    long long cursorX;
    long long cursorY;
};

inline PlanetPen planet_pen(int side)
{
    const ScenePens &pens = *renderContext.part;
    return {renderContext.display,
            renderContext.pixmap,
            pens.backgroundGC,
            {pens.planetGCSets[side][0], pens.planetGCSets[side][1]},
            pens.labelFontSets[side],
            screen_view(),
            renderContext.height,
            cursor_at(renderContext.centerX, renderContext.cursorDx),
            cursor_at(renderContext.centerY, renderContext.cursorDy)};
}

// Sends the small planets gathered so far.
inline void flush_planets(const PlanetPen &pen)
{
    planet_batch_flush(planetBatch, pen.display, pen.pixmap, pen.outline);
}

// A filled disc with an outline in the background colour, its label when it is
// large enough, and the pick test. A planet too small for a label may wait in
// planetBatch: whoever draws next on the pixmap calls flush_planets first.
// Inline: most stars are planets.
inline void draw_planet(const PlanetPen &pen, Star *star, const Vec3 &v)
{
    if (!in_view_cone(v))
        return;
    const GC gc = color_gc(pen.sets[readable_index(star->readable)], star->colorSeed);
    const ScreenPoint s = project_point(v, pen.view);
    // Held below kMaxDrawRadius: a closer planet covers the window all the same.
    const int R = draw_radius(pen.view.width, star->viewScale, vec3_length(v));
    const int x = s.x - R;
    const int y = s.y - R;
    const unsigned size = 2u * static_cast<unsigned>(R);
    const int width = pen.view.width;
    // A planet of radius 0 draws nothing, and neither does one off the pixmap:
    // it is still measured, labelled and picked as any other.
    const GC disc = gc != nullptr && sends(fill_arc_paints(x, y, size, size, width, pen.height)) ? gc : nullptr;
    const bool rim = sends(thin_arc_paints(x, y, size, size, width, pen.height));
    if (R < kLabelRadius && !renderContext.sendEveryRequest) {
        // No label; and a planet whose rim paints nothing has no disc that
        // paints either (the rim's pixels hold the disc's), so it sends
        // nothing and need not send the gathered ones first.
        if (rim)
            planet_batch_add(planetBatch, pen.display, pen.pixmap, pen.outline, disc, x, y, size, width, pen.height);
    } else {
        flush_planets(pen);
        if (disc != nullptr)
            XFillArc(pen.display, pen.pixmap, disc, x, y, size, size, 0, kFullCircle);
        if (rim)
            XDrawArc(pen.display, pen.pixmap, pen.outline, x, y, size, size, 0, kFullCircle);
        if (R >= kLabelRadius)
            draw_label(star, pen.labels, R / 4, s.x, s.y - R);
    }
    if (pick_hit(pen.cursorX, pen.cursorY, s.x, s.y, R))
        renderContext.pickedStar = star;
}
