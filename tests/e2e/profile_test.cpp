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
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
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

// Its keys that open and its wheel, one run each from rest: o reports the
// same opener as Return (not whatever "open" is on the system), and each
// notch of the wheel steps the velocity shown, which then holds, up or down
// past 0 to flying back. With runCommands off the opener is reported only,
// so nothing is started.
TEST_F(Profile, ItsOpenKeysAndWheelAct)
{
    Display *dpy = server.display();
    XFontStruct *font = XLoadQueryFont(dpy, "*adobe-courier-bold-r*180*");
    ASSERT_NE(font, nullptr);
    const int velocityX = 32 + 16 * font->max_bounds.width;
    const std::uint32_t green = rgb_of(dpy, "green");
    const struct {
        const char *what;
        std::string input;
        const char *err;       // a part of standard error; "" for none
        const char *velocity;  // the velocity shown afterwards
    } cases[] = {
        {"Return", "key Return", "exec: \"xdg-open /", "0.0 P"},
        {"o", "key o", "exec: \"xdg-open /", "0.0 P"},
        // Steps of 0.05, the smaller the faster the flight: 0.14 after three.
        {"the wheel forward", "click --repeat 3 4", "", "0.1 P"},
        {"the wheel back", "click --repeat 3 5", "", "-0.1 P"},
        // 0.14, then down through 0.10, 0.05, 0.01, -0.04, -0.09 to -0.14.
        {"forward, then back past 0", "click --repeat 3 4 click --repeat 6 5", "", "-0.1 P"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The core fonts, so that the test draws the text as the program does.
        Program p(server, RunOptions{{"-navigator", "-xrm", "*faceName:", "-xrm", "*runCommands: False"},
                                     &root,
                                     {},
                                     {kNoDefaults}});
        const Window window = p.screen_window();
        ASSERT_NE(window, 0u) << p.err();
        xdotool(server, "mousemove --window " + std::to_string(window) + " 320 240");
        const Ink atRest = ink_of(dpy, font, "0.0 P"), after = ink_of(dpy, font, c.velocity);
        auto showing = [&](const Ink &ink) { return shows(grab(dpy, window), green, ink, velocityX, 32); };
        ASSERT_TRUE(wait_until([&] { return showing(atRest); }, 20));
        xdotool(server, c.input);
        if (c.err[0] != '\0') {
            EXPECT_TRUE(wait_until([&] { return p.err().find(c.err) != std::string::npos; }, 20)) << p.err();
        }
        EXPECT_TRUE(wait_until([&] { return showing(after); }, 20));
        // The speed holds: a step, not an acceleration that goes on.
        wait_until([] { return false; }, 1.0);
        EXPECT_TRUE(showing(after));
        EXPECT_TRUE(p.running()) << p.err();
    }
    XFreeFont(dpy, font);
}

// The names an app-defaults file sets, from its resource lines.
std::set<std::string> names_set(const std::string &text)
{
    std::set<std::string> names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '!' && line[0] != '#')
            names.insert(line.substr(0, line.find(':')));
    return names;
}

// The files the build writes load under xrdb, through the C preprocessor,
// without a warning. The profile's lines for names the defaults set too
// replace the included defaults' on purpose: xrdb names each such override,
// and those are the only lines it may print.
TEST_F(Profile, ItsFilesLoadUnderXrdbWithoutAWarning)
{
    if (std::system("command -v xrdb >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xrdb (x11-xserver-utils) is not installed: the resource files are not checked";
    const std::string dir = std::string(DIRNAUT_BINARY_DIR) + "/app-defaults/";
    const std::set<std::string> defaults = names_set(read_file(dir + "Dirnaut"));
    std::set<std::string> overridden;
    for (const std::string &name : names_set(read_file(dir + "Dirnaut-navigator")))
        if (defaults.count(name) > 0)
            overridden.insert(name);
    const std::string errPath = root.path() + "/xrdb.err";
    for (const std::string file : {"Dirnaut", "Dirnaut-navigator"}) {
        SCOPED_TRACE(file);
        const std::string command = "DISPLAY=" + server.name() + " xrdb -n '" + dir + file + "' >/dev/null 2>'" +
                                    errPath + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << read_file(errPath);
        std::istringstream lines(read_file(errPath));
        for (std::string line; std::getline(lines, line);) {
            const std::size_t end = line.find("\" on line ");
            const std::string name = line.rfind("xrdb:  \"", 0) == 0 && end != std::string::npos
                                         ? line.substr(8, end - 8)
                                         : "";
            const bool intended = file == "Dirnaut-navigator" && overridden.count(name) > 0 &&
                                  line.find(" overrides entry on line ") != std::string::npos;
            EXPECT_TRUE(intended) << line;
        }
    }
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
