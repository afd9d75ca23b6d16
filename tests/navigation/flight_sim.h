#pragma once

// One frame as the widget runs it, without a display: the autopilot's hand,
// the flight step, placement and drawing (with the drawing's X calls as the
// no-ops of scene_stubs.cpp), at most one transition, the request pass. For
// a 640x480 window; the picked star is left in renderContext.

#include "navigation/autopilot.h"
#include "navigation/navigation_step.h"
#include "navigation/view_placement.h"
#include "render/draw.h"
#include "render/pens.h"
#include "render/render_context.h"
#include "universe/universe.h"

inline constexpr int kSimCenterX = 320, kSimCenterY = 240;

inline AutopilotResult sim_frame(Flight &flight, Journey &journey, const ScenePens &pens, int pitchLimit)
{
    const AutopilotResult r = autopilot_step(journey, flight, kSimCenterX, kSimCenterY, pitchLimit);
    navigation_step(flight, kSimCenterX, kSimCenterY, pitchLimit);
    renderContext.part = &pens;
    renderContext.width = 2 * kSimCenterX;
    renderContext.centerX = kSimCenterX;
    renderContext.centerY = kSimCenterY;
    renderContext.cursorDx = flight.cursorDx;
    renderContext.cursorDy = flight.cursorDy;
    renderContext.showLabel = false;
    Viewpoint &vp = flight.viewpoint;
    place_levels(vp);
    const SceneFound found = draw_levels(vp);
    flight.velocity *= galaxy_transition(vp, found.entry);
    UniverseHook hook;
    update_universe(hook);
    return r;
}
