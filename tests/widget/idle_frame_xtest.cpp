// Frames at rest on a real window: they send no requests while nothing that
// shows has changed, and draw again as soon as anything has.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>
#include <X11/keysym.h>

#include <functional>
#include <string>

#include "hud/message.h"
#include "render/frame_record.h"
#include "tests/e2e/harness.h"
#include "tests/support/xt_app.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/find_line.h"
#include "widget/frame_tick.h"
#include "widget/help.h"
#include "widget/idle_frame.h"
#include "widget/instruments.h"
#include "widget/notices.h"
#include "widget/surfaces.h"
#include "widget/window_messages.h"

namespace {

using e2e::grab;
using e2e::Image;

class IdleFrame : public testing::Test {
protected:
    void SetUp() override
    {
        w = app.create_screen(640, 480);
        ms = &screen_part(w);
        dpy = app.display();
    }

    // Requests one frame sends to the server.
    unsigned long frame_requests()
    {
        const unsigned long before = XNextRequest(dpy);
        frame_tick(w);
        return XNextRequest(dpy) - before;
    }

    // Whether the next frame is drawn (not skipped at rest), sent or not.
    bool frame_drawn()
    {
        const unsigned long before = ms->framesDrawn;
        frame_tick(w);
        return ms->framesDrawn > before;
    }

    // Runs frames until one sends nothing; false when none does within a few.
    bool settle()
    {
        for (int i = 0; i < 40; ++i)
            if (frame_requests() == 0)
                return true;
        return false;
    }

    Image window() { return grab(dpy, XtWindow(w)); }

    e2e::XtApp app;
    Widget w = nullptr;
    MainScreenPart *ms = nullptr;
    Display *dpy = nullptr;
};

TEST_F(IdleFrame, AtRestTheWindowShowsWhatAFullFrameWouldDraw)
{
    ASSERT_TRUE(settle());
    EXPECT_EQ(frame_requests(), 0u);
    const Image resting = window();
    ms->drawnFrame = FrameKey{};  // as if nothing had been drawn or sent yet
    ms->frames->lastSent = false;
    EXPECT_GT(frame_requests(), 0u);
    const Image redrawn = window();
    EXPECT_EQ(resting.pixels, redrawn.pixels);
    EXPECT_EQ(frame_requests(), 0u);
}

TEST_F(IdleFrame, EveryChangeThatShowsDrawsTheNextFrame)
{
    struct Case {
        const char *what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"cursor offset", [&] { ms->flight.cursorDx += 9; }},
        {"viewer moved", [&] { ms->flight.viewpoint.levels[ms->flight.viewpoint.depth].position.z += 0.01; }},
        {"velocity", [&] { ms->flight.velocity = 1e-9; }},
        {"flying mode",
         [&] { ms->flight.flyingMode = ms->flight.flyingMode == FLYING_POLAR ? FLYING_CARTESIAN : FLYING_POLAR; }},
        {"info panel switch", [&] { ms->showInfo = !ms->showInfo; }},
        {"label switch", [&] { ms->showLabel = !ms->showLabel; }},
        {"line width resource", [&] { ms->currentGalaxyLineWidth += 1; }},
        {"picked star", [&] { ms->pickedStar = &ms->universe->root.children[0]; }},
        {"surfaces dropped", [&] { surfaces_resize(w); }},
        {"message on the window", [&] { show_alert(w, "Hello\n"); }},
        {"help panel opened", [&] { help_toggle(w); }},
        {"help panel closed", [&] { help_close(w); }},
        {"window message posted",
         [&] {
             ms->showMessages = True;
             show_window_message(*ms, "Copied /");
         }},
        {"the same text posted again", [&] { show_window_message(*ms, "Copied /"); }},
        {"window message past its while", [&] { ms->windowMessage.postedAt -= 2 * kWindowMessageSeconds; }},
        // The root released by the request pass after an idle frame.
        {"universe changed",
         [&] {
             ms->universe->root.request = REQUEST_RELEASE;
             frame_tick(w);
         }},
    };
    ASSERT_GT(ms->universe->root.childCount, 0);
    for (const Case &c : cases) {
        ASSERT_TRUE(settle()) << c.what;
        c.change();
        // Drawn; whether it is sent depends on whether its requests changed.
        EXPECT_TRUE(frame_drawn()) << c.what;
        // A moving or turning viewer would never come to rest.
        ms->flight.velocity = 0;
        ms->flight.cursorDx = 0;
    }
    EXPECT_TRUE(settle());
}

// A pointer parked on the crosshair leaves the cursor a pixel off centre:
// every frame turns the view by far less than a pixel. Such frames are drawn
// but, their requests being the last frame's, not sent; what the window shows
// is what a frame sent in full shows.
TEST_F(IdleFrame, AViewTurningByLessThanAPixelSendsNothing)
{
    ASSERT_TRUE(settle());
    ms->flight.cursorDx = -1;
    ms->flight.cursorDy = -1;
    frame_tick(w);  // the picked star and the like may change once
    frame_tick(w);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(frame_drawn()) << "frame " << i;
        EXPECT_EQ(frame_requests(), 0u) << "frame " << i;
    }
    const Image resting = window();
    ms->frames->lastSent = false;  // the next frame sent in full
    EXPECT_GT(frame_requests(), 0u);
    EXPECT_EQ(window().pixels, resting.pixels);

    // A message over the window is covered again by the next frame.
    show_notice(w, hud_frame(*ms), scan_notice_text("/some/where/"));
    ASSERT_NE(window().pixels, resting.pixels);
    frame_tick(w);
    EXPECT_EQ(window().pixels, resting.pixels);
    ms->flight.cursorDx = 0;
    ms->flight.cursorDy = 0;
}

TEST_F(IdleFrame, StateTheDrawingDoesNotReadDrawsNothing)
{
    ASSERT_TRUE(settle());
    ms->flight.frozen = true;  // a viewer at rest frozen: the same picture
    ms->pitchLimit += 5;       // read by flight alone, and frozen flight makes no step
    ms->velocityOpArg = 0.5;   // no operation installed to use it
    EXPECT_EQ(frame_requests(), 0u);
}

TEST_F(IdleFrame, AMessageIsCoveredAndAnExposeRepaintsWhileAtRest)
{
    ASSERT_TRUE(settle());
    const Image resting = window();
    show_notice(w, hud_frame(*ms), scan_notice_text("/some/where/"));
    ASSERT_NE(window().pixels, resting.pixels);
    frame_requests();
    EXPECT_EQ(window().pixels, resting.pixels);

    ASSERT_TRUE(settle());
    // Lost window contents come back from the pixmap, which still holds the frame.
    XClearArea(dpy, XtWindow(w), 100, 100, 200, 150, True);
    XSync(dpy, False);
    app.process_pending();
    EXPECT_EQ(window().pixels, resting.pixels);
    EXPECT_EQ(frame_requests(), 0u);
}

// The search line: opening it, each key and closing it draw the next frame;
// while it is open the keys reach it and not the bindings (x would change
// the flying mode), afterwards the bindings again.
TEST_F(IdleFrame, TheSearchLineDrawsAsItChangesAndHoldsTheKeys)
{
    const auto press = [&](KeySym sym) {
        XEvent e{};
        e.xkey.type = KeyPress;
        e.xkey.display = dpy;
        e.xkey.window = XtWindow(w);
        e.xkey.root = DefaultRootWindow(dpy);
        e.xkey.same_screen = True;
        e.xkey.keycode = XKeysymToKeycode(dpy, sym);
        XtDispatchEvent(&e);
    };
    ASSERT_TRUE(settle());
    XRectangle box{};
    EXPECT_FALSE(find_line_box(*ms, box));
    XtCallActionProc(w, "find", nullptr, nullptr, 0);
    ASSERT_NE(ms->find, nullptr);
    EXPECT_TRUE(frame_drawn()) << "opened";
    // The open line's box: the window's width along its bottom edge.
    ASSERT_TRUE(find_line_box(*ms, box));
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.width, 640);
    EXPECT_EQ(box.y + box.height, 480);
    EXPECT_GT(box.height, 11 * 10);
    ASSERT_TRUE(settle());  // an empty query walks nothing

    const FlyingMode mode = ms->flight.flyingMode;
    press(XK_x);
    EXPECT_EQ(ms->find->query, "x");
    EXPECT_EQ(ms->flight.flyingMode, mode);
    EXPECT_TRUE(frame_drawn()) << "typed";
    press(XK_BackSpace);
    EXPECT_TRUE(frame_drawn()) << "erased";
    ASSERT_TRUE(settle());

    press(XK_Escape);
    EXPECT_FALSE(ms->find->open);
    EXPECT_FALSE(find_line_box(*ms, box));
    EXPECT_TRUE(frame_drawn()) << "closed";
    ASSERT_TRUE(settle());
    press(XK_x);
    EXPECT_NE(ms->flight.flyingMode, mode);
    EXPECT_EQ(ms->find->query, "");
}

}  // namespace
