// Names in UTF-8 in the running program. Under LANG=C.UTF-8 the labels and the
// info panel's line for the star under the cursor show the characters a name
// encodes, centred on what is drawn; under LANG=C, and for a name that is not
// UTF-8, they show the bytes one glyph each, as they always did. Each text is
// compared with the same text drawn by the test in the same font.

#include <gtest/gtest.h>

#include <X11/Xutil.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/e2e/script_names.h"

namespace {

using namespace e2e;

constexpr char kIsoFont[] = "-misc-fixed-medium-r-normal-ja-13-120-75-75-c-120-iso10646-1";
constexpr char kLatin1Font[] = "-adobe-courier-bold-r-normal--12-120-75-75-m-70-iso8859-1";
constexpr char kLabelColour[] = "rgb:ff/c0/40";
// A window large enough that no two labels of the fixture touch.
constexpr int kWidth = 1200, kHeight = 900;

// A text as the test expects it drawn: bytes, or two-byte characters.
struct Drawn {
    std::string bytes;
    std::vector<XChar2b> wide;
    bool isWide = false;
};

// prefix + name + suffix, the name as characters when `asCharacters` (in the
// font's encoding: UCS-2, or Latin-1 with '?' for the rest) and a UTF-8 name.
Drawn expected(const ScriptName &n, bool asCharacters, bool isoFont, const std::string &prefix = "",
               const std::string &suffix = "")
{
    Drawn d;
    if (!asCharacters || !n.utf8) {
        d.bytes = prefix + n.bytes + suffix;
        return d;
    }
    std::vector<unsigned> codes(prefix.begin(), prefix.end());
    codes.insert(codes.end(), n.chars.begin(), n.chars.end());
    codes.insert(codes.end(), suffix.begin(), suffix.end());
    d.isWide = isoFont;
    for (unsigned c : codes) {
        if (isoFont)
            d.wide.push_back(XChar2b{static_cast<unsigned char>(c >> 8), static_cast<unsigned char>(c & 0xFF)});
        else
            d.bytes.push_back(static_cast<char>(c <= 0xFF ? c : '?'));
    }
    return d;
}

int width_of(XFontStruct *font, const Drawn &d)
{
    return d.isWide ? XTextWidth16(font, d.wide.data(), static_cast<int>(d.wide.size()))
                    : XTextWidth(font, d.bytes.data(), static_cast<int>(d.bytes.size()));
}

// The pixels a text sets, drawn by the test at (ox, oy) in a box with a clear
// margin all round.
struct Ink {
    int width = 0, height = 0, ox = 0, oy = 0;
    std::vector<bool> on;
    bool at(int x, int y) const { return on[static_cast<std::size_t>(y) * width + x]; }
};

Ink ink_of(Display *dpy, XFontStruct *font, const Drawn &d)
{
    constexpr int kMargin = 2;
    XCharStruct extent;
    int dir, ascent, descent;
    if (d.isWide)
        XTextExtents16(font, d.wide.data(), static_cast<int>(d.wide.size()), &dir, &ascent, &descent, &extent);
    else
        XTextExtents(font, d.bytes.data(), static_cast<int>(d.bytes.size()), &dir, &ascent, &descent, &extent);
    Ink ink;
    ink.ox = kMargin - std::min(0, static_cast<int>(extent.lbearing));
    ink.oy = kMargin + font->ascent;
    ink.width = ink.ox + std::max(static_cast<int>(extent.rbearing), static_cast<int>(extent.width)) + kMargin;
    ink.height = ink.oy + font->descent + kMargin;
    ink.on = drawn_pixels(dpy, font, ink.width, ink.height, [&](Drawable p, GC gc) {
        if (d.isWide)
            XDrawString16(dpy, p, gc, ink.ox, ink.oy, d.wide.data(), static_cast<int>(d.wide.size()));
        else
            XDrawString(dpy, p, gc, ink.ox, ink.oy, d.bytes.data(), static_cast<int>(d.bytes.size()));
    });
    return ink;
}

// Whether the text's ink, drawn in one colour with its origin at (x, y), is
// what the image holds there: no pixel of that colour round it (margin
// included) but the ink, and every pixel of the ink in that colour or drawn
// over later (a nearer galaxy's ring may cross a label).
bool shows(const Image &img, std::uint32_t rgb, std::uint32_t background, const Ink &ink, int x, int y)
{
    const int left = x - ink.ox, top = y - ink.oy;
    if (left < 0 || top < 0 || left + ink.width > img.width || top + ink.height > img.height)
        return false;
    for (int j = 0; j < ink.height; ++j)
        for (int i = 0; i < ink.width; ++i) {
            const std::uint32_t p = img.at(left + i, top + j);
            if (ink.at(i, j) ? p == background : p == rgb)
                return false;
        }
    return true;
}

// Every origin where the text stands alone in the image, in that colour.
std::vector<XPoint> find_text(const Image &img, std::uint32_t rgb, std::uint32_t background, const Ink &ink)
{
    // Try only where the first inked pixel of the text is found.
    int fx = -1, fy = -1;
    for (int j = 0; j < ink.height && fx < 0; ++j)
        for (int i = 0; i < ink.width && fx < 0; ++i)
            if (ink.at(i, j))
                fx = i, fy = j;
    std::vector<XPoint> found;
    if (fx < 0)
        return found;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y) == rgb && shows(img, rgb, background, ink, x - fx + ink.ox, y - fy + ink.oy))
                found.push_back(XPoint{static_cast<short>(x - fx + ink.ox), static_cast<short>(y - fy + ink.oy)});
    return found;
}

// One run of the program over the fixture, in a locale, with one font for
// the labels and the info panel.
struct Setting {
    bool utf8;
    bool isoFont;
    const char *font() const { return isoFont ? kIsoFont : kLatin1Font; }
};

// Where each label was drawn and the width it was centred with.
struct Label {
    XPoint origin;
    int width;
};

class Utf8Names : public testing::Test {
protected:
    void SetUp() override
    {
        for (const ScriptName &n : script_names())
            root.mkdir(n.bytes);
    }

    void start(const Setting &run)
    {
        const std::string font = run.font();
        RunOptions options{{"-geometry", std::to_string(kWidth) + "x" + std::to_string(kHeight), "-xrm",
                            "*labelFonts: " + font, "-xrm", "*infoFont: " + font, "-xrm",
                            std::string("*innerLabelColor: ") + kLabelColour, "-xrm", "*showMeasure: False"},
                           &root};
        options.env = {run.utf8 ? "LANG=C.UTF-8" : "LANG=C", "LC_ALL=", "LC_CTYPE=", "LANGUAGE="};
        program = std::make_unique<Program>(server, options);
        window = program->screen_window();
        ASSERT_NE(window, 0u) << program->err();
        font_ = XLoadQueryFont(server.display(), font.c_str());
        ASSERT_NE(font_, nullptr) << font;
    }
    void stop()
    {
        program.reset();
        if (font_ != nullptr)
            XFreeFont(server.display(), font_);
        font_ = nullptr;
    }
    void TearDown() override { stop(); }
    Image frame() { return grab(server.display(), window); }

    // Every label of the fixture, each found once; empty when one is missing.
    std::vector<Label> labels(const Setting &run)
    {
        const std::uint32_t colour = rgb_of(server.display(), kLabelColour);
        const std::uint32_t background = rgb_of(server.display(), "rgb:0/0/2");
        std::vector<Drawn> texts;
        std::vector<Ink> inks;
        for (const ScriptName &n : script_names()) {
            texts.push_back(expected(n, run.utf8, run.isoFont));
            inks.push_back(ink_of(server.display(), font_, texts.back()));
        }
        std::vector<Label> result;
        wait_until(
            [&] {
                const Image img = frame();
                result.clear();
                for (std::size_t i = 0; i < inks.size(); ++i) {
                    const std::vector<XPoint> at = find_text(img, colour, background, inks[i]);
                    if (at.size() != 1)
                        return false;
                    result.push_back({at[0], width_of(font_, texts[i])});
                }
                return true;
            },
            10);
        if (result.size() != script_names().size()) {
            // Say which labels were not found exactly once.
            const Image img = frame();
            for (std::size_t i = 0; i < inks.size(); ++i)
                if (const std::size_t n = find_text(img, colour, background, inks[i]).size(); n != 1)
                    ADD_FAILURE() << "label " << i << " found " << n << " times";
            result.clear();
        }
        return result;
    }

    // Stops the view, puts the cursor on a label's anchor and waits for the
    // info panel to name that galaxy (scanned or not) at its fixed place.
    bool picked_line_shows(const Setting &run, const ScriptName &n, const Label &label)
    {
        const std::string w = std::to_string(window);
        // At the centre the cursor steers nowhere.
        xdotool(server, "mousemove --window " + w + " " + std::to_string(kWidth / 2) + " " +
                            std::to_string(kHeight / 2) + " key f");
        xdotool(server, "mousemove --window " + w + " " + std::to_string(label.origin.x + label.width / 2) + " " +
                            std::to_string(label.origin.y));
        const std::uint32_t green = rgb_of(server.display(), "green");
        const std::uint32_t background = rgb_of(server.display(), "rgb:0/0/2");
        const Ink unscanned = ink_of(server.display(), font_, expected(n, run.utf8, run.isoFont, "> ", "/"));
        const Ink scanned = ink_of(server.display(), font_, expected(n, run.utf8, run.isoFont, "> ", "/ (0 files)"));
        return wait_until(
            [&] {
                const Image img = frame();
                return shows(img, green, background, unscanned, 32, 92) ||
                       shows(img, green, background, scanned, 32, 92);
            },
            10);
    }

    XServer server;
    FixtureRoot root;
    std::unique_ptr<Program> program;
    Window window = 0;
    XFontStruct *font_ = nullptr;
};

TEST_F(Utf8Names, InAUtf8LocaleLabelsAndThePickedLineShowTheCharacters)
{
    for (bool isoFont : {true, false}) {
        SCOPED_TRACE(isoFont ? "ISO 10646 font" : "ISO 8859-1 font");
        const Setting utf8{true, isoFont}, c{false, isoFont};
        start(c);
        const std::vector<Label> bytes = labels(c);
        ASSERT_EQ(bytes.size(), script_names().size()) << "labels as bytes";
        stop();

        start(utf8);
        const std::vector<Label> chars = labels(utf8);
        ASSERT_EQ(chars.size(), script_names().size()) << "labels as characters";
        for (std::size_t i = 0; i < script_names().size(); ++i) {
            // The stars stand where their bytes put them; each label is
            // centred on what is drawn.
            EXPECT_EQ(chars[i].origin.y, bytes[i].origin.y) << i;
            EXPECT_EQ(chars[i].origin.x + chars[i].width / 2, bytes[i].origin.x + bytes[i].width / 2) << i;
        }
        EXPECT_TRUE(picked_line_shows(utf8, script_names()[0], chars[0]));
        if (isoFont) {
            // The open report writes the path's own bytes.
            xdotool(server, "key o");
            EXPECT_TRUE(
                wait_until([&] { return program->err().find("exec: \"open /caf\xc3\xa9\"\n") != std::string::npos; },
                           10))
                << program->err();
        }
        stop();
    }
}

TEST_F(Utf8Names, InTheCLocaleThePickedLineShowsTheBytes)
{
    const Setting c{false, true};
    start(c);
    const std::vector<Label> bytes = labels(c);
    ASSERT_EQ(bytes.size(), script_names().size());
    EXPECT_TRUE(picked_line_shows(c, script_names()[0], bytes[0]));
}

}  // namespace
