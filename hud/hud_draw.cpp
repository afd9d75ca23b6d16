#include "hud/hud.h"
#include "hud/hud_draw_parts.h"
#include "hud/hud_geometry.h"
#include "hud/message.h"

void hud_draw_crosshair(const HudFrame &f)
{
    XSegment arms[4];
    crosshair_segments(arms, f.centerX, f.centerY, f.flight->cursorDx, f.flight->cursorDy, f.cursorSize);
    XDrawSegments(f.display, f.pixmap, f.pens->cursorGC, arms, 4);
}

void hud_draw(const HudFrame &f)
{
    // The frame tick builds the surfaces first; without them there is nothing to draw on.
    if (f.pixmap != None) {
        hud_draw_crosshair(f);
        if (f.showMeasure)
            hud_draw_tapes(f);
        if (f.showInfo)
            hud_draw_info(f);
    }
    // Last, on every path: the next message may be drawn over this frame.
    messageShown = False;
}
