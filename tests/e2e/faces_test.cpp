// Text in a face (faceName) in the running program. Under LANG=C.UTF-8 each
// label, and the info panel's line for the star under the cursor, holds
// exactly the pixels the test draws itself with Xft: the face at the core
// font's pixel size, and for a character the face lacks the font fontconfig
// matches for that character; a name that is not UTF-8 as Latin-1. A face
// that is not installed and a server without RENDER leave the core fonts
// drawing, with one line on standard error, and the very frame drawn
// without a face.

#include <gtest/gtest.h>

#include <X11/Xft/Xft.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/e2e/script_names.h"

namespace {

using namespace e2e;

// fontconfig keeps the configuration the test's own drawing loads until
// FcFini; freed when the tests end, so that the leak checker sees only real
// leaks.
class FontconfigEnd : public testing::Environment {
public:
    void TearDown() override { FcFini(); }
};
const testing::Environment *const fontconfigEnd = testing::AddGlobalTestEnvironment(new FontconfigEnd);

constexpr char kCoreFont[] = "-misc-fixed-medium-r-normal--13-*-iso10646-1";  // PIXEL_SIZE 13
constexpr int kPixels = 13;
constexpr char kFace[] = "DejaVu Sans";
constexpr char kBackground[] = "rgb:0/0/2";
constexpr char kLabelColour[] = "rgb:ff/c0/40";
// Large enough that no two labels of the fixture touch.
constexpr int kWidth = 1600, kHeight = 1200;

// Every colour the program draws besides the labels and the info panel is
// the background's, so that each anti-aliased label lies on the background
// alone, as the test's own drawing does.
std::vector<std::string> plain_scene(const std::string &labelFont)
{
    std::vector<std::string> args = {"-geometry", std::to_string(kWidth) + "x" + std::to_string(kHeight)};
    for (const std::string &line :
         {"*labelFonts: " + labelFont, "*infoFont: " + labelFont, std::string("*innerLabelColor: ") + kLabelColour,
          std::string("*outerLabelColor: ") + kLabelColour, std::string("*background: ") + kBackground,
          std::string("*showMeasure: False")})
        args.insert(args.end(), {"-xrm", line});
    for (const char *r :
         {"innerRootColor", "outerRootColor", "cursorColor", "innerGalaxyColors", "outerGalaxyColors",
          "innerUnreadableGalaxyColors", "outerUnreadableGalaxyColors", "innerPlanetColors", "outerPlanetColors",
          "innerUnreadablePlanetColors", "outerUnreadablePlanetColors", "innerWormholeColors", "outerWormholeColors"})
        args.insert(args.end(), {"-xrm", std::string("*") + r + ": " + kBackground});
    return args;
}

// A text as the test draws it with Xft: each character in the face, or in
// the font fontconfig matches for that character when the face lacks it.
struct Patch {
    int width = 0, height = 0, ox = 0, oy = 0;  // the origin inside the patch
    std::vector<std::uint32_t> pixels;          // 0xRRGGBB
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

class XftPen {
public:
    explicit XftPen(Display *dpy) : dpy_(dpy), screen_(DefaultScreen(dpy)) { face_ = open(nullptr); }
    ~XftPen()
    {
        for (XftFont *f : opened_)
            XftFontClose(dpy_, f);
    }
    XftPen(const XftPen &) = delete;
    XftPen &operator=(const XftPen &) = delete;

    bool ready() const { return face_ != nullptr; }

    Patch draw(const std::u32string &text, const std::string &colour)
    {
        // The glyphs' places, and the box their ink lies in.
        struct Placed {
            XftFont *font;
            FcChar32 c;
            int x;
        };
        std::vector<Placed> placed;
        int pen = 0, top = 0, bottom = 0, left = 0, right = 0;
        for (char32_t c : text) {
            XftFont *font = font_for(c);
            FcChar32 code = c;
            XGlyphInfo info;
            XftTextExtents32(dpy_, font, &code, 1, &info);
            placed.push_back({font, code, pen});
            left = std::min(left, pen - info.x);
            right = std::max(right, pen - info.x + info.width);
            top = std::min(top, -static_cast<int>(info.y));
            bottom = std::max(bottom, -info.y + info.height);
            pen += info.xOff;
        }
        constexpr int kMargin = 2;
        Patch p;
        p.ox = kMargin - left;
        p.oy = kMargin - top;
        p.width = right - left + 2 * kMargin;
        p.height = bottom - top + 2 * kMargin;
        const Pixmap pm = XCreatePixmap(dpy_, DefaultRootWindow(dpy_), static_cast<unsigned>(p.width),
                                        static_cast<unsigned>(p.height),
                                        static_cast<unsigned>(DefaultDepth(dpy_, screen_)));
        XGCValues v;
        v.foreground = pixel_of(kBackground);
        GC gc = XCreateGC(dpy_, pm, GCForeground, &v);
        XFillRectangle(dpy_, pm, gc, 0, 0, static_cast<unsigned>(p.width), static_cast<unsigned>(p.height));
        XftDraw *draw = XftDrawCreate(dpy_, pm, DefaultVisual(dpy_, screen_), DefaultColormap(dpy_, screen_));
        XftColor ink;
        XftColorAllocName(dpy_, DefaultVisual(dpy_, screen_), DefaultColormap(dpy_, screen_), colour.c_str(), &ink);
        for (const Placed &g : placed)
            XftDrawString32(draw, &ink, g.font, p.ox + g.x, p.oy, &g.c, 1);
        XImage *image = XGetImage(dpy_, pm, 0, 0, static_cast<unsigned>(p.width), static_cast<unsigned>(p.height),
                                  AllPlanes, ZPixmap);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                p.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
        XDestroyImage(image);
        XftColorFree(dpy_, DefaultVisual(dpy_, screen_), DefaultColormap(dpy_, screen_), &ink);
        XftDrawDestroy(draw);
        XFreeGC(dpy_, gc);
        XFreePixmap(dpy_, pm);
        return p;
    }

private:
    // The face at the label font's size; with a character, the font that
    // fontconfig matches for the face and that character.
    XftFont *open(const char32_t *c)
    {
        FcPattern *p = FcNameParse(reinterpret_cast<const FcChar8 *>(kFace));
        FcPatternAddDouble(p, FC_PIXEL_SIZE, kPixels);
        if (c != nullptr) {
            FcCharSet *cs = FcCharSetCreate();
            FcCharSetAddChar(cs, *c);
            FcPatternAddCharSet(p, FC_CHARSET, cs);
            FcCharSetDestroy(cs);
            FcPatternAddBool(p, FC_COLOR, FcFalse);
        }
        FcResult result;
        FcPattern *match = XftFontMatch(dpy_, screen_, p, &result);
        FcPatternDestroy(p);
        if (c != nullptr && match != nullptr) {
            // The match must be opened as the face's own request would be:
            // no charset or colour of the test's asking in it.
            FcPatternDel(match, FC_CHARSET);
        }
        XftFont *f = match != nullptr ? XftFontOpenPattern(dpy_, match) : nullptr;
        if (f != nullptr)
            opened_.push_back(f);
        return f;
    }
    XftFont *font_for(char32_t c)
    {
        if (XftCharExists(dpy_, face_, c))
            return face_;
        XftFont *f = open(&c);
        return f != nullptr ? f : face_;
    }
    unsigned long pixel_of(const char *name)
    {
        XColor exact, screen;
        XAllocNamedColor(dpy_, DefaultColormap(dpy_, screen_), name, &screen, &exact);
        return screen.pixel;
    }

    Display *dpy_;
    int screen_;
    XftFont *face_ = nullptr;
    std::vector<XftFont *> opened_;
};

// Whether the image holds the patch with its origin at (x, y): every pixel
// as drawn by the test, except that a nearer galaxy's ring, drawn later in
// the background's colour, may cross the text (the root galaxy's ring, two
// pixels wide, runs along the horizon); at least three in four of its inked
// pixels must show.
bool shows(const Image &img, const Patch &p, std::uint32_t background, int x, int y)
{
    const int left = x - p.ox, top = y - p.oy;
    if (left < 0 || top < 0 || left + p.width > img.width || top + p.height > img.height)
        return false;
    int inked = 0, hidden = 0;
    for (int j = 0; j < p.height; ++j)
        for (int i = 0; i < p.width; ++i) {
            const std::uint32_t want = p.at(i, j), got = img.at(left + i, top + j);
            inked += want != background;
            if (got == want)
                continue;
            if (got != background)
                return false;
            ++hidden;
        }
    return hidden * 4 <= inked;
}

// Every origin where the image holds the patch.
std::vector<XPoint> find_patch(const Image &img, const Patch &p, std::uint32_t background)
{
    // Tried where the first or the last inked pixel of the patch is found
    // (either may be crossed by a ring).
    std::vector<std::pair<int, int>> anchors;
    for (std::size_t k = 0; k < p.pixels.size(); ++k)
        if (p.pixels[k] != background) {
            anchors.emplace_back(static_cast<int>(k) % p.width, static_cast<int>(k) / p.width);
            break;
        }
    for (std::size_t k = p.pixels.size(); k-- > 0;)
        if (p.pixels[k] != background) {
            anchors.emplace_back(static_cast<int>(k) % p.width, static_cast<int>(k) / p.width);
            break;
        }
    std::vector<XPoint> found;
    for (const auto &[fx, fy] : anchors)
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const XPoint origin{static_cast<short>(x - fx + p.ox), static_cast<short>(y - fy + p.oy)};
                if (img.at(x, y) == p.at(fx, fy) && shows(img, p, background, origin.x, origin.y) &&
                    std::none_of(found.begin(), found.end(),
                                 [&](const XPoint &f) { return f.x == origin.x && f.y == origin.y; }))
                    found.push_back(origin);
            }
    return found;
}

// Shades between the background and the ink: the text is anti-aliased.
int grey_levels(const Patch &p, std::uint32_t background, std::uint32_t ink)
{
    std::vector<std::uint32_t> seen;
    for (std::uint32_t c : p.pixels)
        if (c != background && c != ink && std::find(seen.begin(), seen.end(), c) == seen.end())
            seen.push_back(c);
    return static_cast<int>(seen.size());
}

class Faces : public testing::Test {
protected:
    void SetUp() override
    {
        for (const ScriptName &n : script_names())
            root.mkdir(n.bytes);
    }

    void start(XServer &server, const std::vector<std::string> &extra)
    {
        RunOptions options{plain_scene(kCoreFont), &root};
        options.args.insert(options.args.end(), extra.begin(), extra.end());
        options.env = {"LANG=C.UTF-8", "LC_ALL=", "LC_CTYPE=", "LANGUAGE="};
        program = std::make_unique<Program>(server, options);
        window = program->screen_window(30);
        ASSERT_NE(window, 0u) << program->err();
        // At the centre the cursor steers nowhere; f holds the view still.
        xdotool(server, "mousemove --window " + std::to_string(window) + " " + std::to_string(kWidth / 2) + " " +
                            std::to_string(kHeight / 2) + " key f");
    }

    // The frame once its labels are drawn and two grabs a moment apart agree.
    Image settled(Display *dpy)
    {
        const std::uint32_t label = rgb_of(dpy, kLabelColour);
        Image last, now;
        const bool drawn = wait_until(
            [&] {
                last = now;
                now = grab(dpy, window);
                return now.count(label) > 0 && now.pixels == last.pixels;
            },
            30);
        EXPECT_TRUE(drawn);
        return now;
    }

    static int warnings(const std::string &err)
    {
        int n = 0;
        for (std::size_t at = err.find("faceName: "); at != std::string::npos; at = err.find("faceName: ", at + 1))
            ++n;
        return n;
    }

    FixtureRoot root;
    std::unique_ptr<Program> program;
    Window window = 0;
};

TEST_F(Faces, LabelsAndThePickedLineAreTheFacesGlyphsAntiAliased)
{
    XServer server(kWidth + 80, kHeight + 80);
    Display *dpy = server.display();
    XftPen pen(dpy);
    ASSERT_TRUE(pen.ready());
    start(server, {"-xrm", std::string("*faceName: ") + kFace});
    const std::uint32_t background = rgb_of(dpy, kBackground), label = rgb_of(dpy, kLabelColour);
    std::vector<Patch> patches;
    for (const ScriptName &n : script_names())
        patches.push_back(pen.draw(n.chars, kLabelColour));

    std::vector<XPoint> at(script_names().size());
    const bool all = wait_until(
        [&] {
            const Image img = grab(dpy, window);
            for (std::size_t i = 0; i < patches.size(); ++i) {
                const std::vector<XPoint> found = find_patch(img, patches[i], background);
                if (found.size() != 1)
                    return false;
                at[i] = found[0];
            }
            return true;
        },
        30);
    if (!all) {
        const Image img = grab(dpy, window);
        save_png(img, "/tmp/dirnaut-faces-test.png");
        for (std::size_t i = 0; i < patches.size(); ++i)
            ADD_FAILURE() << "label " << i << " found " << find_patch(img, patches[i], background).size()
                          << " times (picture in /tmp/dirnaut-faces-test.png)";
        return;
    }
    for (std::size_t i = 0; i < patches.size(); ++i)
        EXPECT_GE(grey_levels(patches[i], background, label), 3) << i;
    EXPECT_EQ(warnings(program->err()), 0) << program->err();

    // The info panel names the star under the cursor in the face as well.
    for (std::size_t i : {std::size_t{2}, std::size_t{4}}) {  // Greek, Japanese
        xdotool(server, "mousemove --window " + std::to_string(window) + " " + std::to_string(at[i].x + 4) + " " +
                            std::to_string(at[i].y - 3));
        const Patch unscanned = pen.draw(U"> " + script_names()[i].chars + U"/", "green");
        const Patch scanned = pen.draw(U"> " + script_names()[i].chars + U"/ (0 files)", "green");
        EXPECT_TRUE(wait_until(
            [&] {
                const Image img = grab(dpy, window);
                return find_patch(img, unscanned, background).size() == 1 ||
                       find_patch(img, scanned, background).size() == 1;
            },
            30))
            << script_names()[i].bytes;
    }
}

// The frame without a face, then with one that cannot be used: the same
// pixels, and one line that says why.
TEST_F(Faces, AFaceThatCannotBeUsedLeavesTodaysFrame)
{
    const struct {
        const char *what;
        std::vector<std::string> server;
        const char *face;
        const char *reason;
    } cases[] = {
        {"unknown face", {}, "No Such Face Anywhere", "no installed font matches the face"},
        {"no RENDER", {"-extension", "RENDER"}, kFace, "the X server has no RENDER extension"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        XServer server(kWidth + 80, kHeight + 80, 1, {}, 0, c.server);
        start(server, {});
        const Image today = settled(server.display());
        program.reset();
        start(server, {"-xrm", std::string("*faceName: ") + c.face});
        EXPECT_TRUE(wait_until([&] { return grab(server.display(), window).pixels == today.pixels; }, 30));
        const std::string err = program->err();
        EXPECT_EQ(warnings(err), 1) << err;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        program.reset();
    }
}

// An empty faceName is no face: a resource file's face is turned off.
TEST_F(Faces, AnEmptyFaceNameIsNoFace)
{
    XServer server(kWidth + 80, kHeight + 80);
    start(server, {});
    const Image today = settled(server.display());
    program.reset();
    start(server, {"-xrm", std::string("*faceName: ") + kFace, "-xrm", "dirnaut*faceName:"});
    EXPECT_TRUE(wait_until([&] { return grab(server.display(), window).pixels == today.pixels; }, 30));
    EXPECT_EQ(warnings(program->err()), 0) << program->err();
}

}  // namespace
