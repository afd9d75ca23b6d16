// Directories that take their time: the program's status calls for the
// entries of the galaxies in /a (and, for the search, the opening of those
// galaxies) are held by a library loaded into it until the test lets them
// through. The window goes on drawing and answering meanwhile; `q` ends the
// program at once; let through, the galaxy's stars appear.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

int count_in(const Image &img, std::uint32_t rgb, int x0, int y0, int width, int height)
{
    return img.count_in(rgb, x0, y0, x0 + width - 1, y0 + height - 1);
}

class SlowScan : public testing::Test {
protected:
    void SetUp() override
    {
        // Galaxies whose entries are held: one of 2,000, seven small ones,
        // spread about the view of the start.
        root.mkdir("a");
        int g = 0;
        for (const char *name : {"alpha", "bravo", "mango", "quartz", "xenon", "delta", "kilo", "zulu"}) {
            const std::string dir = std::string("a/") + name;
            root.mkdir(dir);
            for (int i = 0; i < (g++ == 0 ? 2000 : 50); ++i)
                root.file(dir + "/f" + std::to_string(i), 1000 + i);
        }
        root.mkdir(".hold");
        std::filesystem::copy_file(DIRNAUT_HOLD_LIBRARY, root.path() + "/.hold/hold_stat.so");
    }

    void start(std::vector<std::string> args, const std::vector<std::string> &env = {})
    {
        const char *asan = std::getenv("ASAN_OPTIONS");
        // Started inside /a: its galaxies look big and are read at once.
        args.insert(args.end(), {"-xrm", "*startGalaxy: /a"});
        RunOptions options{std::move(args), &root};
        options.env = {"LD_PRELOAD=/.hold/hold_stat.so", "DIRNAUT_HOLD_WITHIN=/a/", "DIRNAUT_HOLD_UNTIL=/.release",
                       // The hold library comes before a sanitizer build's runtime.
                       "ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") +
                           ":detect_leaks=0:verify_asan_link_order=0"};
        options.env.insert(options.env.end(), env.begin(), env.end());
        program = std::make_unique<Program>(server, options);
        window = program->screen_window();
        ASSERT_NE(window, 0u) << program->err();
        red = rgb_of(server.display(), "red");
        // Keys go where the pointer is: on the window's centre, which steers nowhere.
        xdotool(server, "mousemove --window " + std::to_string(window) + " 320 240");
        green = rgb_of(server.display(), "green");
        violet = rgb_of(server.display(), "violet");
    }
    // Waits for the notice of a held scan.
    bool await_notice(const std::function<bool(const Image &)> &also = [](const Image &) { return true; })
    {
        const bool shown = shows([&](const Image &img) { return notice(img) > 50 && also(img); });
        return shown;
    }
    void let_through() { std::ofstream(root.path() + "/.release").put('\n'); }

    Image frame() { return grab(server.display(), window); }
    bool shows(const std::function<bool(const Image &)> &cond, double seconds = 20)
    {
        return wait_until([&] { return cond(frame()); }, seconds);
    }
    // The "Scanning..." notice, drawn in the alert colour about the centre.
    int notice(const Image &img) const { return count_in(img, red, 120, 180, 400, 120); }
    // The left part of the heading tape and the whole pitch tape.
    int tapes(const Image &img) const
    {
        return count_in(img, green, 214, 378, 116, 64) + count_in(img, green, 458, 134, 64, 213);
    }

    XServer server;
    FixtureRoot root;
    std::unique_ptr<Program> program;
    Window window = 0;
    std::uint32_t red = 0, green = 0, violet = 0;  // planets named f... are violet
};

TEST_F(SlowScan, TheWindowAnswersWhileAScanIsHeldAndShowsItAfter)
{
    start({"-delay", "20"});
    ASSERT_TRUE(await_notice()) << program->err();
    // Frames go on: a key still reaches the display.
    ASSERT_TRUE(shows([&](const Image &img) { return tapes(img) > 20; }));
    xdotool(server, "key m");
    ASSERT_TRUE(shows([&](const Image &img) { return tapes(img) == 0; })) << program->err();
    const int before = frame().count(violet);

    let_through();
    // The galaxies' stars are taken in and drawn.
    EXPECT_TRUE(shows([&](const Image &img) { return img.count(violet) > before + 50; })) << program->err();
    xdotool(server, "key q");
    EXPECT_EQ(program->wait_exit(20), 0) << program->err();
}

TEST_F(SlowScan, QuitEndsTheProgramWhileAScanIsStuck)
{
    start({"-delay", "20"});
    ASSERT_TRUE(await_notice()) << program->err();
    xdotool(server, "key q");
    EXPECT_EQ(program->wait_exit(20), 0) << program->err();
}

TEST_F(SlowScan, ANegativeWaitHoldsTheFrameUntilTheScanEnds)
{
    start({"-delay", "20", "-xrm", "*scanWait: -1"});
    ASSERT_TRUE(await_notice([&](const Image &img) { return tapes(img) > 20; })) << program->err();
    xdotool(server, "key m");
    // The frame is held in the scan: the key waits, the tapes stay.
    EXPECT_FALSE(shows([&](const Image &img) { return tapes(img) == 0; }, 2));
    let_through();
    EXPECT_TRUE(shows([&](const Image &img) { return tapes(img) == 0; })) << program->err();
    EXPECT_TRUE(program->running());
}

// A start galaxy whose stars are held: the window shows and answers while
// the way in waits for them, and the viewer goes in once they come.
TEST_F(SlowScan, AHeldStartGalaxyHoldsUpNeitherTheWindowNorItsKeys)
{
    start({"-delay", "20", "-xrm", "*screen1.startGalaxy: /a/alpha"});
    ASSERT_TRUE(await_notice([&](const Image &img) { return tapes(img) > 20; })) << program->err();
    const int before = frame().count(violet);
    xdotool(server, "key m");
    ASSERT_TRUE(shows([&](const Image &img) { return tapes(img) == 0; })) << program->err();

    let_through();
    // Inside the galaxy its planets fill a good part of the window (seen
    // from outside, a few hundred pixels at most).
    EXPECT_TRUE(shows([&](const Image &img) { return img.count(violet) > before + 20000; })) << program->err();
    xdotool(server, "key q");
    EXPECT_EQ(program->wait_exit(20), 0) << program->err();
}

// The search line walks into a galaxy whose opening is held: the search
// waits on its own thread, the window goes on answering, and q still quits.
TEST_F(SlowScan, TheWindowAnswersWhileTheSearchIsStuck)
{
    start({"-delay", "20", "-xrm", "*screen1.translations: #override <KeyDown>slash: find()"},
          {"DIRNAUT_HOLD_OPEN=/.search-held"});
    ASSERT_TRUE(shows([&](const Image &img) { return tapes(img) > 20; })) << program->err();
    xdotool(server, "key slash");
    xdotool(server, "type --delay 50 alpha");
    ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(root.path() + "/.search-held"); }, 20))
        << "the search never reached the held galaxies";
    // Escape closes the line and m hides the tapes: both take frames.
    xdotool(server, "key Escape");
    xdotool(server, "key m");
    EXPECT_TRUE(shows([&](const Image &img) { return tapes(img) == 0; })) << program->err();
    xdotool(server, "key q");
    EXPECT_EQ(program->wait_exit(20), 0) << program->err();
}

}  // namespace
