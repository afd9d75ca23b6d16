#pragma once

#include "hud/hud.h"

// The three elements of the heads-up display, each drawn onto the pixmap.
void hud_draw_crosshair(const HudFrame &f);
void hud_draw_tapes(const HudFrame &f);
void hud_draw_info(const HudFrame &f);
