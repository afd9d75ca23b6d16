/*
 * Draws a star's name centred above a point, in the set's font nearest the wanted height, on
 * renderContext's pixmap; nothing is sent when labels are off, the font or name is missing, or the
 * ink box misses the pixmap.
 */
#include <cstring>

#include "navigation/render_context.h"
#include "render/draw.h"
#include "render/label_font.h"
#include "render/paints.h"
#include "render/projection.h"
#include "universe/star.h"
#include "widget/MainScreenP.h"
#include "widget/font_text.h"

void draw_label(const Star *star, const LabelFontSet *set, int wanted, int x, int y)
{
    if (!renderContext.part->showLabel || set == nullptr || set->count < 1 || star->name == nullptr)
        return;
    const int i = choose_label_font(set->heights, set->count, wanted);
    if (set->fonts[i] == nullptr)
        return;
    const int length = static_cast<int>(std::strlen(star->name));
    const FontText text = font_text(renderContext.display, set->fonts[i], star->name, length);
    const int w = font_text_width(set->fonts[i], text);
    // Worked in 64 bits, so x minus half the width cannot overflow before it is clamped to a
    // short.
    const short sx = clamp_to_short(static_cast<long long>(x) - w / 2);
    const short sy = clamp_to_short(y);
    if (string_paints(set->fonts[i], sx, sy, w, renderContext.width, renderContext.height))
        draw_font_text(renderContext.display, renderContext.pixmap, set->gcs[i], sx, sy, text);
}
