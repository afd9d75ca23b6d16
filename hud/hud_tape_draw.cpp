#include "base/numeric.h"
#include "hud/fonts.h"
#include "hud/hud_angles.h"
#include "hud/hud_draw_parts.h"
#include "hud/hud_font.h"
#include "hud/hud_tapes.h"

namespace {

struct TapeDrawing {
    Display *dpy;
    Drawable d;
    GC gc;
    const XFontStruct *font;  // measures the labels; null only if the server gave no description
};

void draw_label(const TapeDrawing &t, int tapeAngle, long long x, long long y, bool centred)
{
    char text[kTapeLabelSize];
    const int n = tape_label(text, tapeAngle);
    if (centred)
        x = heading_label_x(static_cast<int>(x), hud_text_width(t.font, text, n));
    XDrawString(t.dpy, t.d, t.gc, clamp_to_short(x), clamp_to_short(y), text, n);
}

// Both tapes: the heading tape runs along x with its ticks hanging from the
// top edge and labels centred below them; the pitch tape runs along y with
// its ticks from the left edge and labels beside them.
void draw_tape(const TapeDrawing &t, const XRectangle &area, bool heading, int angle, int halfRange, int center)
{
    XRectangle clip = area;
    XSetClipRectangles(t.dpy, t.gc, 0, 0, &clip, 1, YXBanded);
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
            XDrawLine(t.dpy, t.d, t.gc, p, edge, p, end);
        else
            XDrawLine(t.dpy, t.d, t.gc, edge, p, end, p);
    }
}

}  // namespace

// The pitch tape's clip stays on measureGC after the frame; nothing else
// draws with that GC.
void hud_draw_tapes(const HudFrame &f)
{
    const TapeDrawing t{f.display, f.pixmap, f.pens->measureGC, font_or_default(f.display, f.measureFont)};
    const int halfRange = tape_half_range(f.pens->headingTapeArea.width);
    const Vec3 &forward = f.flight->viewpoint.forward;
    draw_tape(t, f.pens->headingTapeArea, true, hud_heading(forward), halfRange, f.centerX);
    draw_tape(t, f.pens->pitchTapeArea, false, hud_pitch(forward), halfRange, f.centerY);
}
