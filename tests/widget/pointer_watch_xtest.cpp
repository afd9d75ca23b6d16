// Following the pointer from its events: no round trip while it rests in the
// window, and never a stale position when the window or the pointer moves in
// ways that report no motion to the window.

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/xt_app.h"
#include "widget/MainScreenP.h"
#include "widget/velocity_ops.h"

namespace {

class PointerWatch : public testing::Test {
public:
    void SetUp() override
    {
        w = app.create_screen(640, 480);
        XtMapWidget(app.shell());
        app.process_pending();
        screen_part(w).view.centerX = 320;
        screen_part(w).view.centerY = 240;
    }
    Display *dpy() const { return app.display(); }
    Window root() const { return DefaultRootWindow(app.display()); }
    void warp(Window to, int x, int y) { XWarpPointer(dpy(), None, to, 0, 0, 0, 0, x, y); }
    // The requests one following of the pointer makes.
    unsigned long follow()
    {
        const unsigned long before = XNextRequest(dpy());
        cursor_move_by(w, 0, 0);
        return XNextRequest(dpy()) - before;
    }
    // Where the server says the pointer is, as an offset from the centre.
    void expect_offset_from_server(const char *what)
    {
        Window r, child;
        int rx, ry, x, y;
        unsigned mask;
        ASSERT_TRUE(XQueryPointer(dpy(), XtWindow(w), &r, &child, &rx, &ry, &x, &y, &mask));
        EXPECT_EQ(screen_part(w).flight.cursorDx, x - 320) << what;
        EXPECT_EQ(screen_part(w).flight.cursorDy, y - 240) << what;
    }

    e2e::XtApp app;
    Widget w = nullptr;
};

TEST_F(PointerWatch, APointerRestingInTheWindowIsFollowedWithoutARequest)
{
    warp(XtWindow(w), 400, 100);
    app.process_pending();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(follow(), 0u) << "frame " << frame;
        EXPECT_EQ(screen_part(w).flight.cursorDx, 80);
        EXPECT_EQ(screen_part(w).flight.cursorDy, -140);
    }
    warp(XtWindow(w), 10, 470);
    app.process_pending();
    EXPECT_EQ(follow(), 0u);
    expect_offset_from_server("moved inside");
}

// Each case starts with the pointer resting in the window, followed, and then
// changes where the pointer is in it; after the events are dispatched the
// cursor must be where the server says, and once the pointer rests in the
// window again no request is made.
TEST_F(PointerWatch, NoMoveGoesUnnoticed)
{
    struct Case {
        const char *what;
        std::function<void(PointerWatch &)> change;
    };
    const Case cases[] = {
        {"window moved under a still pointer",
         [](PointerWatch &t) { XMoveWindow(t.dpy(), XtWindow(t.app.shell()), 37, 21); }},
        {"out of the window and back in elsewhere",
         [](PointerWatch &t) {
             t.warp(t.root(), 1000, 900);
             t.warp(XtWindow(t.w), 100, 300);
         }},
        {"in and out again while outside",
         [](PointerWatch &t) {
             t.warp(t.root(), 1000, 900);
             t.app.process_pending();
             t.follow();
             t.warp(XtWindow(t.w), 200, 200);
             t.warp(t.root(), 1100, 950);
         }},
        {"a window mapped over it",
         [](PointerWatch &t) {
             XSetWindowAttributes a{};
             a.override_redirect = True;
             const Window over = XCreateWindow(t.dpy(), t.root(), 0, 0, 800, 700, 0, CopyFromParent, InputOutput,
                                               CopyFromParent, CWOverrideRedirect, &a);
             XMapRaised(t.dpy(), over);
             t.app.process_pending();
             t.warp(over, 50, 60);
         }},
    };
    for (const Case &c : cases) {
        XMoveWindow(dpy(), XtWindow(app.shell()), 0, 0);
        warp(XtWindow(w), 320, 240);
        app.process_pending();
        follow();
        c.change(*this);
        app.process_pending();
        follow();
        expect_offset_from_server(c.what);
        // Outside, where no motion is reported, every move must still be seen.
        for (const int at : {5, 9}) {
            warp(root(), at, at + 2);
            app.process_pending();
            follow();
            expect_offset_from_server(c.what);
        }
    }
}

TEST_F(PointerWatch, BackInTheWindowTheEventsTellAgain)
{
    warp(root(), 1000, 900);
    app.process_pending();
    EXPECT_GT(follow(), 0u) << "outside, the server is asked";
    warp(XtWindow(w), 300, 250);
    app.process_pending();
    EXPECT_EQ(follow(), 0u);
    expect_offset_from_server("entered");
    XMoveWindow(dpy(), XtWindow(app.shell()), 40, 30);
    app.process_pending();
    EXPECT_GT(follow(), 0u) << "after a move, asked once";
    EXPECT_EQ(follow(), 0u) << "and then no more";
    expect_offset_from_server("after the move");
}

}  // namespace
