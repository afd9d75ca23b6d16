// The velocity and cursor operations on a real widget, the pointer read from
// the server.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "navigation/velocity_math.h"
#include "tests/e2e/harness.h"
#include "tests/support/xt_app.h"
#include "widget/MainScreenP.h"
#include "widget/velocity_ops.h"

namespace {

// The fixture sets the centre to 320, 240 directly, so offsets can be worked out from a known
// centre without drawing a frame.
class VelocityOps : public testing::Test {
protected:
    void SetUp() override
    {
        w = app.create_screen(640, 480);
        screen_part(w).view.centerX = 320;
        screen_part(w).view.centerY = 240;
    }
    MainScreenPart &ms() { return screen_part(w); }
    // Moves the pointer and dispatches what the server reports, as the
    // program does before each frame.
    void warp(Window to, int x, int y)
    {
        XWarpPointer(app.display(), None, to, 0, 0, 0, 0, x, y);
        // Dispatching right after the warp lets the widget see the crossing and motion events
        // before the operation under test reads its pointer state.
        app.process_pending();
    }

    e2e::XtApp app;
    Widget w = nullptr;
};

TEST_F(VelocityOps, VelocityFollowsEachOperation)
{
    velocity_set(w, 1);
    EXPECT_EQ(ms().flight.velocity, 1);
    velocity_brake(w, 0.1);
    // The expected values fit braking as scaling by 1 − 0.1 and then moving 0.1 toward zero: 1 →
    // 0.8 → 0.62, and −0.5 → −0.45 → −0.35.
    EXPECT_DOUBLE_EQ(ms().flight.velocity, 0.8);
    velocity_brake(w, 0.1);
    EXPECT_DOUBLE_EQ(ms().flight.velocity, 0.62);
    velocity_set(w, 0);
    velocity_add(w, 0.05);
    velocity_add(w, 0.05);
    // The second add fits the argument divided by 1 plus the current velocity: 0.05 + 0.05/1.05.
    EXPECT_DOUBLE_EQ(ms().flight.velocity, 0.05 + 0.05 / 1.05);
    velocity_set(w, -0.5);
    velocity_brake(w, 0.1);
    EXPECT_DOUBLE_EQ(ms().flight.velocity, -0.35);
}

TEST_F(VelocityOps, CursorMovesToAndByFractionsOfTheHalfSize)
{
    // Fractions are of the half size, 320 by 240: 0.5 × 320 = 160 and −0.25 × 240 = −60.
    cursor_move_to(w, 0.5, -0.25);
    EXPECT_EQ(ms().flight.cursorDx, 160);
    EXPECT_EQ(ms().flight.cursorDy, -60);
    cursor_move_by(w, -0.2, 0);
    // Moving by −0.2 × 320 = −64 takes 160 to 96. The next step moves by 0.1 × 240 = 24, taking
    // −60 to −36.
    EXPECT_EQ(ms().flight.cursorDx, 96);
    EXPECT_EQ(ms().flight.cursorDy, -60);
    cursor_move_by(w, 0, 0.1);  // one zero is not "follow the pointer"
    EXPECT_EQ(ms().flight.cursorDx, 96);
    EXPECT_EQ(ms().flight.cursorDy, -36);
    cursor_move_to(w, 0, 0);
    EXPECT_EQ(ms().flight.cursorDx, 0);
    EXPECT_EQ(ms().flight.cursorDy, 0);
}

TEST_F(VelocityOps, BothZeroFollowsThePointer)
{
    warp(XtWindow(w), 400, 100);
    cursor_move_by(w, 0, 0);
    // The offset is the pointer position minus the centre: 400 − 320 = 80 and 100 − 240 = −140.
    EXPECT_EQ(ms().flight.cursorDx, 80);
    EXPECT_EQ(ms().flight.cursorDy, -140);
    // Outside the window the offset goes on growing; the frame's clamp limits it.
    warp(DefaultRootWindow(app.display()), 1200, 1000);
    cursor_move_by(w, 0, 0);
    int x = 0, y = 0;
    Window child;
    // The expected offset is the root position translated into window coordinates minus the
    // centre, with no clamp applied by the operation itself.
    XTranslateCoordinates(app.display(), DefaultRootWindow(app.display()), XtWindow(w), 1200, 1000, &x, &y, &child);
    EXPECT_EQ(ms().flight.cursorDx, x - 320);
    EXPECT_EQ(ms().flight.cursorDy, y - 240);
}

TEST(CursorFollow, PointerOnAnotherScreenKeepsTheOffset)
{
    // A two-screen server is opened, and DISPLAY points at its screen 0 only while the XtApp opens
    // the display. DISPLAY is restored at once afterwards, so later tests use the previous
    // display.
    e2e::XServer server(800, 600, 2);
    const std::string previous = std::getenv("DISPLAY");
    setenv("DISPLAY", (server.name() + ".0").c_str(), 1);
    {
        e2e::XtApp app;
        setenv("DISPLAY", previous.c_str(), 1);
        Display *dpy = app.display();
        ASSERT_EQ(ScreenCount(dpy), 2);
        Widget w = app.create_screen(640, 480);
        MainScreenPart &ms = screen_part(w);
        ms.view.centerX = 320;
        ms.view.centerY = 240;
        ASSERT_EQ(XScreenNumberOfScreen(XtScreen(w)), 0);

        XWarpPointer(dpy, None, XtWindow(w), 0, 0, 0, 0, 300, 200);
        app.process_pending();
        cursor_move_by(w, 0, 0);
        // 300 − 320 = −20 and 200 − 240 = −40.
        EXPECT_EQ(ms.flight.cursorDx, -20);
        EXPECT_EQ(ms.flight.cursorDy, -40);

        XWarpPointer(dpy, None, RootWindow(dpy, 1), 0, 0, 0, 0, 10, 10);
        app.process_pending();
        Window root, child;
        int rx, ry, x, y;
        unsigned mask;
        // XQueryPointer returns False once the pointer is on another screen. The operation then
        // keeps the last offset, −20 and −40, instead of reading new coordinates.
        ASSERT_FALSE(XQueryPointer(dpy, XtWindow(w), &root, &child, &rx, &ry, &x, &y, &mask));
        cursor_move_by(w, 0, 0);
        EXPECT_EQ(ms.flight.cursorDx, -20);
        EXPECT_EQ(ms.flight.cursorDy, -40);

        // Back on the widget's screen it follows again.
        XWarpPointer(dpy, None, XtWindow(w), 0, 0, 0, 0, 330, 250);
        app.process_pending();
        cursor_move_by(w, 0, 0);
        // 330 − 320 = 10 and 250 − 240 = 10.
        EXPECT_EQ(ms.flight.cursorDx, 10);
        EXPECT_EQ(ms.flight.cursorDy, 10);
    }
}

}  // namespace
