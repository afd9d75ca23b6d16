// The help panel and the window message on a canvas that measures every byte
// as 7 pixels wide and keeps what is drawn: everything stays inside its box,
// nothing is cut that fits, and the message lives for its while.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hud/help_panel.h"
#include "hud/window_message.h"
#include "render/canvas.h"
#include "tests/support/null_canvas.h"

namespace {

// Width in pixels the canvas gives every byte, so a two-byte UTF-8 character measures 14 and any
// drawn text can be turned back into its pixel extent.
constexpr int kGlyph = 7;

struct Drawn {
    int x, y;
    std::string text;
};

// Records each text drawn with its origin, each filled rectangle and the last clip area, and
// measures text by byte count alone, so the layout can be checked without a display.
class MeasuringCanvas final : public NullCanvas {
public:
    std::vector<Drawn> texts;
    std::vector<XRectangle> fills;
    XRectangle clip{0, 0, 0, 0};
    void fill_rectangle(GC, int x, int y, unsigned w, unsigned h) override
    {
        fills.push_back({static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(w),
                         static_cast<unsigned short>(h)});
    }
    void set_clip(GC, const XRectangle &area) override { clip = area; }
    int text_width(const XFontStruct *, const FontText &t) override { return kGlyph * t.count; }
    void draw_text(GC, int x, int y, const FontText &t) override
    {
        texts.push_back({x, y, std::string(t.bytes, static_cast<std::size_t>(t.count))});
    }
};

// Zeroes the whole struct first so only the ascent and descent the tests read carry values.
XFontStruct font_of(int ascent, int descent)
{
    XFontStruct f;
    std::memset(&f, 0, sizeof f);
    f.ascent = ascent;
    f.descent = descent;
    return f;
}

// The expected boxes agree with a margin of a sixteenth of each side, truncated: 640/16 = 40 and
// 480/16 = 30 give 40, 30, 560 by 420, while 15/16 = 0 leaves a 15 by 15 view whole.
TEST(HelpPanel, BoxFollowsTheViewAlone)
{
    const struct {
        Viewport view;
        XRectangle box;
    } cases[] = {
        {viewport_of(640, 480), {40, 30, 560, 420}},
        {viewport_of(1600, 320), {100, 20, 1400, 280}},
        {viewport_of(15, 15), {0, 0, 15, 15}},
    };
    for (const auto &c : cases) {
        const XRectangle b = help_panel_box(c.view);
        EXPECT_EQ(b.x, c.box.x);
        EXPECT_EQ(b.y, c.box.y);
        EXPECT_EQ(b.width, c.box.width);
        EXPECT_EQ(b.height, c.box.height);
    }
}

TEST(HelpPanel, EveryLineShowsInsideTheBoxInAsManyColumnsAsNeeded)
{
    XFontStruct font = font_of(11, 3);
    for (const int count : {3, 28, 60}) {
        std::vector<HelpLine> lines;
        for (int i = 0; i < count; ++i)
            lines.push_back({"key" + std::to_string(i), "does " + std::to_string(i)});
        // A fresh canvas for each count, so the records of one run cannot satisfy the checks of
        // another.
        MeasuringCanvas canvas;
        const Viewport view = viewport_of(640, 480);
        draw_help_panel(canvas, {nullptr, nullptr, &font}, view, lines);
        const XRectangle box = help_panel_box(view);
        ASSERT_FALSE(canvas.fills.empty());
        EXPECT_EQ(canvas.fills[0].width, box.width);  // the panel hides what lies below it
        EXPECT_EQ(canvas.clip.width, box.width);
        // A line counts as shown only if its event and its does text were each drawn whole as one
        // text, so a cut or missing half fails here.
        for (int i = 0; i < count; ++i) {
            bool event = false, does = false;
            for (const Drawn &d : canvas.texts) {
                event = event || d.text == lines[static_cast<std::size_t>(i)].event;
                does = does || d.text == lines[static_cast<std::size_t>(i)].does;
            }
            EXPECT_TRUE(event && does) << count << " lines, line " << i;
        }
        // The ink of each text, from x to x plus 7 per byte and from the baseline minus ascent to
        // plus descent, must lie inside the panel box.
        for (const Drawn &d : canvas.texts) {
            EXPECT_GE(d.x, box.x) << d.text;
            EXPECT_LE(d.x + kGlyph * static_cast<int>(d.text.size()), box.x + box.width) << d.text;
            EXPECT_GE(d.y - font.ascent, box.y) << d.text;
            EXPECT_LE(d.y + font.descent, box.y + box.height) << count << " lines: " << d.text;
        }
    }
}

TEST(HelpPanel, TooLongTextsAreCutToTheirColumnAtACharacterBoundary)
{
    XFontStruct font = font_of(11, 3);
    // Far wider than the 560-pixel box at 7 pixels a byte, with two-byte characters inside so the
    // cut has to respect UTF-8.
    const std::string longWords = "run \"" + std::string(200, 'x') + "\u00e9\u00e9\" on the picked entry";
    MeasuringCanvas canvas;
    const Viewport view = viewport_of(640, 480);
    draw_help_panel(canvas, {nullptr, nullptr, &font}, view, {{"Return", longWords}, {"a", "b"}});
    const XRectangle box = help_panel_box(view);
    bool cut = false;
    for (const Drawn &d : canvas.texts) {
        EXPECT_LE(d.x + kGlyph * static_cast<int>(d.text.size()), box.x + box.width);
        // Only the text that starts with the long entry's opening is checked; it must be shorter
        // than the whole yet longer than 40 bytes, 280 pixels.
        if (d.text.rfind("run \"", 0) == 0) {
            cut = d.text.size() < longWords.size();
            EXPECT_GT(d.text.size(), 40u);  // most of the width is used
        }
    }
    EXPECT_TRUE(cut);
    // A cut never splits a UTF-8 character: widths that fall inside one step back.
    MeasuringCanvas c;
    const char *text = "ab\u00e9\u00e9";  // a b then two 2-byte characters
    // At 28 pixels the cut lands after the first é at byte 4; at 21 pixels byte 3 would split that
    // é, so it steps back to 2; a limit of 0 keeps nothing.
    EXPECT_EQ(fitting_length(c, &font, text, 6, 4 * kGlyph), 4);
    EXPECT_EQ(fitting_length(c, &font, text, 6, 3 * kGlyph), 2);
    EXPECT_EQ(fitting_length(c, &font, text, 6, 0), 0);
}

TEST(WindowMessage, LivesItsWhileAndTakesOneLineCutToFit)
{
    WindowMessage m{};
    EXPECT_FALSE(window_message_visible(m, 0.0));  // none posted yet
    // Only the text before the newline is kept, and the serial counts posts from 1.
    window_message_post(m, "Cannot reach /x\nsecond line", 100.0);
    EXPECT_STREQ(m.text, "Cannot reach /x");
    EXPECT_EQ(m.serial, 1u);
    EXPECT_TRUE(window_message_visible(m, 100.0));
    EXPECT_TRUE(window_message_visible(m, 100.0 + kWindowMessageSeconds * 0.9));
    // Visible from the posting time up to but not including kWindowMessageSeconds later, as the
    // 0.9 and 1.0 checks bracket.
    EXPECT_FALSE(window_message_visible(m, 100.0 + kWindowMessageSeconds));
    EXPECT_FALSE(window_message_visible(m, 99.0));  // a clock that went back shows nothing stale
    // A new message, even the same text, is a new one.
    window_message_post(m, "Cannot reach /x", 200.0);
    EXPECT_EQ(m.serial, 2u);
    EXPECT_TRUE(window_message_visible(m, 201.0));

    // Far too long, ending in two-byte characters: cut inside the buffer, never mid-character.
    std::string text(kWindowMessageSize - 2, 'a');
    // Three two-byte characters after the a's; the expected length keeps the a's only, so no
    // character is copied in part.
    text += "\u00e9\u00e9\u00e9";
    window_message_post(m, text.c_str(), 0);
    EXPECT_EQ(std::strlen(m.text), kWindowMessageSize - 2);
}

TEST(WindowMessage, DrawnCentredOnItsBoxAboveTheBottomLine)
{
    XFontStruct font = font_of(20, 5);
    MeasuringCanvas canvas;
    const Viewport view = viewport_of(640, 480);
    draw_window_message(canvas, nullptr, nullptr, &font, view, "Copied /usr/share/doc");
    ASSERT_EQ(canvas.texts.size(), 1u);
    const Drawn &d = canvas.texts[0];
    EXPECT_EQ(d.text, "Copied /usr/share/doc");
    // The text's middle, x plus half of 7 pixels per byte, must lie within a pixel of the view's
    // centre.
    EXPECT_NEAR(d.x + kGlyph * static_cast<double>(d.text.size()) / 2, view.centerX, 1);
    EXPECT_LT(d.y + font.descent, view.height - (font.ascent + font.descent));  // the bottom line stays free
    ASSERT_EQ(canvas.fills.size(), 1u);
    const XRectangle &box = canvas.fills[0];
    EXPECT_LE(box.x, d.x);
    EXPECT_GE(box.x + box.width, d.x + kGlyph * static_cast<int>(d.text.size()));
    EXPECT_LE(box.y, d.y - font.ascent);
    EXPECT_GE(box.y + box.height, d.y + font.descent);

    // Wider than the view: cut to it.
    MeasuringCanvas wide;
    // 100 w's measure 700 pixels against a 200-pixel view, so the drawn text must be cut to lie
    // between x 0 and 200.
    draw_window_message(wide, nullptr, nullptr, &font, viewport_of(200, 100), std::string(100, 'w').c_str());
    ASSERT_EQ(wide.texts.size(), 1u);
    EXPECT_GE(wide.texts[0].x, 0);
    EXPECT_LE(wide.texts[0].x + kGlyph * static_cast<int>(wide.texts[0].text.size()), 200);
}

}  // namespace
