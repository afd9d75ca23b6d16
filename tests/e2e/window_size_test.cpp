// The window's size at start-up: the usual 640 x 480 whenever the geometry
// gives no size, no larger than the screen, the default for a zero size; a
// size the X server cannot hold for the pixmap leaves the program running
// until a resize brings one it can.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

int count_lines(const std::string &text, const std::string &start)
{
    int n = 0;
    for (std::size_t at = 0; (at = text.find(start, at)) != std::string::npos; at += start.size())
        n += at == 0 || text[at - 1] == '\n';
    return n;
}

struct Position {
    int x, y;
};

Position position_of(Display *dpy, Window w)
{
    XWindowAttributes a{};
    XGetWindowAttributes(dpy, w, &a);
    return {a.x, a.y};
}

TEST(WindowSize, AGeometryWithoutASizeGivesTheUsualWindow)
{
    XServer server;
    FixtureRoot root;
    // Application defaults without a geometry line: the compiled-in fallbacks,
    // which have one, are then not read at all.
    std::ofstream(root.path() + "/Dirnaut")
        << "*background: rgb:0/0/2\n*infoColor: green\n*infoFont: *adobe-courier-bold-r*180*\n";
    const struct {
        const char *what;
        std::vector<std::string> args;
        std::vector<std::string> env;
        Position at;      // where the window must stand; {-1, -1}: anywhere
        const char *err;  // what standard error must hold
    } cases[] = {
        {"a position alone", {"-geometry", "+100+100"}, {}, {100, 100}, ""},
        {"a position as a resource", {"-xrm", "*geometry: +50+50"}, {}, {50, 50}, ""},
        {"no geometry resource", {}, {"XFILESEARCHPATH=/%N"}, {-1, -1}, ""},
        {"an unparsable geometry", {"-geometry", "foo"}, {}, {-1, -1}, "\"foo\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RunOptions options{c.args, &root};
        options.env = c.env;
        Program p(server, options);
        const Window screen = p.screen_window();
        ASSERT_NE(screen, 0u) << p.err();
        const Window top = p.wait_for_window();
        int width = 0, height = 0;
        window_size(server.display(), screen, width, height);
        EXPECT_EQ(width, 640);
        EXPECT_EQ(height, 480);
        window_size(server.display(), top, width, height);
        EXPECT_EQ(width, 640);
        EXPECT_EQ(height, 480);
        if (c.at.x >= 0) {
            const Position at = position_of(server.display(), top);
            EXPECT_EQ(at.x, c.at.x);
            EXPECT_EQ(at.y, c.at.y);
        }
        // It draws: the info panel shows.
        const std::uint32_t green = rgb_of(server.display(), "green");
        EXPECT_TRUE(
            wait_until([&] { return grab(server.display(), screen).count_in(green, 0, 0, 320, 100) > 100; }, 10));
        EXPECT_TRUE(p.running());
        if (c.err[0] == '\0')
            EXPECT_EQ(p.err(), "");
        else
            EXPECT_NE(p.err().find(c.err), std::string::npos) << p.err();  // the toolkit's warning
    }
}

// A server held to 1 GiB cannot make a pixmap of 30000 x 30000 (3.6 GB at
// 32 bits a pixel). A window is made no larger than the screen, but a window
// manager or another client may resize it beyond: the program says so once,
// keeps running, and draws again once the window is resized to a size that
// fits.
TEST(WindowSize, APixmapTheServerCannotMakeWaitsForAResize)
{
    XServer server(1280, 1024, 1, {}, 1024);
    FixtureRoot root;
    Display *dpy = server.display();
    const std::uint32_t green = rgb_of(dpy, "green");
    Program p(server, RunOptions{{}, &root});
    const Window screen = p.screen_window();
    ASSERT_NE(screen, 0u) << p.err();
    const Window top = p.wait_for_window();
    ASSERT_TRUE(wait_until([&] { return grab(dpy, screen).count_in(green, 0, 0, 320, 100) > 100; }, 20));
    const std::string expected =
        "build_surfaces: the X server cannot make a pixmap of 30000x30000; nothing is drawn until the window is "
        "resized\n";
    XResizeWindow(dpy, top, 30000, 30000);
    XSync(dpy, False);
    ASSERT_TRUE(wait_until([&] { return p.err() == expected || !p.running(); }, 20)) << p.err();
    // Frames go on without trying again or saying more.
    wait_until([] { return false; }, 1.5);
    EXPECT_TRUE(p.running()) << p.err();
    EXPECT_EQ(p.err(), expected);

    EXPECT_TRUE(resize_and_wait(
        dpy, top, screen, 800, 600, [&] { return grab(dpy, screen).count_in(green, 0, 0, 320, 100) > 100; }, 20));
    EXPECT_TRUE(p.running());
    EXPECT_EQ(count_lines(p.err(), "build_surfaces:"), 1) << p.err();
}

// Options and resources that the window cannot take as they are: a size
// beyond the screen is held to the screen's (a typo must not make the X
// server hold gigabytes), a zero size takes the default instead of ending
// the program, and a background that does not convert takes the default
// background rather than white, under which the white labels and crosshair
// vanish. Each says so once on standard error; the window draws.
TEST(WindowSize, OptionsAndResourcesThatCannotHoldFallBack)
{
    // Held to 1 GiB, as in the test above: without the clamp the program
    // would ask for a 32767 x 32767 pixmap.
    XServer server(1280, 1024, 1, {}, 1024);
    FixtureRoot root;
    Display *dpy = server.display();
    const std::uint32_t green = rgb_of(dpy, "green"), background = rgb_of(dpy, "rgb:0/0/2");
    const std::string clamp = "clamp_window_geometry: ";
    const struct {
        const char *what;
        std::vector<std::string> args;
        int width, height;
        std::string err;  // standard error exactly; for a background, a part of the toolkit's warning
    } cases[] = {
        {"beyond the screen",
         {"-geometry", "100000x100000"},
         1280,
         1024,
         clamp + "100000x100000 has a size beyond the screen's 1280x1024; using 1280x1024\n"},
        {"wider than the screen",
         {"-geometry", "2000x300+0+0"},
         1280,
         300,
         clamp + "2000x300+0+0 has a size beyond the screen's 1280x1024; using 1280x300+0+0\n"},
        {"zero size",
         {"-geometry", "0x0"},
         640,
         480,
         clamp + "0x0 has a zero width or height (the default size is 640x480); using 640x480\n"},
        {"zero width as a resource",
         {"-xrm", "*geometry: 0x200"},
         640,
         200,
         clamp + "0x200 has a zero width or height (the default size is 640x480); using 640x200\n"},
        {"a background option that does not convert", {"-bg", "notacolour"}, 640, 480, "\"notacolour\""},
        {"a background resource that does not convert", {"-xrm", "*screen1.background: #12"}, 640, 480, "\"#12\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Program p(server, RunOptions{c.args, &root});
        const Window screen = p.screen_window();
        if (screen == 0u) {
            ADD_FAILURE() << "no window: " << p.err();
            continue;
        }
        int width = 0, height = 0;
        window_size(dpy, p.wait_for_window(), width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        // It draws: the info panel shows, on the default background. The
        // screen is read, not the window: a window that reaches past the
        // screen's edge (a border beside a window as large as the screen)
        // cannot be read back.
        Image img;
        EXPECT_TRUE(wait_until(
            [&] {
                img = grab(dpy, DefaultRootWindow(dpy));
                return img.count_in(green, 0, 0, 320, 100) > 100;
            },
            20));
        EXPECT_GT(img.count_in(background, 0, 0, c.width - 1, c.height - 1), c.width * c.height / 2);
        EXPECT_TRUE(p.running());
        if (c.err.rfind(clamp, 0) == 0)
            EXPECT_EQ(p.err(), c.err);
        else
            EXPECT_NE(p.err().find(c.err), std::string::npos) << p.err();  // the toolkit's warning
    }
}

}  // namespace
