#include "widget/frame_tick.h"

#include "navigation/navigation_step.h"
#include "navigation/view_placement.h"
#include "render/draw.h"
#include "render/render_context.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/fly_to.h"
#include "widget/idle_frame.h"
#include "widget/instruments.h"
#include "widget/surfaces.h"

void clamp_cursor(int &dx, int &dy, int centerX, int centerY)
{
    const int limX = static_cast<int>(0.8 * centerX);
    const int limY = static_cast<int>(0.8 * centerY);
    if (dx < -limX)
        dx = -limX;
    else if (dx > limX)
        dx = limX;
    if (dy < -limY)
        dy = -limY;
    else if (dy > limY)
        dy = limY;
}

void draw_scene(MainScreenPart &ms, Display *dpy, int width, int height)
{
    renderContext.display = dpy;
    renderContext.part = &ms.pens;
    renderContext.pixmap = ms.pixmap;
    renderContext.width = width;
    renderContext.height = height;
    renderContext.centerX = ms.centerX;
    renderContext.centerY = ms.centerY;
    renderContext.cursorDx = ms.flight.cursorDx;
    renderContext.cursorDy = ms.flight.cursorDy;
    renderContext.showLabel = ms.showLabel;
    renderContext.currentGalaxyLineWidth = ms.currentGalaxyLineWidth;

    Viewpoint &vp = ms.flight.viewpoint;
    place_levels(vp);
    const SceneFound found = draw_levels(vp);
    ms.pickedStar = found.pickedStar;
    // At most one transition, taking effect from the next frame.
    ms.flight.velocity *= galaxy_transition(vp, found.entry);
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
    clamp_cursor(ms.flight.cursorDx, ms.flight.cursorDy, ms.centerX, ms.centerY);

    navigation_step(ms.flight, ms.centerX, ms.centerY, ms.pitchLimit);

    // At rest the window already shows this frame: nothing is sent.
    const FrameKey key = frame_key(w);
    if (!frame_is_idle(ms.drawnFrame, key)) {
        remember_frame(ms.drawnFrame, key);
        XFillRectangle(dpy, ms.pixmap, ms.pens.backgroundGC, 0, 0, w->core.width, w->core.height);

        draw_scene(ms, dpy, w->core.width, w->core.height);

        // The instruments over the scene; this also re-enables the message overlay.
        hud_draw(hud_frame(w));

        surfaces_expose(w, nullptr, nullptr);
    }

    // The directory requests the drawing posted; a scan shows its notice.
    UniverseHook hook{show_scan_notice, w};
    update_universe(hook);
    if (hook.changed)
        ++ms.universeGeneration;
    XFlush(dpy);
}
