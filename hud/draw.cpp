// The heads-up display drawn over the scene: the crosshair round the
// steering cursor, the heading and pitch tapes, and the info panel; then
// the overlays that lie over a frame as part of it.

#include "hud/draw.h"

#include <cstring>

#include "base/numeric.h"
#include "hud/angles.h"
#include "hud/geometry.h"
#include "hud/help_panel.h"
#include "hud/info.h"
#include "hud/tapes.h"
#include "hud/window_message.h"
#include "navigation/viewpoint.h"
#include "render/canvas.h"
#include "universe/star.h"

namespace {

struct TapeDrawing {
    Canvas *canvas;
    GC gc;
    XFontStruct *font;  // measures the labels; null only if the server gave no description
};

void draw_label(const TapeDrawing &t, int tapeAngle, long long x, long long y, bool centred)
{
    char text[kTapeLabelSize];
    const FontText label = t.canvas->text_form(t.font, text, tape_label(text, tapeAngle));
    if (centred)
        x = heading_label_x(static_cast<int>(x), t.canvas->text_width(t.font, label));
    t.canvas->draw_text(t.gc, clamp_to_short(x), clamp_to_short(y), label);
}

// Both tapes: the heading tape runs along x with its ticks hanging from the
// top edge and labels centred below them; the pitch tape runs along y with
// its ticks from the left edge and labels beside them.
void draw_tape(const TapeDrawing &t, const XRectangle &area, bool heading, int angle, int halfRange, int center)
{
    t.canvas->set_clip(t.gc, area);
    const TapeRun run = tape_run(angle, halfRange);
    const int edge = heading ? area.y : area.x;
    const int ascent = t.font != nullptr ? t.font->ascent : 0;
    for (int i = 0; i < tape_tick_count(run); ++i) {
        const int a = run.first + kTickDegrees * i;
        const int p = heading ? heading_tick_x(run, i, center, area.width) : pitch_tick_y(run, i, center, area.height);
        if (!fits_short(p))
            continue;  // beyond what a drawing request can reach
        if (tape_tick_labelled(a)) {
            if (heading)
                draw_label(t, a, p, heading_label_y(edge, ascent), true);
            else
                draw_label(t, a, pitch_label_x(edge), pitch_label_y(p, ascent), false);
        }
        const short end = clamp_to_short(edge + tape_tick_length(a));
        if (heading)
            t.canvas->draw_line(t.gc, p, edge, p, end);
        else
            t.canvas->draw_line(t.gc, edge, p, end, p);
    }
}

// The panel's font, as a text's drawn form needs it; the GC draws with it.
struct Pen {
    Canvas *canvas;
    GC gc;
    XFontStruct *font;
};

void draw_text(const Pen &pen, XPoint at, const char *text, int length)
{
    if (length > 0)
        pen.canvas->draw_text(pen.gc, at.x, at.y, pen.canvas->text_form(pen.font, text, length));
}

template <std::size_t N>
void draw_caption(const Pen &pen, XPoint at, const char (&text)[N])
{
    draw_text(pen, at, text, static_cast<int>(N - 1));
}

// The current galaxy's path, or null should the stack not name one.
const char *current_path(const Viewpoint &vp)
{
    if (!vp.levels || vp.depth < 0 || vp.depth >= kGalaxyStackSize)
        return nullptr;
    const Star *g = vp.levels[vp.depth].galaxy;
    return g ? g->path : nullptr;
}

}  // namespace

void hud_layout(HudPens &pens, const Viewport &view)
{
    const TapeAreas t = hud_tape_areas(view.width, view.centerX, view.centerY);
    pens.headingTapeArea = t.heading;
    pens.pitchTapeArea = t.pitch;
}

void hud_draw_crosshair(Canvas &canvas, const HudFrame &f)
{
    XSegment arms[4];
    crosshair_segments(arms, f.view.centerX, f.view.centerY, f.flight->cursorDx, f.flight->cursorDy, f.cursorSize);
    canvas.draw_segments(f.pens->cursorGC, arms, 4);
}

// The pitch tape's clip stays on measureGC after the frame; only the help
// panel draws with that GC too, and it sets its own clip.
void hud_draw_tapes(Canvas &canvas, const HudFrame &f)
{
    const TapeDrawing t{&canvas, f.pens->measureGC, f.pens->measureFont};
    const int halfRange = tape_half_range(f.pens->headingTapeArea.width);
    const Vec3 &forward = f.flight->viewpoint.forward;
    draw_tape(t, f.pens->headingTapeArea, true, hud_heading(forward), halfRange, f.view.centerX);
    draw_tape(t, f.pens->pitchTapeArea, false, hud_pitch(forward), halfRange, f.view.centerY);
}

void hud_draw_info(Canvas &canvas, const HudFrame &f, const Star *pickedStar)
{
    XFontStruct *font = f.pens->infoFont;
    const Pen pen{&canvas, f.pens->infoGC, font};
    const FontMetrics metrics = info_metrics(font);
    const InfoLayout at = info_layout(f.view.width, f.view.height, metrics);

    draw_caption(pen, at.velocityCaption, kVelocityCaption);
    draw_caption(pen, at.galaxyCaption, kGalaxyCaption);

    char velocity[kVelocityTextSize];
    draw_text(pen, at.velocity, velocity, format_velocity(velocity, f.flight->velocity, f.flight->flyingMode));

    if (const char *path = current_path(f.flight->viewpoint))
        draw_text(pen, at.path, path, drawable_length(std::strlen(path)));

    char picked[kPickedTextSize];
    draw_text(pen, at.picked, picked, format_picked(picked, pickedStar, f.root));

    draw_caption(pen, at.forwardHelp, kForwardHelp);
    draw_caption(pen, at.backwardHelp, kBackwardHelp);
}

ReservedBoxes hud_reserved_boxes(const HudFrame &f)
{
    ReservedBoxes reserved{};
    if (f.showInfo) {
        const FontMetrics metrics = info_metrics(f.pens->infoFont);
        const InfoBoxes boxes = info_boxes(info_layout(f.view.width, f.view.height, metrics), metrics, f.view.width);
        reserve_box(reserved, boxes.top);
        reserve_box(reserved, boxes.help);
    }
    // The panels over the scene keep labels off as the info panel does.
    if (f.help != nullptr)
        reserve_rectangle(reserved, help_panel_box(f.view));
    if (f.search.query != nullptr)
        reserve_rectangle(reserved, search_line_box(f.view, search_line_height(f.pens->infoFont)));
    return reserved;
}

void hud_draw(Canvas &canvas, const HudFrame &f, const Star *pickedStar)
{
    hud_draw_crosshair(canvas, f);
    if (f.showMeasure)
        hud_draw_tapes(canvas, f);
    if (f.showInfo)
        hud_draw_info(canvas, f, pickedStar);
    if (f.search.query != nullptr)
        draw_search_line(canvas, {f.background, f.pens->infoGC, f.pens->cursorGC, f.pens->infoFont}, f.view, f.search);
    if (f.help != nullptr)
        draw_help_panel(canvas, {f.background, f.pens->measureGC, f.pens->measureFont}, f.view, *f.help);
    if (f.windowMessage != nullptr)
        draw_window_message(canvas, f.background, f.pens->alertGC, f.pens->alertFont, f.view, f.windowMessage);
}
