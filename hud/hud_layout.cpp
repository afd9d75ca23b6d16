/*
 * Copies the tape areas, computed from the width and centre, onto the pens.
 */
#include "hud/hud.h"
#include "hud/hud_geometry.h"

void hud_layout(HudPens &pens, int width, int centerX, int centerY)
{
    const TapeAreas t = hud_tape_areas(width, centerX, centerY);
    pens.headingTapeArea = t.heading;
    pens.pitchTapeArea = t.pitch;
}
