// The window's size at start-up: the usual 640 x 480 whenever the geometry
// gives no size, and a size the X server cannot hold for the pixmap leaves
// the program running until a resize brings one it can.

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
// 32 bits a pixel), nor of the 32767 x 32767 that a size beyond 16 bits is
// held to. The program says so once, keeps running, and draws again once the
// window is resized to a size that fits.
TEST(WindowSize, APixmapTheServerCannotMakeWaitsForAResize)
{
    XServer server(1280, 1024, 1, {}, 1024);
    FixtureRoot root;
    const struct {
        const char *geometry;
        const char *clampLine;  // "" when the size needs no clamp
        const char *pixmapLine;
    } cases[] = {
        {"30000x30000", "",
         "build_surfaces: the X server cannot make a pixmap of 30000x30000; nothing is drawn until the window is "
         "resized\n"},
        {"100000x100000", "clamp_window_geometry: 100000x100000 is beyond 32767 pixels; using 32767x32767\n",
         "build_surfaces: the X server cannot make a pixmap of 32767x32767; nothing is drawn until the window is "
         "resized\n"},
    };
    Display *dpy = server.display();
    const std::uint32_t green = rgb_of(dpy, "green");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.geometry);
        Program p(server, RunOptions{{"-geometry", c.geometry}, &root});
        const Window screen = p.screen_window();
        ASSERT_NE(screen, 0u) << p.err();
        const std::string expected = std::string(c.clampLine) + c.pixmapLine;
        ASSERT_TRUE(wait_until([&] { return p.err() == expected || !p.running(); }, 20)) << p.err();
        // Frames go on without trying again or saying more.
        wait_until([] { return false; }, 1.5);
        EXPECT_TRUE(p.running()) << p.err();
        EXPECT_EQ(p.err(), expected);

        EXPECT_TRUE(resize_and_wait(
            dpy, p.wait_for_window(), screen, 800, 600,
            [&] { return grab(dpy, screen).count_in(green, 0, 0, 320, 100) > 100; }, 20));
        EXPECT_TRUE(p.running());
        EXPECT_EQ(count_lines(p.err(), "build_surfaces:"), 1) << p.err();
    }
}

}  // namespace
