// A key or button held while its release goes elsewhere: the keyboard focus
// moves to another window, another client grabs the pointer, or the window is
// unmapped. The program then acts as if everything had been released: the
// velocity shown falls to 0 and the cursor goes back to the centre, although
// the key or button is still down.

#include <gtest/gtest.h>

#include <X11/Xutil.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

constexpr char kInfoFont[] = "*adobe-courier-bold-r*180*";

// How the release of a held key or button is lost.
enum class Loss { Focus, Grab, Unmap };

class HeldInput : public testing::Test {
protected:
    void SetUp() override
    {
        dpy = server.display();
        // A repeating key would be released and pressed again by the server
        // itself; the test holds it down once.
        XAutoRepeatOff(dpy);
        // Another client's window, beside the program's.
        other = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 700, 0, 200, 200, 0, 0, 0);
        XMapWindow(dpy, other);
        XSync(dpy, False);
        font = XLoadQueryFont(dpy, kInfoFont);
        ASSERT_NE(font, nullptr);
        green = rgb_of(dpy, "green");
        white = rgb_of(dpy, "white");
        atRest = ink_of(dpy, font, "0.0 P");
        velocityX = 32 + 16 * font->max_bounds.width;
    }
    void start()
    {
        program.reset();
        program = std::make_unique<Program>(server, RunOptions{{}, &root});
        screen = program->screen_window();
        ASSERT_NE(screen, 0u) << program->err();
        top = program->wait_for_window();
    }
    void TearDown() override
    {
        program.reset();
        if (font != nullptr)
            XFreeFont(dpy, font);
    }

    Image frame() { return grab(dpy, screen); }
    bool at_rest(const Image &img) { return shows(img, green, atRest, velocityX, 32); }
    // The crosshair's left arm, 30 pixels left of its centre at (x, 240).
    bool crosshair_at(const Image &img, int x) { return img.at(x - 30, 240) == white; }

    // The program focused, the pointer right of the centre (the cursor
    // follows it there), then the key or button pressed and held until the
    // velocity shown has left 0.
    bool fly(const std::string &press)
    {
        XSetInputFocus(dpy, top, RevertToPointerRoot, CurrentTime);
        XSync(dpy, False);
        xdotool(server, "mousemove --window " + std::to_string(screen) + " 421 240");
        xdotool(server, "mousemove --window " + std::to_string(screen) + " 420 240");
        if (!wait_until([&] { return crosshair_at(frame(), 420); }, 10))
            return false;
        xdotool(server, press);
        return wait_until(
            [&] {
                const Image img = frame();
                return !at_rest(img) && img.count_in(green, velocityX, 10, velocityX + 100, 40) > 0;
            },
            10);
    }
    void lose(Loss loss)
    {
        switch (loss) {
        case Loss::Focus:
            XSetInputFocus(dpy, other, RevertToPointerRoot, CurrentTime);
            break;
        case Loss::Grab:
            ASSERT_EQ(XGrabPointer(dpy, other, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None,
                                   CurrentTime),
                      GrabSuccess);
            break;
        case Loss::Unmap:
            XUnmapWindow(dpy, top);
            XSync(dpy, False);
            XMapWindow(dpy, top);
            break;
        }
        XSync(dpy, False);
    }
    // The velocity shown is 0 again and the cursor is in the centre, while
    // the key or button is still held.
    bool stopped_and_centred()
    {
        return wait_until(
            [&] {
                const Image img = frame();
                return at_rest(img) && crosshair_at(img, 320) && !crosshair_at(img, 420);
            },
            20);
    }

    XServer server;
    FixtureRoot root;
    std::unique_ptr<Program> program;
    Display *dpy = nullptr;
    Window screen = 0, top = 0, other = 0;
    XFontStruct *font = nullptr;
    std::uint32_t green = 0, white = 0;
    Ink atRest;
    int velocityX = 0;
};

TEST_F(HeldInput, ALostReleaseStopsTheFlightAndCentresTheCursor)
{
    const struct {
        const char *what;
        Loss loss;
        const char *press, *release;
    } cases[] = {
        {"space, focus to another window", Loss::Focus, "keydown space", "keyup space"},
        {"button 1, focus to another window", Loss::Focus, "mousedown 1", "mouseup 1"},
        {"space, pointer grabbed by another client", Loss::Grab, "keydown space", "keyup space"},
        {"space, window unmapped", Loss::Unmap, "keydown space", "keyup space"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        start();
        ASSERT_TRUE(fly(c.press)) << program->err();
        lose(c.loss);
        EXPECT_TRUE(stopped_and_centred());
        // Let go, wherever the release now goes, and take the pointer back.
        xdotool(server, c.release);
        XUngrabPointer(dpy, CurrentTime);
        XSync(dpy, False);
        EXPECT_TRUE(program->running());
        EXPECT_EQ(program->err(), "");
    }
}

// While the key stays with the program, holding it keeps flying: the focus
// moving between the program's own windows loses nothing.
TEST_F(HeldInput, FocusWithinTheProgramKeepsTheKeyHeld)
{
    start();
    ASSERT_TRUE(fly("keydown space")) << program->err();
    XSetInputFocus(dpy, screen, RevertToPointerRoot, CurrentTime);
    XSync(dpy, False);
    // Still flying a second later, the cursor still where the pointer is.
    wait_until([] { return false; }, 1.0);
    const Image img = frame();
    EXPECT_FALSE(at_rest(img));
    EXPECT_TRUE(crosshair_at(img, 420));
    xdotool(server, "keyup space");
    EXPECT_TRUE(wait_until([&] { return at_rest(frame()); }, 20));
}

}  // namespace
