#pragma once

#include "hud/draw.h"

struct MainScreenPart;

// The frame's instruments and overlays as the hud draws them, from the
// widget's state now: part of the frame's inputs.
HudFrame hud_frame(const MainScreenPart &ms);
