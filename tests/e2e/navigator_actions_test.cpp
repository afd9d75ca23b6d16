// The navigator's actions and switches in the running program, bound and set
// with -xrm over a small fixture universe: the help panel, copying the picked
// path, running open's command, messages in the window, and centring the
// cursor when the pointer leaves.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/support/zombies.h"

namespace {

using namespace e2e;

// Its name puts this galaxy on the line of sight at the start, under the
// cursor in the window's centre: blanks, quotes and a semicolon in one name.
const std::string kOddName = "zw 'a\";g";

class NavigatorActions : public testing::Test {
protected:
    void SetUp() override
    {
        root.mkdir(kOddName);
        root.mkdir("beta");
        root.mkdir("beta/inner");
        root.file("beta/inner/deep", 100);
        root.mkdir("many");
        for (int i = 0; i < 300; ++i)
            root.file("many/f" + std::to_string(i));
    }
    void start(std::vector<std::string> args)
    {
        args.insert(args.end(), {"-delay", "20", "-xrm", "*measureColor: yellow", "-xrm", "*alertColor: magenta"});
        program = std::make_unique<Program>(server, RunOptions{std::move(args), &root});
        window = program->screen_window();
        ASSERT_NE(window, 0u) << program->err();
        ASSERT_TRUE(wait_until([&] { return path_ink(frame()) > 0; }, 20)) << program->err();
    }
    Image frame() { return grab(server.display(), window); }
    int path_ink(const Image &img) { return img.count_in(rgb_of(server.display(), "green"), 260, 44, 639, 68); }
    // Help panel ink: the measure colour inside the panel's box.
    int panel_ink(const Image &img) { return img.count_in(rgb_of(server.display(), "yellow"), 40, 30, 599, 449); }
    // Message ink: the alert colour in the band above the window's bottom line.
    int message_ink(const Image &img) { return img.count_in(rgb_of(server.display(), "magenta"), 0, 340, 639, 479); }
    Image settled() { return e2e::settled(server.display(), window); }
    // Every grab for that many seconds is the same as the first.
    bool holds_still(double seconds)
    {
        const Image first = frame();
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            usleep(100000);
            if (!same(frame(), first))
                return false;
        }
        return true;
    }
    void pointer_to(int x, int y) { e2e::pointer_to(server, window, x, y); }
    bool err_has(const std::string &text, double seconds = 20)
    {
        return wait_until([&] { return program->err().find(text) != std::string::npos; }, seconds);
    }

    XServer server;
    FixtureRoot root;
    std::unique_ptr<Program> program;
    Window window = 0;
};

TEST_F(NavigatorActions, HelpPanelOpensAndTheNextKeyOnlyClosesIt)
{
    start({"-xrm", "*screen1.translations: #override <KeyDown>F1: help()"});
    pointer_to(320, 240);
    const int before = panel_ink(settled());
    xdotool(server, "key F1");
    ASSERT_TRUE(wait_until([&] { return panel_ink(frame()) > before + 3000; }, 20)) << before;
    // It stays while nothing happens: part of every frame, not drawn once.
    EXPECT_GT(panel_ink(settled()), before + 3000);
    // v hides the info panel, but while the help is open it only closes the help.
    xdotool(server, "key v");
    EXPECT_TRUE(wait_until([&] { return panel_ink(frame()) < before + 500; }, 20));
    EXPECT_GT(path_ink(settled()), 0) << "the key went on to its binding";
    // Closed, the keys do their work again.
    xdotool(server, "key q");
    EXPECT_EQ(program->wait_exit(20), 0);
}

// The navigator profile's keys for the panel: F1, and "?", which is Shift
// and the key of "/" that opens the search line.
TEST_F(NavigatorActions, TheProfilesF1AndQuestionMarkOpenThePanel)
{
    for (const char *key : {"F1", "question"}) {
        SCOPED_TRACE(key);
        start({"-navigator", "-xrm", "*faceName:"});
        pointer_to(320, 240);
        const int before = panel_ink(settled());
        xdotool(server, std::string("key ") + key);
        EXPECT_TRUE(wait_until([&] { return panel_ink(frame()) > before + 3000; }, 20)) << before;
        program.reset();
    }
}

// A second client asks the program for a selection and reads the answer.
std::string read_selection(Display *dpy, const char *selection, const char *target)
{
    const Window w = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
    const Atom property = XInternAtom(dpy, "DIRNAUT_TEST_SELECTION", False);
    XConvertSelection(dpy, XInternAtom(dpy, selection, False), XInternAtom(dpy, target, False), property, w,
                      CurrentTime);
    XFlush(dpy);
    XEvent ev{};
    bool answered = false;
    wait_until(
        [&] {
            while (!answered && XPending(dpy) > 0) {
                XNextEvent(dpy, &ev);
                answered = ev.type == SelectionNotify && ev.xselection.requestor == w;
            }
            return answered;
        },
        20);
    std::string out = "<no answer>";
    if (answered && ev.xselection.property == None)
        out = "<refused>";
    if (answered && ev.xselection.property != None) {
        Atom type;
        int format;
        unsigned long n, after;
        unsigned char *data = nullptr;
        XGetWindowProperty(dpy, w, property, 0, 1 << 16, True, AnyPropertyType, &type, &format, &n, &after, &data);
        out.clear();
        if (format == 32) {
            for (unsigned long i = 0; i < n; ++i) {
                char *name = XGetAtomName(dpy, reinterpret_cast<Atom *>(data)[i]);
                out += std::string(i > 0 ? " " : "") + name;
                XFree(name);
            }
        } else if (data != nullptr) {
            out.assign(reinterpret_cast<char *>(data), n);
        }
        XFree(data);
    }
    XDestroyWindow(dpy, w);
    return out;
}

TEST_F(NavigatorActions, CopyPathOwnsBothSelectionsUntilAnotherClientTakesOne)
{
    start({"-xrm", "*screen1.translations: #override <KeyDown>c: copyPath()"});
    Display *dpy = server.display();
    pointer_to(320, 240);
    settled();
    EXPECT_EQ(XGetSelectionOwner(dpy, XA_PRIMARY), None);  // nothing is taken before the key
    xdotool(server, "key c");
    ASSERT_TRUE(wait_until([&] { return XGetSelectionOwner(dpy, XA_PRIMARY) != None; }, 20));
    const std::string path = "/" + kOddName;
    for (const char *selection : {"PRIMARY", "CLIPBOARD"}) {
        EXPECT_EQ(read_selection(dpy, selection, "UTF8_STRING"), path) << selection;
        EXPECT_EQ(read_selection(dpy, selection, "STRING"), path) << selection;
        EXPECT_EQ(read_selection(dpy, selection, "TARGETS"), "TARGETS UTF8_STRING STRING") << selection;
        EXPECT_EQ(read_selection(dpy, selection, "INTEGER"), "<refused>") << selection;
    }
    // Another client takes PRIMARY: CLIPBOARD still holds the text.
    const Window other = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(dpy, XA_PRIMARY, other, CurrentTime);
    ASSERT_EQ(XGetSelectionOwner(dpy, XA_PRIMARY), other);
    EXPECT_EQ(read_selection(dpy, "CLIPBOARD", "UTF8_STRING"), path);
    EXPECT_EQ(read_selection(dpy, "CLIPBOARD", "UTF8_STRING"), path);  // read twice: kept, not handed over
    EXPECT_TRUE(program->running());
    XDestroyWindow(dpy, other);
}

TEST_F(NavigatorActions, OpenRunsItsCommandOnlyWithRunCommands)
{
    // Each run names its own marker, so a command started by the first run,
    // however late, cannot pass for the second's.
    auto bindings = [](const std::string &suffix) {
        return "*screen1.translations: #override <KeyDown>Return: open(\"touch %s" + suffix +
               "\")\\n<KeyDown>y: open(\"dirnaut-no-such-program %s\")";
    };
    const std::string unrun = root.path() + "/" + kOddName + "-unrun";
    const std::string opened = root.path() + "/" + kOddName + "-opened";

    // Without the switch: the report line as ever, and nothing runs.
    start({"-xrm", bindings("-unrun")});
    pointer_to(320, 240);
    settled();
    xdotool(server, "key Return");
    ASSERT_TRUE(err_has("exec: \"touch /" + kOddName + "-unrun\"\n")) << program->err();
    xdotool(server, "key y");
    ASSERT_TRUE(err_has("exec: \"dirnaut-no-such-program /" + kOddName + "\"\n")) << program->err();
    settled();
    EXPECT_EQ(program->err().find("cannot run"), std::string::npos) << program->err();
    program.reset();

    // With it: the same line, and the command runs with the path as one argument.
    start({"-xrm", bindings("-opened"), "-xrm", "*runCommands: True", "-xrm", "*showMessages: True"});
    pointer_to(320, 240);
    settled();
    xdotool(server, "key Return");
    ASSERT_TRUE(err_has("exec: \"touch /" + kOddName + "-opened\"\n")) << program->err();
    EXPECT_TRUE(wait_until([&] { return access(opened.c_str(), F_OK) == 0; }, 20)) << program->err();
    // A program that does not exist is told, on standard error and in the window.
    const int quiet = message_ink(settled());
    xdotool(server, "key y");
    EXPECT_TRUE(err_has("open: cannot run \"dirnaut-no-such-program\": No such file or directory\n")) << program->err();
    EXPECT_TRUE(wait_until([&] { return message_ink(frame()) > quiet + 100; }, 20));
    EXPECT_EQ(zombie_children_of(program->pid()), 0);
    EXPECT_TRUE(program->running());
    EXPECT_NE(access(unrun.c_str(), F_OK), 0);
}

TEST_F(NavigatorActions, MessagesShowInTheWindowForAWhileOnlyWithShowMessages)
{
    const std::string bindings = "*screen1.translations: #override <KeyDown>k: flyTo(/nowhere/x)";
    for (const bool shown : {false, true}) {
        std::vector<std::string> args{"-xrm", bindings};
        if (shown)
            args.insert(args.end(), {"-xrm", "*showMessages: True"});
        start(args);
        pointer_to(320, 240);
        const int quiet = message_ink(settled());
        xdotool(server, "key k");
        ASSERT_TRUE(err_has("flyTo: cannot reach /nowhere\n")) << program->err();
        if (shown) {
            EXPECT_TRUE(wait_until([&] { return message_ink(frame()) > quiet + 100; }, 20));
            // It goes away on its own, and the view at rest shows it no more.
            EXPECT_TRUE(wait_until([&] { return message_ink(frame()) <= quiet; }, 30));
        } else {
            EXPECT_LE(message_ink(settled()), quiet);
        }
        program.reset();
    }
    // Entering a galaxy that the star limit cut says so too, beside the line.
    start({"-xrm", "*startGalaxy: /many", "-xrm", "*showMessages: True"});
    ASSERT_TRUE(err_has("scan_dir: too many stars: 256 in /many/\n")) << program->err();
    EXPECT_TRUE(wait_until([&] { return message_ink(frame()) > 100; }, 20));
}

TEST_F(NavigatorActions, CenterOnLeaveStopsTheTurningWhenThePointerLeaves)
{
    for (const bool centre : {false, true}) {
        std::vector<std::string> args;
        if (centre)
            args = {"-xrm", "*centerOnLeave: True"};
        start(args);
        pointer_to(320, 240);
        const Image still = settled();
        // Off centre the view turns; then the pointer leaves the window.
        pointer_to(500, 240);
        ASSERT_TRUE(wait_until([&] { return !same(frame(), still); }, 20)) << "the view does not turn";
        xdotool(server, "mousemove 1100 900");
        if (centre) {
            // A view that turns never holds still for a second and a half.
            EXPECT_TRUE(wait_until([&] { return holds_still(1.5); }, 30)) << "the view still turns";
        } else {
            // Without the switch the pointer outside keeps steering.
            const Image a = frame();
            EXPECT_TRUE(wait_until([&] { return !same(frame(), a); }, 20));
        }
        program.reset();
    }
}

}  // namespace
