// The window's size at start-up: the usual 640 x 480 whenever the geometry
// gives no size.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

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
    std::ofstream(root.path() + "/Dirnaut") << "*background: rgb:0/0/2\n*infoColor: green\n*infoFont: *adobe-courier-bold-r*180*\n";
    const struct {
        const char *what;
        std::vector<std::string> args;
        std::vector<std::string> env;
        Position at;     // where the window must stand; {-1, -1}: anywhere
        const char *err; // what standard error must hold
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
        EXPECT_TRUE(wait_until([&] { return grab(server.display(), screen).count_in(green, 0, 0, 320, 100) > 100; }, 10));
        EXPECT_TRUE(p.running());
        if (c.err[0] == '\0')
            EXPECT_EQ(p.err(), "");
        else
            EXPECT_NE(p.err().find(c.err), std::string::npos) << p.err();  // the toolkit's warning
    }
}

}  // namespace
