// The frame record: which requests it leaves out as painted over, which it
// keeps, and when two frames count as the same. What the server draws for
// the pixels it relies on is checked in frame_record_xtest.cpp.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "render/frame_record.h"

namespace {

// The requests a frame sends, one line each.
class Listing final : public Canvas {
public:
    std::vector<std::string> lines;

    void fill_rectangle(GC, int x, int y, unsigned w, unsigned h) override { add("rect", x, y, w, h); }
    void fill_arc(GC, int x, int y, unsigned w, unsigned h) override { add("disc", x, y, w, h); }
    void draw_arc(GC, int x, int y, unsigned w, unsigned h) override { add("circle", x, y, w, h); }
    void fill_arcs(GC, XArc *arcs, int n) override
    {
        for (int i = 0; i < n; ++i)
            add("discs", arcs[i].x, arcs[i].y, arcs[i].width, arcs[i].height);
    }
    void draw_arcs(GC, XArc *arcs, int n) override
    {
        for (int i = 0; i < n; ++i)
            add("circles", arcs[i].x, arcs[i].y, arcs[i].width, arcs[i].height);
    }
    void draw_segments(GC, XSegment *s, int n) override { add("segments", s[0].x1, s[0].y1, n, 0); }
    void fill_rectangles(GC, XRectangle *r, int n) override
    {
        for (int i = 0; i < n; ++i)
            add("rects", r[i].x, r[i].y, r[i].width, r[i].height);
    }
    void draw_points(GC, XPoint *p, int n) override
    {
        for (int i = 0; i < n; ++i)
            add("points", p[i].x, p[i].y, 0, 0);
    }
    void draw_line(GC, int x1, int y1, int x2, int y2) override { add("line", x1, y1, x2, y2); }
    void set_line_attributes(GC, unsigned width, int, int, int) override { add("width", width, 0, 0, 0); }
    void set_clip(GC, const XRectangle &a) override { add("clip", a.x, a.y, a.width, a.height); }
    FontText text_form(XFontStruct *, const char *text, int length) override { return {text, nullptr, length}; }
    int text_width(const XFontStruct *, const FontText &) override { return 0; }
    void draw_text(GC, int x, int y, const FontText &t) override
    {
        if (t.glyphs == nullptr) {
            add(std::string(t.bytes, t.count), x, y, 0, 0);
            return;
        }
        std::string glyphs = "glyphs";
        for (int i = 0; i < t.count; ++i)
            glyphs += " " + std::to_string(t.glyphs[i].glyph) + "@" + std::to_string(t.glyphs[i].x);
        add(glyphs, x, y, t.width, 0);
    }
    void draw_text_within(GC gc, int x, int y, const FontText &t, const PixelBox &) override { draw_text(gc, x, y, t); }

private:
    void add(const std::string &what, long a, long b, long c, long d)
    {
        lines.push_back(what + " " + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
                        std::to_string(d));
    }
};

// Stand-ins for GCs: the record compares them and never looks inside.
GC gc_named(int n)
{
    return reinterpret_cast<GC>(static_cast<std::uintptr_t>(0x1000 * n));
}
const GC kBackground = gc_named(1), kYellow = gc_named(2), kTape = gc_named(3);

constexpr int kW = 100, kH = 80;

std::vector<std::string> sent(const std::function<void(FrameRecord &)> &draw)
{
    FrameRecord frame;
    draw(frame);
    frame.leave_out_hidden(kW, kH);
    Listing out;
    frame.send(out);
    return out.lines;
}

FontText text(const char *t)
{
    return {t, nullptr, static_cast<int>(std::string(t).size())};
}

TEST(FrameRecord, WhatANearerDiscCoversIsLeftOut)
{
    const auto lines = sent([](FrameRecord &f) {
        f.fill_rectangle(kBackground, 0, 0, kW, kH);
        f.fill_arc(kYellow, 40, 30, 4, 4);  // a far planet, under the near one
        f.draw_arc(kBackground, 40, 30, 4, 4);
        f.draw_text_within(kYellow, 38, 29, text("far"), {37, 26, 46, 31});
        f.fill_arc(kYellow, 70, 30, 4, 4);                                    // beside it: stays
        f.draw_text_within(kYellow, 60, 20, text("side"), {59, 17, 75, 23});  // half under it: stays
        f.draw_text(kYellow, 41, 32, text("hud"));                            // ink anywhere: stays
        f.fill_arc(kYellow, 20, 10, 50, 50);                                  // the near planet
        f.draw_arc(kBackground, 20, 10, 50, 50);
    });
    const std::vector<std::string> expected = {"rect 0,0,100,80", "disc 70,30,4,4",   "side 60,20,0,0",
                                               "hud 41,32,0,0",   "disc 20,10,50,50", "circle 20,10,50,50"};
    EXPECT_EQ(lines, expected);
}

// A box a pixel or two larger than the near disc's sure inside is not hidden:
// the margins of outlines and of wide lines count.
TEST(FrameRecord, OutlinesAndWideLinesReachBeyondTheirBox)
{
    const auto lines = sent([](FrameRecord &f) {
        f.fill_rectangle(kYellow, 10, 10, 20, 20);  // covers 10..29 both ways
        f.draw_arc(kBackground, 13, 13, 14, 14);    // judged two pixels round its box, 11..29: hidden
        f.draw_arc(kBackground, 12, 12, 16, 16);    // 10..30: one row out
        f.set_line_attributes(kTape, 6, LineSolid, CapButt, JoinMiter);
        f.draw_line(kTape, 15, 20, 24, 20);  // 3 + 2 pixels round it: 10..29, hidden
        f.draw_line(kTape, 15, 20, 25, 20);  // reaches 30: kept
        f.set_line_attributes(kTape, 0, LineSolid, CapButt, JoinMiter);
        f.fill_rectangle(kBackground, 0, 0, 0, 0);  // empty: sends nothing
        f.fill_rectangle(kBackground, 10, 10, 20, 20);
    });
    const std::vector<std::string> expected = {"circle 12,12,16,16", "width 6,0,0,0", "line 15,20,25,20",
                                               "width 0,0,0,0", "rect 10,10,20,20"};
    EXPECT_EQ(lines, expected);
}

// A clipped GC may paint less than its request says: it covers nothing.
// Items of a list go one by one; GC changes always stay.
TEST(FrameRecord, ClippedFillsCoverNothingAndListItemsGoOneByOne)
{
    const auto lines = sent([](FrameRecord &f) {
        XArc arcs[] = {{12, 12, 4, 4, 0, kFullCircle}, {80, 60, 4, 4, 0, kFullCircle}};
        f.fill_arcs(kYellow, arcs, 2);
        f.set_clip(kTape, {0, 0, 5, 5});
        f.fill_rectangle(kTape, 70, 50, 20, 20);  // clipped: covers nothing
        f.fill_rectangle(kYellow, 10, 10, 10, 10);
    });
    const std::vector<std::string> expected = {"discs 80,60,4,4", "clip 0,0,5,5", "rect 70,50,20,20",
                                               "rect 10,10,10,10"};
    EXPECT_EQ(lines, expected);
}

// What a frame set on a GC (a wide line, a clip) still holds in the frames
// after it, which do not set it again: the width reaches beyond the cover,
// and the clipped fill covers nothing.
TEST(FrameRecord, AGcSetInAnEarlierFrameKeepsItsWidthAndClip)
{
    FrameRecord frame;
    frame.set_line_attributes(kTape, 6, LineSolid, CapButt, JoinMiter);
    frame.set_clip(kYellow, {0, 0, 5, 5});
    frame.leave_out_hidden(kW, kH);
    frame.clear();
    frame.fill_rectangle(kBackground, 0, 0, kW, kH);
    frame.draw_line(kTape, 15, 20, 25, 20);       // 3 + 2 pixels round it reach 30: kept
    frame.draw_arc(kBackground, 40, 40, 10, 10);  // under the clipped fill only: kept
    frame.fill_rectangle(kYellow, 35, 35, 30, 30);
    frame.fill_rectangle(kBackground, 10, 10, 20, 20);  // covers 10..29
    frame.leave_out_hidden(kW, kH);
    Listing out;
    frame.send(out);
    const std::vector<std::string> expected = {"rect 0,0,100,80", "line 15,20,25,20", "circle 40,40,10,10",
                                               "rect 35,35,30,30", "rect 10,10,20,20"};
    EXPECT_EQ(out.lines, expected);
}

// A frame that covers the whole drawable leaves out everything before it,
// texts of unknown ink too.
TEST(FrameRecord, AWholeCoverHidesEverythingBefore)
{
    const auto lines = sent([](FrameRecord &f) {
        f.fill_rectangle(kBackground, 0, 0, kW, kH);
        XSegment ring[] = {{0, 0, 99, 79}};
        f.draw_segments(kYellow, ring, 1);
        f.draw_text(kYellow, 5, 5, text("label"));
        f.fill_arc(kYellow, -400, -400, 1000, 1000);  // a planet round the viewer
        f.draw_line(kYellow, 0, 0, 10, 10);
    });
    const std::vector<std::string> expected = {"disc -400,-400,1000,1000", "line 0,0,10,10"};
    EXPECT_EQ(lines, expected);
}

TEST(FrameRecord, FramesAreTheSameOnlyWhenEveryRequestIs)
{
    auto frame = [](FrameRecord &f, int variant) {
        XArc arcs[] = {{1, 2, 4, 4, 0, kFullCircle}, {5, 6, 2, 2, 0, kFullCircle}};
        XSegment segs[] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
        const char *name = variant == 5 ? "plenty" : "planet";
        if (variant == 1)
            arcs[1].x = 6;
        if (variant == 2)
            segs[0].y2 = 5;
        f.fill_rectangle(kBackground, 0, 0, kW, kH);
        f.fill_arcs(variant == 3 ? kTape : kYellow, arcs, 2);
        f.draw_segments(kYellow, segs, 2);
        f.set_line_attributes(kYellow, variant == 4 ? 2 : 1, LineSolid, CapNotLast, JoinMiter);
        f.draw_text(kYellow, 3, 4, text(name));
        if (variant == 6)
            f.draw_line(kYellow, 0, 0, 1, 1);
    };
    FrameRecord base;
    frame(base, 0);
    const char *what[] = {"same",         "an arc moved", "a segment moved", "another GC",
                          "a line width", "a text",       "one more request"};
    for (int variant = 0; variant <= 6; ++variant) {
        FrameRecord other;
        frame(other, variant);
        EXPECT_EQ(other.same_requests(base), variant == 0) << what[variant];
        EXPECT_EQ(base.same_requests(other), variant == 0) << what[variant];
    }
}

// Text in faces: kept by its glyphs (face, index, place), sent with its
// width, and judged by its own ink where that reaches past the core font's.
TEST(FrameRecord, FaceTextIsKeptByItsGlyphsAndJudgedByItsOwnInk)
{
    const int faceA = 0, faceB = 0;
    auto glyphs = [&](int variant) {
        std::vector<FaceGlyph> g = {{&faceA, 36, 0, 0}, {&faceA, 72, 7, 0}};
        if (variant == 1)
            g[1].glyph = 73;
        if (variant == 2)
            g[1].face = &faceB;
        if (variant == 3)
            g[1].x = 8;
        return g;
    };
    auto draw = [&](FrameRecord &f, int variant, PixelBox ink) {
        const std::vector<FaceGlyph> g = glyphs(variant);
        f.fill_rectangle(kBackground, 0, 0, kW, kH);
        f.draw_text_within(kYellow, 40, 30, {nullptr, nullptr, 2, g.data(), 15, ink}, {39, 20, 55, 33});
    };
    FrameRecord base;
    draw(base, 0, {0, -9, 14, 2});
    const char *what[] = {"same", "another glyph", "another face", "moved"};
    for (int variant = 0; variant <= 3; ++variant) {
        FrameRecord other;
        draw(other, variant, {0, -9, 14, 2});
        EXPECT_EQ(other.same_requests(base), variant == 0) << what[variant];
    }

    // A cover over the core font's box: the glyphs inside it go, those
    // whose own ink reaches out (a taller fallback glyph) stay.
    for (const auto &[ink, kept] : {std::pair{PixelBox{0, -9, 14, 2}, false}, std::pair{PixelBox{0, -14, 14, 2}, true},
                                    std::pair{PixelBox{0, -9, 20, 2}, true}}) {
        const auto lines = sent([&](FrameRecord &f) {
            draw(f, 0, ink);
            f.fill_rectangle(kBackground, 30, 18, 30, 20);
        });
        std::vector<std::string> expected = {"rect 0,0,100,80", "rect 30,18,30,20"};
        if (kept)
            expected.insert(expected.begin() + 1, "glyphs 36@0 72@7 40,30,15,0");
        EXPECT_EQ(lines, expected) << ink.y0 << " " << ink.x1;
    }
}

// send_frame: a repeat goes nowhere; new surfaces or a different frame go.
TEST(FrameRecord, OnlyAFrameThatDiffersFromTheLastSentIsSent)
{
    FrameRecords frames{};
    Listing out;
    auto draw = [&](int x, unsigned long generation) {
        frames.now.clear();
        frames.now.fill_rectangle(kBackground, 0, 0, kW, kH);
        frames.now.fill_arc(kYellow, x, 10, 6, 6);
        return send_frame(frames, out, kW, kH, generation);
    };
    EXPECT_TRUE(draw(10, 1));
    EXPECT_FALSE(draw(10, 1));
    EXPECT_TRUE(draw(11, 1));
    EXPECT_FALSE(draw(11, 1));
    EXPECT_TRUE(draw(11, 2));  // rebuilt surfaces hold nothing
    EXPECT_EQ(out.lines.size(), 6u);
}

}  // namespace
