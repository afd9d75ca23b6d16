// The search line in the running program, bound to "/" with -xrm: typed
// keys go to the line and not to the bindings, Return flies to the best
// result, Escape closes the line and the bindings work again as before.

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <dirent.h>

#include <cstring>
#include <memory>
#include <string>

#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

constexpr char kBind[] = "*screen1.translations: #override <KeyDown>slash: find()";
constexpr char kInfoFont[] = "*adobe-courier-bold-r*180*";  // the fallback infoFont
constexpr int kWidth = 640, kHeight = 480;
constexpr int kRows = 11, kMargin = 4, kLeading = 2;  // the line's rows, inner margin and row spacing

// How many shown entries a directory lists before `name`.
int listed_before(const std::string &dir, const std::string &name)
{
    int n = 0;
    DIR *d = opendir(dir.c_str());
    if (d == nullptr)
        return -1;
    while (const dirent *e = readdir(d)) {
        if (name == e->d_name)
            break;
        n += e->d_name[0] != '.' ? 1 : 0;
    }
    closedir(d);
    return n;
}

class FindLine : public testing::Test {
protected:
    void SetUp() override
    {
        // Shaped like /usr/share/doc: "bash" far down the listing, and a
        // shallower name that only begins with it.
        root.mkdir("data/share/bash-completion");
        root.mkdir("data/share/doc/bash");
        root.mkdir("data/words");
        root.file("data/words/caf\xc3\xa9");
        root.file("data/words/CAF\xc3\x89-notes");
        root.file("data/words/cafe");
        const std::string doc = root.path() + "/data/share/doc";
        for (int made = 0; listed_before(doc, "bash") <= 300 && made < 30000; made += 500)
            for (int i = made; i < made + 500; ++i)
                root.file("data/share/doc/pkg-" + std::to_string(i));
        before = listed_before(doc, "bash");
        ASSERT_GT(before, 300) << "the file system lists bash too early in any directory this test can make";
        maxStars = "*maxStars: " + std::to_string(before + 40000);

        Display *dpy = server.display();
        XFontStruct *font = XLoadQueryFont(dpy, kInfoFont);
        ASSERT_NE(font, nullptr);
        lineHeight = font->ascent + font->descent;
        XFreeFont(dpy, font);
        boxTop = kHeight - (kRows * (lineHeight + kLeading) + 2 * kMargin);
        green = rgb_of(dpy, "green");
        white = rgb_of(dpy, "white");
    }
    // With maxStars raised so that the whole of doc shows, unless told otherwise.
    void start(std::vector<std::string> args, bool raised = true, std::vector<std::string> env = {})
    {
        args.insert(args.end(), {"-xrm", "*showMeasure: False", "-delay", "20"});
        if (raised)
            args.insert(args.end(), {"-xrm", maxStars});
        program = std::make_unique<Program>(server, RunOptions{std::move(args), &root, {}, std::move(env)});
        window = program->screen_window();
        ASSERT_NE(window, 0u) << program->err();
        ASSERT_TRUE(wait_until([&] { return path_ink(frame()) > 0; }, 20)) << program->err();
        xdotool(server, "mousemove --window " + std::to_string(window) + " 320 240");
    }
    Image frame() { return grab(server.display(), window); }
    // The path's ink once two readings in a row agree (0 when none does).
    int steady_path_ink()
    {
        int last = 0;
        const bool steady = wait_until(
            [&] {
                const int now = path_ink(frame());
                const bool same = now == last;
                last = now;
                return same && now > 0;
            },
            20);
        return steady ? last : 0;
    }
    // The current galaxy's path in the info panel, as ink.
    int path_ink(const Image &img) const { return img.count_in(green, 260, 44, 639, 68); }
    // The line's top edge, drawn across the whole width while it is open.
    bool line_open(const Image &img) const { return img.count_in(green, 0, boxTop, kWidth - 1, boxTop) == kWidth; }
    // The ink of one result row of the open line.
    int row_ink(const Image &img, int row) const
    {
        const int top = boxTop + kMargin + kLeading / 2 + row * (lineHeight + kLeading);
        return img.count_in(green, kMargin, top, kWidth - 1, top + lineHeight - 1);
    }
    // The row framed as chosen (its frame's top edge runs across the whole
    // width just above it), or -1.
    int chosen_row(const Image &img) const
    {
        for (int row = 0; row < kRows - 1; ++row) {
            const int y = boxTop + kMargin + kLeading / 2 + row * (lineHeight + kLeading) - 1;
            if (img.count_in(white, 0, y, kWidth - 1, y) == kWidth)
                return row;
        }
        return -1;
    }
    void keys(const std::string &names) { xdotool(server, "key --window " + std::to_string(window) + " " + names); }
    // Types the keys and waits until the line is open, or closed.
    bool line_after(const std::string &names, bool open)
    {
        keys(names);
        return wait_until([&] { return line_open(frame()) == open; }, 20);
    }

    XServer server{1024, 768};
    FixtureRoot root;
    std::unique_ptr<Program> program;
    Window window = 0;
    int before = 0, lineHeight = 0, boxTop = 0;
    std::string maxStars;
    std::uint32_t green = 0, white = 0;
};

TEST_F(FindLine, TypedNameFliesToTheBestResultAndQDoesNotQuit)
{
    // The path the panel shows inside the target, as a start there draws it.
    start({"-xrm", "*startGalaxy: /data/share/doc/bash"});
    const int arrivedInk = steady_path_ink();
    ASSERT_GT(arrivedInk, 0);
    program.reset();

    start({"-xrm", kBind, "-xrm", "*startGalaxy: /data"});
    const int startInk = path_ink(frame());
    ASSERT_NE(startInk, arrivedInk);
    ASSERT_TRUE(line_after("slash", true)) << program->err();
    // q and x go into the query, not to quit and the flying mode; erased again.
    keys("q x BackSpace BackSpace b a s h");
    // Two results, the exact name first (deeper than the prefix, found later).
    ASSERT_TRUE(wait_until([&] { return row_ink(frame(), 1) > 20; }, 60)) << program->err();
    EXPECT_TRUE(program->running());
    EXPECT_EQ(row_ink(frame(), 2), 0);
    keys("Return");
    EXPECT_TRUE(wait_until([&] { return path_ink(frame()) == arrivedInk; }, 90)) << program->err();
    EXPECT_FALSE(line_open(frame()));
    EXPECT_EQ(program->err().find("cannot reach"), std::string::npos) << program->err();
}

// The navigator profile binds "/" and Ctrl-f to the line; Ctrl-f opens it
// instead of freezing the flight (which would never arrive). Core fonts, so
// the panel's ink compares with the start inside the target.
TEST_F(FindLine, TheProfilesSlashAndCtrlFOpenIt)
{
    start({"-navigator", "-xrm", "*faceName:", "-xrm", "*startGalaxy: /data/share/doc/bash"});
    const int arrivedInk = steady_path_ink();
    ASSERT_GT(arrivedInk, 0);
    program.reset();

    start({"-navigator", "-xrm", "*faceName:", "-xrm", "*startGalaxy: /data"});
    ASSERT_TRUE(line_after("slash", true)) << program->err();
    ASSERT_TRUE(line_after("Escape", false)) << program->err();
    ASSERT_TRUE(line_after("ctrl+f", true)) << program->err();
    keys("b a s h");
    ASSERT_TRUE(wait_until([&] { return row_ink(frame(), 1) > 20; }, 60)) << program->err();
    keys("Return");
    EXPECT_TRUE(wait_until([&] { return path_ink(frame()) == arrivedInk; }, 90)) << program->err();
}

TEST_F(FindLine, EscapeClosesTheLineAndGivesTheBindingsBack)
{
    start({"-xrm", kBind});
    const Image closed = frame();
    ASSERT_FALSE(line_open(closed));
    ASSERT_TRUE(line_after("slash", true)) << program->err();
    ASSERT_TRUE(line_after("Escape", false)) << program->err();
    // The person's own binding survived: "/" opens the line again.
    ASSERT_TRUE(line_after("slash", true)) << program->err();
    ASSERT_TRUE(line_after("Escape", false)) << program->err();
    // And q quits again.
    keys("q");
    EXPECT_EQ(program->wait_exit(20), 0) << program->err();
}

TEST_F(FindLine, AResultBeyondTheStarLimitIsNotFlownTo)
{
    start({"-xrm", kBind, "-xrm", "*startGalaxy: /data"}, false);
    keys("slash b a s h");
    ASSERT_TRUE(wait_until([&] { return row_ink(frame(), 1) > 20; }, 60)) << program->err();
    // The best result, doc/bash, lies beyond the first 256 of its directory:
    // Return leaves the line open, so the x after it is typed into the query,
    // which then matches nothing.
    keys("Return x");
    EXPECT_TRUE(wait_until(
        [&] {
            const Image img = frame();
            return line_open(img) && row_ink(img, 0) == 0;
        },
        20))
        << program->err();
    EXPECT_TRUE(program->running());
}

// Gives é a key of its own before the program starts, so that typing it
// does not depend on a mapping changed and changed back around one key press.
bool map_eacute(Display *dpy)
{
    int low = 0, high = 0, per = 0;
    XDisplayKeycodes(dpy, &low, &high);
    KeySym *map = XGetKeyboardMapping(dpy, static_cast<KeyCode>(low), high - low + 1, &per);
    int spare = 0;
    for (int k = high; k >= low && spare == 0; --k) {
        bool empty = true;
        for (int i = 0; i < per; ++i)
            empty = empty && map[(k - low) * per + i] == NoSymbol;
        if (empty)
            spare = k;
    }
    XFree(map);
    if (spare == 0)
        return false;
    KeySym syms[2] = {XK_eacute, XK_Eacute};
    XChangeKeyboardMapping(dpy, spare, 2, syms, 1);
    XSync(dpy, False);
    return true;
}

TEST_F(FindLine, TypesUtf8ChoosesAndErasesAWholeCharacter)
{
    ASSERT_TRUE(map_eacute(server.display()));
    start({"-xrm", kBind, "-xrm", "*startGalaxy: /data/words"}, true, {"LANG=C.UTF-8", "LC_ALL=C.UTF-8"});
    ASSERT_TRUE(line_after("slash", true)) << program->err();
    keys("eacute");
    // The directory is walked whole: café and CAFÉ-notes, not cafe.
    Image img;
    ASSERT_TRUE(wait_until(
        [&] {
            img = frame();
            return row_ink(img, 0) > 0;
        },
        20))
        << program->err();
    EXPECT_GT(row_ink(img, 1), 0);
    EXPECT_EQ(row_ink(img, 2), 0);
    // Down and Up choose among them, and go no further than there are.
    EXPECT_EQ(chosen_row(img), 0);
    keys("Down");
    EXPECT_TRUE(wait_until([&] { return chosen_row(frame()) == 1; }, 20));
    keys("Down Up Up");
    EXPECT_TRUE(wait_until([&] { return chosen_row(frame()) == 0; }, 20));
    keys("Down Down");
    EXPECT_TRUE(wait_until([&] { return chosen_row(frame()) == 1; }, 20));
    // One BackSpace takes both bytes: an empty query matches nothing (a lone
    // lead byte would still match both names).
    keys("BackSpace");
    EXPECT_TRUE(wait_until([&] { return row_ink(frame(), 0) == 0; }, 20)) << program->err();
}

}  // namespace
