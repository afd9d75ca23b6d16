// A directory deeper than the galaxy stack holds, in the running program: the
// start and a flight stop at the limit, and say so once, on standard error
// and in the window, not on every frame that stays there.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

constexpr int kChain = 80;  // directories in the chain, more than the stack's 64 levels

class DepthLimit : public testing::Test {
protected:
    void SetUp() override
    {
        root.mkdir("deep");
        for (int i = 0; i < kChain; ++i) {
            deep += "/d";
            root.mkdir(deep.substr(1));
        }
    }
    void start(std::vector<std::string> args)
    {
        args.insert(args.end(), {"-delay", "20", "-xrm", "*alertColor: magenta"});
        program = std::make_unique<Program>(server, RunOptions{std::move(args), &root});
        window = program->screen_window();
        ASSERT_NE(window, 0u) << program->err();
    }
    Image frame() { return grab(server.display(), window); }
    // Message ink: the alert colour in the band above the window's bottom line.
    int message_ink(const Image &img) { return img.count_in(rgb_of(server.display(), "magenta"), 0, 340, 639, 479); }
    bool err_has(const std::string &text, double seconds = 30)
    {
        return wait_until([&] { return program->err().find(text) != std::string::npos; }, seconds);
    }
    int err_count(const std::string &text) const
    {
        const std::string err = program->err();
        int n = 0;
        for (std::size_t at = err.find(text); at != std::string::npos; at = err.find(text, at + 1))
            ++n;
        return n;
    }

    std::string deep = "/deep";
    XServer server;
    FixtureRoot root;
    std::unique_ptr<Program> program;
    Window window = 0;
};

TEST_F(DepthLimit, TheStartAndAFlightStopAtTheLimitAndSaySoOnce)
{
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "with showMessages" : "without");
        std::vector<std::string> args{"-xrm", "*startGalaxy: " + deep, "-xrm",
                                      "*screen1.translations: #override <KeyDown>k: flyTo(" + deep + ")"};
        if (shown)
            args.insert(args.end(), {"-xrm", "*showMessages: True"});
        start(args);
        // The start enters as deep as the stack allows (62 levels below the
        // root's), and tells where it stopped.
        std::string stopped = "/deep";
        for (int i = 0; i < 61; ++i)
            stopped += "/d";
        stopped += "/";
        EXPECT_TRUE(err_has("startGalaxy: " + deep + " is too deep to enter; the view stopped in " + stopped + "\n"))
            << program->err();
        if (shown)
            EXPECT_TRUE(wait_until([&] { return message_ink(frame()) > 100; }, 30));
        else
            EXPECT_LE(message_ink(e2e::settled(server.display(), window)), 0);

        // Flown on, the viewer meets the full stack and stays there, frame
        // after frame: one line for it, over five seconds there.
        e2e::pointer_to(server, window, 320, 240);
        xdotool(server, "key k");
        ASSERT_TRUE(err_has("enter_galaxy: ")) << program->err();
        sleep(5);
        EXPECT_EQ(err_count("enter_galaxy: "), 1) << program->err();
        EXPECT_EQ(err_count("too deep to enter"), 2) << program->err();
        EXPECT_TRUE(program->running());
        program.reset();
    }
}

}  // namespace
