// What the frame record relies on, drawn on a real server: the pixels it
// counts as painted by a filled circle are painted, and whole frames thinned
// by it show exactly the pixels of the frames sent in full.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>

#include <string>

#include "hud/draw.h"
#include "navigation/step.h"
#include "render/frame_record.h"
#include "render/paints.h"
#include "render/x_canvas.h"
#include "tests/render/pixmap_pixels.h"
#include "tests/support/frame_universe.h"
#include "tests/support/xt_app.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/frame_inputs.h"
#include "widget/frame_tick.h"

namespace {

// Every size up to 90 whole inside the pixmap, and large circles up to the
// largest a planet is drawn with, their edge across the pixmap at several
// places.
TEST(FrameRecordOnServer, AFilledCirclePaintsEveryPixelCountedAsSure)
{
    constexpr int kS = 64;
    Display *dpy = XOpenDisplay(nullptr);
    ASSERT_NE(dpy, nullptr);
    const Pixmap pixmap = XCreatePixmap(dpy, DefaultRootWindow(dpy), kS, kS, DefaultDepth(dpy, DefaultScreen(dpy)));
    XGCValues v;
    v.foreground = 0;
    const GC clear = XCreateGC(dpy, pixmap, GCForeground, &v);
    v.foreground = 0xffffff;
    const GC pen = XCreateGC(dpy, pixmap, GCForeground, &v);

    struct Case {
        int x, y;
        unsigned size;
    };
    std::vector<Case> cases;
    for (unsigned size = 0; size <= 90; ++size) {
        const int s = static_cast<int>(size);
        cases.push_back({1, 2, size});
        cases.push_back({kS - 1 - s, kS / 2 - s / 2, size});  // partly off the right edge
    }
    for (const unsigned size : {97u, 200u, 511u, 1000u, 4095u, 9999u, 2u * 22767u}) {
        const int s = static_cast<int>(size);
        for (const int at : {-s / 2 + kS / 2, -s + 40, 20, -s / 3})
            if (at >= -32768 && -s / 2 + 7 >= -32768)     // the protocol's 16-bit corner
                cases.push_back({at, -s / 2 + 7, size});  // the top edge, or its side, crosses the pixmap
    }
    long counted = 0;
    for (const Case &c : cases) {
        XFillRectangle(dpy, pixmap, clear, 0, 0, kS, kS);
        XFillArc(dpy, pixmap, pen, c.x, c.y, c.size, c.size, 0, kFullCircle);
        const auto pixels = pixmap_pixels(dpy, pixmap, kS, kS);
        for (int py = 0; py < kS; ++py) {
            int from, to;
            if (!filled_circle_row(c.x, c.y, c.size, py, from, to))
                continue;
            for (int px = std::max(from, 0); px <= std::min(to, kS - 1); ++px) {
                ++counted;
                ASSERT_NE(pixels[static_cast<std::size_t>(py * kS + px)], 0u)
                    << "size " << c.size << " at " << c.x << "," << c.y << ": pixel " << px << "," << py;
            }
        }
    }
    EXPECT_GT(counted, 50000);
    XFreeGC(dpy, pen);
    XFreeGC(dpy, clear);
    XFreePixmap(dpy, pixmap);
    XCloseDisplay(dpy);
}

// The real widget inside one galaxy of many stars, turning: each frame is
// drawn once sent in full straight to the pixmap and once through the frame
// record, from the same state.
TEST(FrameRecordOnServer, ThinnedFramesShowTheSamePixelsAsFullOnes)
{
    e2e::XtApp app;
    const Widget w = app.create_screen(320, 240);  // starts the universe: the synthetic one goes in after
    FrameUniverse universe;
    MainScreenPart &ms = screen_part(w);
    build_frame_universe(universe, ms.universe->root, 1, 4096);
    Display *dpy = XtDisplay(w);
    frame_tick(w);  // builds the surfaces
    enter_first_galaxy(universe, ms.flight.viewpoint);
    ms.flight.velocity = 0.002;
    ms.flight.cursorDx = 50;
    ms.flight.cursorDy = -20;

    int thinner = 0;
    for (int frame = 0; frame < 16; ++frame) {
        navigation_step(ms.flight, ms.view.centerX, ms.view.centerY, ms.pitchLimit);
        const Flight flight = ms.flight;
        Star *const picked = ms.pickedStar;
        const FrameInputs in = frame_inputs(ms);

        unsigned long first = XNextRequest(dpy);
        ms.canvas->fill_rectangle(ms.pens.backgroundGC, 0, 0, in.hud.view.width, in.hud.view.height);
        apply_scene(ms, draw_scene(ms, in, *ms.canvas));
        hud_draw(*ms.canvas, in.hud, ms.pickedStar);
        const unsigned long full = XNextRequest(dpy) - first;
        const auto fullPixels = pixmap_pixels(dpy, ms.pixmap, in.hud.view.width, in.hud.view.height);

        ms.flight = flight;
        ms.pickedStar = picked;
        ms.frames->lastSent = false;
        first = XNextRequest(dpy);
        ASSERT_TRUE(draw_frame(w, in));
        const unsigned long thinned = XNextRequest(dpy) - first;
        ASSERT_EQ(fullPixels, pixmap_pixels(dpy, ms.pixmap, in.hud.view.width, in.hud.view.height))
            << "frame " << frame;
        thinner += thinned < full;
    }
    EXPECT_GT(thinner, 8);
}

}  // namespace
