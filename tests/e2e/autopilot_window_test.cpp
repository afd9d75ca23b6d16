// The autopilot's extensions in the running program, bound and set with -xrm
// over a small fixture universe: click to fly, home, the start galaxy and a
// larger star limit.

#include <gtest/gtest.h>

#include <memory>

#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

class AutopilotWindow : public testing::Test {
protected:
    void SetUp() override
    {
        root.mkdir("alpha");
        root.mkdir("beta");
        root.mkdir("beta/inner");
        root.file("beta/inner/deep", 100);
        // Its name puts this galaxy on the line of sight, half a root radius
        // beyond the root's centre: under the cursor at the start.
        root.mkdir("zOzAzB");
        root.file("zOzAzB/planetfile", 100);
        root.mkdir("many");
        for (int i = 0; i < 2000; ++i)
            root.file("many/f" + std::to_string(i));
    }
    void start(std::vector<std::string> args)
    {
        program = std::make_unique<Program>(server, RunOptions{std::move(args), &root});
        window = program->screen_window();
        ASSERT_NE(window, 0u) << program->err();
    }
    Image frame() { return grab(server.display(), window); }
    // The current galaxy's path in the info panel, as ink.
    int path_ink(const Image &img) { return img.count_in(rgb_of(server.display(), "green"), 260, 44, 639, 68); }
    Image settled() { return e2e::settled(server.display(), window); }
    void pointer_to(int x, int y) { e2e::pointer_to(server, window, x, y); }

    XServer server;
    FixtureRoot root;
    std::unique_ptr<Program> program;
    Window window = 0;
};

TEST_F(AutopilotWindow, ButtonTwoOverAGalaxyFliesIntoIt)
{
    start({"-delay", "20", "-xrm", "*screen1.translations: #override <Btn2Up>: flyTo()"});
    ASSERT_TRUE(wait_until([&] { return path_ink(frame()) > 0; }, 10)) << program->err();
    pointer_to(320, 240);
    const int rootInk = path_ink(settled());
    xdotool(server, "click 2");
    // "/zOzAzB/" in the panel, and it stays: the viewer arrived at rest inside.
    EXPECT_TRUE(wait_until([&] { return path_ink(frame()) > rootInk + 40; }, 60)) << program->err();
    EXPECT_GT(path_ink(settled()), rootInk + 40);
    EXPECT_EQ(program->err().find("cannot reach"), std::string::npos) << program->err();
}

// Home gives back the start view, pixel for pixel: the root's, or the one
// inside the start galaxy.
TEST_F(AutopilotWindow, HomeGivesBackTheStartViewPixelForPixel)
{
    for (const char *startGalaxy : {"", "/beta/inner"}) {
        SCOPED_TRACE(startGalaxy);
        start({"-delay", "20", "-xrm", std::string("*startGalaxy: ") + startGalaxy, "-xrm",
               "*screen1.translations: #override <KeyDown>g: setVelocity(1)\\n<KeyDown>Home: home()"});
        ASSERT_TRUE(wait_until([&] { return path_ink(frame()) > 0; }, 10)) << program->err();
        pointer_to(320, 240);
        const Image first = settled();
        // Off along a curve, into a galaxy or out of the one it is in, and
        // back at once.
        pointer_to(420, 180);
        xdotool(server, "keydown g");
        usleep(1500000);  // a flight of some length; the key stays down until the view has moved
        ASSERT_TRUE(wait_until([&] { return !same(frame(), first); }, 30)) << program->err();
        xdotool(server, "keyup g");
        xdotool(server, "key Home");
        EXPECT_TRUE(wait_until([&] { return same(frame(), first); }, 30)) << program->err();
        program.reset();
    }
}

TEST_F(AutopilotWindow, StartGalaxyStartsInsideAndMaxStarsShowsTheWholeDirectory)
{
    start({"-xrm", "*showMeasure: False"});
    ASSERT_TRUE(wait_until([&] { return path_ink(frame()) > 0; }, 10)) << program->err();
    const int rootInk = path_ink(settled());
    program.reset();

    // The very first frame that shows a path already shows "/beta/inner/".
    start({"-xrm", "*showMeasure: False", "-xrm", "*startGalaxy: /beta/inner"});
    Image img;
    ASSERT_TRUE(wait_until(
        [&] {
            img = frame();
            return path_ink(img) > 0;
        },
        10))
        << program->err();
    EXPECT_GT(path_ink(img), rootInk + 60);
    EXPECT_EQ(program->err().find("cannot reach"), std::string::npos);
    program.reset();

    // A path that breaks off starts in the deepest galaxy on the way.
    start({"-xrm", "*startGalaxy: /beta/none/x"});
    ASSERT_TRUE(
        wait_until([&] { return program->err().find("flyTo: cannot reach /beta/none\n") != std::string::npos; }, 10))
        << program->err();
    program.reset();

    // 2,000 entries: all held with maxStars 2000, the first 256 without.
    start({"-xrm", "*startGalaxy: /many"});
    ASSERT_TRUE(
        wait_until([&] { return program->err().find("too many stars: 256 in /many/\n") != std::string::npos; }, 10))
        << program->err();
    program.reset();
    start({"-xrm", "*startGalaxy: /many", "-xrm", "*maxStars: 2000"});
    ASSERT_TRUE(wait_until([&] { return path_ink(frame()) > 0; }, 10)) << program->err();
    settled();
    EXPECT_EQ(program->err().find("too many stars"), std::string::npos) << program->err();
    EXPECT_TRUE(program->running());
}

}  // namespace
