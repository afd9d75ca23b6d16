// The scene leaves out requests that change no pixel. Whole frames of a busy
// universe, drawn by the real widget once with every request and once
// without the empty ones, from the same state: the pixmaps must match, and
// the cut must really have sent fewer requests.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>

#include "navigation/step.h"
#include "render/scene.h"
#include "render/x_canvas.h"
#include "tests/render/pixmap_pixels.h"
#include "tests/support/frame_universe.h"
#include "tests/support/xt_app.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/frame_inputs.h"
#include "widget/frame_tick.h"

namespace {

struct Drawn {
    std::vector<unsigned long> pixels;
    unsigned long requests;
};

Drawn draw(Widget w, bool everyRequest)
{
    MainScreenPart &ms = screen_part(w);
    Display *dpy = XtDisplay(w);
    ms.scene->context.sendEveryRequest = everyRequest;
    XFillRectangle(dpy, ms.pixmap, ms.pens.backgroundGC, 0, 0, w->core.width, w->core.height);
    const unsigned long first = XNextRequest(dpy);
    apply_scene(ms, draw_scene(ms, frame_inputs(ms), *ms.canvas));
    const unsigned long requests = XNextRequest(dpy) - first;
    ms.scene->context.sendEveryRequest = false;
    return {pixmap_pixels(dpy, ms.pixmap, w->core.width, w->core.height), requests};
}

TEST(RequestCut, FramesWithoutEmptyRequestsHaveTheSamePixels)
{
    e2e::XtApp app;
    const Widget w = app.create_screen(320, 240);
    // After the widget, which starts a universe of its own.
    FrameUniverse universe;
    MainScreenPart &ms = screen_part(w);
    build_frame_universe(universe, ms.universe->root, 20, 256);
    frame_tick(w);  // builds the surfaces
    ms.flight.velocity = 0;
    ms.flight.viewpoint.levels[0].position = Vec3{0, 0.1, -1.6};
    ms.flight.cursorDx = 120;  // turning: galaxies cross the edges of the view

    int fewer = 0;
    for (int frame = 0; frame < 24; ++frame) {
        navigation_step(ms.flight, ms.view.centerX, ms.view.centerY, ms.pitchLimit);
        const Flight flight = ms.flight;
        const Drawn all = draw(w, true);
        ms.flight = flight;
        const Drawn cut = draw(w, false);
        ASSERT_EQ(all.pixels, cut.pixels) << "frame " << frame;
        EXPECT_LE(cut.requests, all.requests);
        fewer += cut.requests < all.requests;
    }
    EXPECT_GT(fewer, 0);
}

}  // namespace
