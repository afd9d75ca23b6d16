#pragma once

// One frame as the widget runs it, without a display: the autopilot's hand,
// the flight step, placement and drawing (on a canvas that draws nothing), at
// most one transition, the request pass. For a 640x480 window; the picked
// star is left in the scene's render context.

#include "navigation/autopilot.h"
#include "navigation/step.h"
#include "navigation/view_placement.h"
#include "render/draw_tree.h"
#include "render/pens.h"
#include "render/scene.h"
#include "tests/support/null_canvas.h"
#include "universe/universe.h"

inline constexpr int kSimCenterX = 320, kSimCenterY = 240;

inline AutopilotResult sim_frame(Universe &universe, Scene &scene, Flight &flight, Journey &journey,
                                 const ScenePens &pens, int pitchLimit)
{
    static NullCanvas canvas;
    const AutopilotResult r = autopilot_step(journey, flight, kSimCenterX, kSimCenterY, pitchLimit);
    navigation_step(flight, kSimCenterX, kSimCenterY, pitchLimit);
    RenderContext &rc = scene.context;
    rc.canvas = &canvas;
    rc.pens = &pens;
    rc.view = viewport_of(2 * kSimCenterX, 2 * kSimCenterY);
    rc.root = &universe.root;
    rc.cursorDx = flight.cursorDx;
    rc.cursorDy = flight.cursorDy;
    rc.showLabel = false;
    Viewpoint &vp = flight.viewpoint;
    place_levels(vp);
    const SceneFound found = draw_levels(scene, vp);
    flight.velocity *= galaxy_transition(vp, found.entry);
    UniverseHook hook;
    update_universe(universe, hook);
    return r;
}
