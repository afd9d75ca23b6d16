/*
 * Draws the info panel onto the frame's pixmap. It takes the info font, or the default
 * font_or_default gives, and turns the font's largest glyph width, ascent and descent into a
 * layout of baselines. Then it draws the captions, the formatted velocity, the current galaxy's
 * path, the picked star's line and the two help lines at those baselines. Every text goes through
 * draw_text, so a formatter that returns 0 draws nothing.
 */
#include <cstring>

#include "hud/fonts.h"
#include "hud/hud_draw_parts.h"
#include "hud/hud_font.h"
#include "hud/hud_info.h"
#include "navigation/viewpoint.h"
#include "render/font_text.h"
#include "universe/star.h"

namespace {

// The panel's font, as a text's drawn form needs it; the GC draws with it.
struct Pen {
    Display *dpy;
    Drawable d;
    GC gc;
    XFontStruct *font;
};

void draw_text(const Pen &pen, XPoint at, const char *text, int length)
{
    if (length > 0)
        draw_font_text(pen.dpy, pen.d, pen.gc, at.x, at.y, font_text(pen.dpy, pen.font, text, length));
}

template <std::size_t N>
void draw_caption(const Pen &pen, XPoint at, const char (&text)[N])
{
    // N - 1 leaves out the array's closing null: "Velocity:" is char[10] and is drawn as 9
    // characters.
    draw_text(pen, at, text, static_cast<int>(N - 1));
}

// The current galaxy's path, or null should the stack not name one.
const char *current_path(const Viewpoint &vp)
{
    // A missing stack, or a depth outside it, names no galaxy, so nothing is read past the array's
    // ends.
    if (!vp.levels || vp.depth < 0 || vp.depth >= kGalaxyStackSize)
        return nullptr;
    const Star *g = vp.levels[vp.depth].galaxy;
    return g ? g->path : nullptr;
}

}  // namespace

void hud_draw_info(const HudFrame &f)
{
    Display *dpy = f.display;
    XFontStruct *font = font_or_default(dpy, f.infoFont);
    const Pen pen{dpy, f.pixmap, f.pens->infoGC, font};
    FontMetrics metrics{};
    // Without a font the metrics stay zero, and info_layout then works from zero widths and
    // heights.
    if (font != nullptr)
        metrics = FontMetrics{font->max_bounds.width, font->max_bounds.ascent, font->max_bounds.descent};
    const InfoLayout at = info_layout(f.width, f.height, metrics);

    draw_caption(pen, at.velocityCaption, kVelocityCaption);
    draw_caption(pen, at.galaxyCaption, kGalaxyCaption);

    char velocity[kVelocityTextSize];
    draw_text(pen, at.velocity, velocity, format_velocity(velocity, f.flight->velocity, f.flight->flyingMode));

    if (const char *path = current_path(f.flight->viewpoint))
        draw_text(pen, at.path, path, drawable_length(std::strlen(path)));

    char picked[kPickedTextSize];
    draw_text(pen, at.picked, picked, format_picked(picked, f.pickedStar, &rootGalaxy));

    draw_caption(pen, at.forwardHelp, kForwardHelp);
    draw_caption(pen, at.backwardHelp, kBackwardHelp);
}
