// The navigator profile as a person starts it: from the build tree (no
// app-defaults file anywhere) and from an installed pair of files, with a
// person's own resources winning over it, its bindings adding to a person's
// translations line, and the desktop entry's command starting it.
//
// The root holds 300 galaxies: the start-up scan says it holds too many
// unless the profile's maxStars is in force, so the line on standard error
// tells which value won, and an empty standard error also says the toolkit
// warned of nothing.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/e2e/harness.h"
#include "tests/support/read_file.h"

namespace {

using namespace e2e;

// Where the toolkit looks for app-defaults files in a run: nowhere it could
// find one, or the fixture's own folder.
const std::string kNoDefaults = "XFILESEARCHPATH=/no-app-defaults/%N%C";
const std::string kInstalled = "XFILESEARCHPATH=/app-defaults/%N%C:/app-defaults/%N";
const std::string kTooMany100 = "scan_dir: too many stars: 100 in /\n";

class Profile : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 300; ++i)
            root.mkdir("g" + std::to_string(i));
        // The files the build writes, as an installation holds them.
        root.mkdir("app-defaults");
        for (const char *file : {"Dirnaut", "Dirnaut-navigator"})
            std::ofstream(root.path() + "/app-defaults/" + file)
                << read_file(std::string(DIRNAUT_BINARY_DIR) + "/app-defaults/" + file);
        // A person's XENVIRONMENT file, inside the root the program sees.
        std::ofstream(root.path() + "/person.ad") << "*maxStars: 100\n";
    }

    // Standard error once the window is up (the start-up scan comes first).
    std::string start_up_lines(const std::vector<std::string> &args, const std::vector<std::string> &env)
    {
        Program p(server, RunOptions{args, &root, {}, env});
        EXPECT_NE(p.screen_window(), 0u) << p.err();
        return p.err();
    }

    XServer server;
    FixtureRoot root;
};

TEST_F(Profile, ItsMaxStarsHoldsUnlessThePersonSetsAnother)
{
    const std::vector<std::string> navigator = {"-xrm", "*customization: -navigator"};
    const struct {
        const char *what;
        std::vector<std::string> args;
        std::vector<std::string> env;
        std::string err;
    } runs[] = {
        {"no profile", {}, {kNoDefaults}, "scan_dir: too many stars: 256 in /\n"},
        {"the customization, built-in lines", navigator, {kNoDefaults}, ""},
        {"the short option, built-in lines", {"-navigator"}, {kNoDefaults}, ""},
        {"the short option, installed file", {"-navigator"}, {kInstalled}, ""},
        {"installed files, no profile", {}, {kInstalled}, "scan_dir: too many stars: 256 in /\n"},
        {"-xrm over built-in lines", {"-navigator", "-xrm", "*maxStars: 100"}, {kNoDefaults}, kTooMany100},
        {"-xrm over the installed file", {"-navigator", "-xrm", "*maxStars: 100"}, {kInstalled}, kTooMany100},
        {"XENVIRONMENT over built-in lines", {"-navigator"}, {kNoDefaults, "XENVIRONMENT=/person.ad"}, kTooMany100},
        {"XENVIRONMENT over the installed file", {"-navigator"}, {kInstalled, "XENVIRONMENT=/person.ad"}, kTooMany100},
    };
    for (const auto &run : runs)
        EXPECT_EQ(start_up_lines(run.args, run.env), run.err) << run.what;
}

TEST_F(Profile, ResourcesOnTheServerWinOverIt)
{
    // What xrdb -merge puts on the server: the RESOURCE_MANAGER property.
    Display *dpy = server.display();
    const char text[] = "*maxStars: 100\n";
    XChangeProperty(dpy, RootWindow(dpy, 0), XInternAtom(dpy, "RESOURCE_MANAGER", False), XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(text), sizeof text - 1);
    XSync(dpy, False);
    EXPECT_EQ(start_up_lines({"-navigator"}, {kNoDefaults}), kTooMany100);
    EXPECT_EQ(start_up_lines({"-navigator"}, {kInstalled}), kTooMany100);
}

// Its bindings hold beside a person's own translations line: the line's
// binding acts, and the profile's Home goes back to the start view.
TEST_F(Profile, ItsBindingsAddToAPersonsTranslations)
{
    Program p(server, RunOptions{{"-navigator", "-xrm", "*screen1.translations: #override <KeyDown>g: autopilot(mine)"},
                                 &root,
                                 {},
                                 {kNoDefaults}});
    const Window window = p.screen_window();
    ASSERT_NE(window, 0u) << p.err();
    Display *dpy = server.display();
    const std::string w = std::to_string(window);
    xdotool(server, "mousemove --window " + w + " 320 240");
    auto frame = [&] { return grab(dpy, window).pixels; };
    std::vector<std::uint32_t> first;
    // Drawn (not the empty window of a start still opening its fonts) and
    // steady.
    ASSERT_TRUE(wait_until(
        [&] {
            first = frame();
            usleep(300000);
            const bool drawn = std::adjacent_find(first.begin(), first.end(), std::not_equal_to<>()) != first.end();
            return drawn && frame() == first;
        },
        20));

    xdotool(server, "key g");
    EXPECT_TRUE(wait_until([&] { return p.err() == "MainScreen: act_autopilot(mine)\n"; }, 10)) << p.err();
    xdotool(server, "mousemove --window " + w + " 420 200 keydown space");
    usleep(1000000);  // a flight of some length; the key stays down until the view has moved
    ASSERT_TRUE(wait_until([&] { return frame() != first; }, 30));
    xdotool(server, "keyup space");
    xdotool(server, "mousemove --window " + w + " 320 240 key Home");
    EXPECT_TRUE(wait_until([&] { return frame() == first; }, 20));
    EXPECT_TRUE(p.running());
}

// The desktop entry's Exec line, split into words as a desktop does (it
// holds no quoting), starts the program with the profile.
TEST_F(Profile, TheDesktopEntryStartsIt)
{
    std::istringstream entry(read_file(std::string(DIRNAUT_SOURCE_DIR) + "/shell/dirnaut.desktop"));
    std::vector<std::string> words;
    for (std::string line; std::getline(entry, line);)
        if (line.rfind("Exec=", 0) == 0) {
            std::istringstream exec(line.substr(5));
            for (std::string word; exec >> word;)
                words.push_back(word);
        }
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front(), "dirnaut");
    const std::vector<std::string> args(words.begin() + 1, words.end());
    EXPECT_EQ(start_up_lines(args, {kNoDefaults}), "");
    EXPECT_EQ(start_up_lines(args, {kInstalled}), "");
}

}  // namespace
