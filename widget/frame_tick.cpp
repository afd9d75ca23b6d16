#include "widget/frame_tick.h"

#include "hud/draw.h"
#include "navigation/steering.h"
#include "navigation/step.h"
#include "navigation/transition.h"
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
#include "widget/notices.h"
#include "widget/request_pass.h"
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

SceneFound draw_scene(const MainScreenPart &ms, const FrameInputs &in, Canvas &canvas)
{
    RenderContext &rc = ms.scene->context;
    rc.canvas = &canvas;
    rc.pens = &ms.pens;
    rc.view = in.hud.view;
    rc.root = &ms.universe->root;
    rc.cursorDx = in.hud.flight->cursorDx;
    rc.cursorDy = in.hud.flight->cursorDy;
    rc.showLabel = in.showLabel;
    rc.currentGalaxyLineWidth = in.currentGalaxyLineWidth;
    rc.heldLabels = in.declutterLabels ? &ms.scene->labels : nullptr;
    rc.reserved = hud_reserved_boxes(in.hud);

    const Viewpoint &vp = in.hud.flight->viewpoint;
    place_levels(vp);
    return draw_levels(*ms.scene, vp);
}

void apply_scene(MainScreenPart &ms, const SceneFound &found)
{
    ms.pickedStar = found.pickedStar;
    // At most one transition, taking effect from the next frame.
    const Star *refused = ms.flight.viewpoint.refused;
    ms.flight.velocity *= galaxy_transition(ms.flight.viewpoint, found.entry);
    tell_refused_galaxy(ms, refused);
}

bool draw_frame(Widget w, const FrameInputs &in)
{
    MainScreenPart &ms = screen_part(w);
    FrameRecord &frame = ms.frames->now;
    frame.clear();
    frame.measure = ms.canvas;
    frame.fill_rectangle(ms.pens.backgroundGC, 0, 0, in.hud.view.width, in.hud.view.height);
    apply_scene(ms, draw_scene(ms, in, frame));
    // The instruments name the star just found and read the flight as the
    // transition left it.
    hud_draw(frame, in.hud, ms.pickedStar);

    const bool sent = send_frame(*ms.frames, *ms.canvas, in.hud.view.width, in.hud.view.height, ms.surfaceGeneration);
    if (sent || in.messageShown)
        surfaces_expose(w, nullptr, nullptr);
    return sent;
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
    if (!frame_is_idle(ms.drawnFrame, key, in.messageShown)) {
        remember_frame(ms.drawnFrame, key);
        ++ms.framesDrawn;
        // A frame whose requests repeat the last one's (a view turned by
        // less than a pixel) is drawn but not sent.
        ms.framesSent += draw_frame(w, in);
        // The frame covers any message on the window; the next may be shown.
        ms.messageShown = False;
    }

    // The directory requests the drawing posted, and the scans of a way in;
    // a scan shows its notice over the window, drawn from this frame's record.
    NoticeSite notices{w, &in.hud};
    UniverseHook hook{show_scan_notice, &notices, false, ms.scanWait};
    request_pass(ms, hook);
    notice_cut_galaxy(ms);
    // What the frame asked for goes out now; a frame that asked for nothing
    // (at rest, or repeating the last) spares the look at the connection
    // that a flush makes.
    if (XNextRequest(dpy) != ms.requestsFlushed) {
        XFlush(dpy);
        ms.requestsFlushed = XNextRequest(dpy);
    }
}
