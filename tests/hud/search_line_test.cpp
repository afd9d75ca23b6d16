/*
 * Checks where the search line's box sits for various views and row heights, and what
 * draw_search_line puts in it: one background fill, the hit rows in order, a row saying some were
 * not shown, then the query line, all inside the box. The canvas records every text with its GC
 * and baseline, and every outline segment with its GC, but measures nothing, so each check reads
 * the records directly. GCs made from small integers give pens that can be told apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "hud/search_line.h"
#include "render/canvas.h"
#include "tests/support/null_canvas.h"

namespace {

// Keeps the texts and outlines the line draws, measuring nothing.
class TextCanvas final : public NullCanvas {
public:
    // The GC each text was drawn with is kept so rows can be told apart by pen.
    struct Text {
        GC gc;
        int x, y;
        std::string text;
    };
    std::vector<Text> texts;
    std::vector<XRectangle> fills;
    // Each outline segment paired with its GC, one entry per segment even when several come in one
    // call.
    std::vector<std::pair<GC, XSegment>> segments;

    void fill_rectangle(GC, int x, int y, unsigned w, unsigned h) override
    {
        fills.push_back({static_cast<short>(x), static_cast<short>(y), static_cast<unsigned short>(w),
                         static_cast<unsigned short>(h)});
    }
    void draw_segments(GC gc, XSegment *s, int n) override
    {
        for (int i = 0; i < n; ++i)
            segments.emplace_back(gc, s[i]);
    }
    void draw_text(GC gc, int x, int y, const FontText &t) override
    {
        texts.push_back({gc, x, y, std::string(t.bytes, static_cast<std::size_t>(t.count))});
    }
};

// Distinct GC values from small integers, only compared against what the canvas records.
GC fake_gc(int n)
{
    return reinterpret_cast<GC>(static_cast<std::intptr_t>(n));
}

// Every expected height agrees with 11 rows of the line height plus 2, plus 8: 11 × 22 + 8 = 250
// for height 20 and 11 × 3 + 8 = 41 for height 1; the box sits on the bottom, 480 - 250 = 230,
// unless taller than the view, which it then fills.
TEST(SearchLine, BoxLiesAlongTheBottomWithinAnyView)
{
    const struct {
        Viewport view;
        int lineHeight;
        XRectangle box;
    } cases[] = {
        {viewport_of(640, 480), 20, {0, 230, 640, 250}},  // 11 rows, 2 pixels apart, and the margins
        {viewport_of(640, 480), 0, {0, 439, 640, 41}},    // a height below 1 counts as 1
        {viewport_of(300, 100), 20, {0, 0, 300, 100}},    // no higher than the view
        {viewport_of(0, 0), 13, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        const XRectangle b = search_line_box(c.view, c.lineHeight);
        EXPECT_EQ(b.x, c.box.x);
        EXPECT_EQ(b.y, c.box.y) << c.view.width << "x" << c.view.height;
        EXPECT_EQ(b.width, c.box.width);
        EXPECT_EQ(b.height, c.box.height) << c.view.width << "x" << c.view.height;
    }
}

TEST(SearchLine, DrawsTheResultsInOrderThenTheQueryAllInsideTheBox)
{
    const std::vector<SearchHit> hits = {
        {"/usr/share/doc/bash/", MatchRank::Exact, 3, 10, false},
        {"/usr/share/bash-completion/", MatchRank::Prefix, 2, 5, false},
        {"/usr/share/doc/cut/bashdb", MatchRank::Prefix, 4, 12, true},
    };
    const std::string query = "bash";
    const Viewport view = viewport_of(640, 480);
    const SearchLinePens pens{fake_gc(1), fake_gc(2), fake_gc(3), nullptr};

    for (const bool walking : {true, false}) {
        TextCanvas canvas;
        // Chosen index 1 marks the second hit with "> " and the others with two spaces; 42 shows
        // as the found count, and walking picks "searching..." over "done".
        draw_search_line(canvas, pens, view, {&query, &hits, 1, 42, walking});
        const XRectangle box = search_line_box(view, search_line_height(nullptr));
        ASSERT_EQ(canvas.fills.size(), 1u);
        EXPECT_EQ(canvas.fills[0].y, box.y);
        EXPECT_EQ(canvas.fills[0].height, box.height);

        ASSERT_EQ(canvas.texts.size(), 4u);
        EXPECT_EQ(canvas.texts[0].text, "  /usr/share/doc/bash/");
        EXPECT_EQ(canvas.texts[1].text, "> /usr/share/bash-completion/");
        EXPECT_NE(canvas.texts[2].text.find("not shown"), std::string::npos) << canvas.texts[2].text;
        EXPECT_EQ(canvas.texts[3].text,
                  walking ? "Find: bash_   42 found, searching..." : "Find: bash_   42 found, done");
        // Every baseline lies strictly inside the box and below the one before it, so rows run top
        // to bottom.
        for (std::size_t i = 0; i < canvas.texts.size(); ++i) {
            EXPECT_GT(canvas.texts[i].y, box.y);
            EXPECT_LT(canvas.texts[i].y, box.y + box.height);
            if (i > 0) {
                EXPECT_GT(canvas.texts[i].y, canvas.texts[i - 1].y);
            }
        }
        // The chosen row, and only it, is framed in the chosen GC: round its
        // ink (without a font: a line's height above the baseline), clear of
        // the rows above and below.
        const int ascent = search_line_height(nullptr);
        // Four segments frame the chosen row: top = baseline - ascent - 1 and bottom = baseline.
        ASSERT_EQ(canvas.segments.size(), 4u);
        int top = 1 << 20, bottom = -1;
        for (const auto &[gc, s] : canvas.segments) {
            EXPECT_EQ(gc, pens.chosen);
            top = std::min({top, int{s.y1}, int{s.y2}});
            bottom = std::max({bottom, int{s.y1}, int{s.y2}});
        }
        EXPECT_EQ(top, canvas.texts[1].y - ascent - 1);
        EXPECT_EQ(bottom, canvas.texts[1].y);
        EXPECT_GE(top, canvas.texts[0].y);
        EXPECT_LT(bottom, canvas.texts[2].y - ascent);
    }
}

TEST(SearchLine, AHostileQueryIsDrawnAsTextWithinTheDrawableLength)
{
    const std::string query(5000, '%');
    // The 40001-byte path must be cut to 32767 bytes, and the 5000 '%' signs must reach the canvas
    // unchanged after "Find: ".
    const std::vector<SearchHit> hits = {{"/" + std::string(40000, 'x'), MatchRank::Substring, 1, 0, false}};
    TextCanvas canvas;
    draw_search_line(canvas, {fake_gc(1), fake_gc(2), fake_gc(3), nullptr}, viewport_of(640, 480),
                     {&query, &hits, 0, 1, false});
    ASSERT_EQ(canvas.texts.size(), 2u);
    EXPECT_EQ(canvas.texts[0].text.size(), 32767u);
    EXPECT_EQ(canvas.texts[1].text.substr(0, 6 + 5000), "Find: " + query);
}

}  // namespace
