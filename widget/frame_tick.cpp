#include "widget/frame_tick.h"

#include "hud/help_panel.h"
#include "navigation/steering.h"
#include "navigation/step.h"
#include "navigation/view_placement.h"
#include "render/declutter.h"
#include "render/draw_tree.h"
#include "render/frame_record.h"
#include "render/scene.h"
#include "render/x_canvas.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/find_line.h"
#include "widget/fly_to.h"
#include "widget/frame_inputs.h"
#include "widget/idle_frame.h"
#include "widget/instruments.h"
#include "widget/star_moves.h"
#include "widget/surfaces.h"
#include "widget/window_messages.h"

void clamp_cursor(int &dx, int &dy, int centerX, int centerY)
{
    const int limX = static_cast<int>(kCursorLimit * centerX);
    const int limY = static_cast<int>(kCursorLimit * centerY);
    if (dx < -limX)
        dx = -limX;
    else if (dx > limX)
        dx = limX;
    if (dy < -limY)
        dy = -limY;
    else if (dy > limY)
        dy = limY;
}

void draw_scene(MainScreenPart &ms, const FrameInputs &in, Canvas &canvas)
{
    RenderContext &rc = ms.scene->context;
    rc.canvas = &canvas;
    rc.pens = &ms.pens;
    rc.view = in.view;
    rc.root = &rootGalaxy;
    rc.cursorDx = in.flight->cursorDx;
    rc.cursorDy = in.flight->cursorDy;
    rc.showLabel = in.showLabel;
    rc.currentGalaxyLineWidth = in.currentGalaxyLineWidth;
    rc.heldLabels = in.declutterLabels ? &ms.scene->labels : nullptr;
    rc.reserved = hud_reserved_boxes(hud_frame(ms, in, nullptr));
    // The panels over the scene keep labels off as the info panel does.
    if (in.helpShown)
        reserve_rectangle(rc.reserved, help_panel_box(in.view));
    XRectangle line;
    if (in.search != nullptr && find_line_box(ms, line))
        reserve_rectangle(rc.reserved, line);

    Viewpoint &vp = in.flight->viewpoint;
    place_levels(vp);
    const SceneFound found = draw_levels(*ms.scene, vp);
    ms.pickedStar = found.pickedStar;
    // At most one transition, taking effect from the next frame.
    in.flight->velocity *= galaxy_transition(vp, found.entry);
}

bool draw_frame(Widget w, const FrameInputs &in)
{
    MainScreenPart &ms = screen_part(w);
    FrameRecord &frame = ms.frames->now;
    frame.clear();
    frame.measure = ms.canvas;
    frame.fill_rectangle(ms.pens.backgroundGC, 0, 0, in.view.width, in.view.height);
    draw_scene(ms, in, frame);
    // Read before the instruments clear it.
    const bool message = ms.messageShown;
    hud_draw(hud_frame(ms, in, &frame));
    if (in.search != nullptr)
        find_draw(ms, *in.search, frame);
    draw_overlays(ms, in, frame);

    const bool sent = send_frame(*ms.frames, *ms.canvas, in.view.width, in.view.height, ms.surfaceGeneration);
    if (sent || message)
        surfaces_expose(w, nullptr, nullptr);
    return sent;
}

void request_pass(Widget w)
{
    MainScreenPart &ms = screen_part(w);
    UniverseHook hook{show_scan_notice, w, false, ms.scanner, ms.scanWait};
    hook.holders = {follow_star_moves, w};
    update_universe(hook);
    refit_after_rescan(ms, hook);
    if (apply_home_request(ms))
        hook.changed = true;  // the way in may have scanned
    if (hook.changed)
        ++ms.universeGeneration;
    notice_cut_galaxy(ms);
}

void frame_tick(Widget w)
{
    MainScreenPart &ms = screen_part(w);
    Display *dpy = XtDisplay(w);

    // Nothing to draw on until a resize brings a size the server can hold.
    if (ms.pixmap == None && !build_surfaces(w))
        return;

    // A journey of the autopilot holds the controls; the person's operations wait.
    if (!pilot_frame(ms)) {
        if (ms.velocityOp != nullptr)
            ms.velocityOp(w, ms.velocityOpArg);
        if (ms.cursorOp != nullptr)
            ms.cursorOp(w, ms.cursorOpArgX, ms.cursorOpArgY);
    }
    clamp_cursor(ms.flight.cursorDx, ms.flight.cursorDy, ms.view.centerX, ms.view.centerY);

    navigation_step(ms.flight, ms.view.centerX, ms.view.centerY, ms.pitchLimit);
    find_frame(ms);

    // At rest the window already shows this frame: nothing is sent.
    const FrameInputs in = frame_inputs(ms);
    const FrameKey key = frame_key(in);
    if (!frame_is_idle(ms.drawnFrame, key, ms.messageShown)) {
        remember_frame(ms.drawnFrame, key);
        ++ms.framesDrawn;
        // A frame whose requests repeat the last one's (a view turned by
        // less than a pixel) is drawn but not sent.
        ms.framesSent += draw_frame(w, in);
    }

    request_pass(w);
    // What the frame asked for goes out now; a frame that asked for nothing
    // (at rest, or repeating the last) spares the look at the connection
    // that a flush makes.
    if (XNextRequest(dpy) != ms.requestsFlushed) {
        XFlush(dpy);
        ms.requestsFlushed = XNextRequest(dpy);
    }
}
