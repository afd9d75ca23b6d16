// The requests the scene leaves out, drawn anyway on a real server: each one
// the predicates call empty must leave every pixel as it was.

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "render/canvas.h"
#include "render/paints.h"
#include "tests/render/pixmap_pixels.h"

namespace {

constexpr int kW = 24;  // a small pixmap: every case reads all of it back
constexpr int kH = 16;

class Paints : public testing::Test {
protected:
    void SetUp() override
    {
        dpy = XOpenDisplay(nullptr);
        ASSERT_NE(dpy, nullptr);
        const int screen = DefaultScreen(dpy);
        pixmap = XCreatePixmap(dpy, DefaultRootWindow(dpy), kW, kH, DefaultDepth(dpy, screen));
        XGCValues v;
        v.foreground = BlackPixel(dpy, screen);
        clear = XCreateGC(dpy, pixmap, GCForeground, &v);
        v.foreground = WhitePixel(dpy, screen);
        // As the scene's GCs are made: the foreground only, so line width 0,
        // butt caps, mitred joins.
        pen = XCreateGC(dpy, pixmap, GCForeground, &v);
    }
    void TearDown() override
    {
        for (XFontStruct *f : fonts)
            XFreeFont(dpy, f);
        XFreeGC(dpy, pen);
        XFreeGC(dpy, clear);
        XFreePixmap(dpy, pixmap);
        XCloseDisplay(dpy);
    }

    std::vector<unsigned long> image() { return pixmap_pixels(dpy, pixmap, kW, kH); }

    // True when draw() changed any pixel of a cleared pixmap.
    bool changes(const std::function<void()> &draw)
    {
        XFillRectangle(dpy, pixmap, clear, 0, 0, kW, kH);
        draw();
        const unsigned long black = BlackPixel(dpy, DefaultScreen(dpy));
        for (const unsigned long p : image())
            if (p != black)
                return true;
        return false;
    }

    XFontStruct *font(const char *name)
    {
        XFontStruct *f = XLoadQueryFont(dpy, name);
        if (f != nullptr)
            fonts.push_back(f);
        return f;
    }

    Display *dpy = nullptr;
    Pixmap pixmap = None;
    GC clear = nullptr, pen = nullptr;
    std::vector<XFontStruct *> fonts;
};

constexpr int kFull = kFullCircle;

TEST_F(Paints, EmptyArcsDrawNothingButAThinOutlineOfOneZeroSideDoes)
{
    // Inside the pixmap and across its edges.
    const int places[][2] = {{5, 5}, {0, 0}, {kW - 1, kH - 1}, {-3, 7}, {12, -2}};
    for (const auto &p : places) {
        for (const unsigned other : {0u, 1u, 2u, 7u, 40u}) {
            SCOPED_TRACE(std::to_string(p[0]) + "," + std::to_string(p[1]) + " other " + std::to_string(other));
            EXPECT_FALSE(fill_arc_paints(p[0], p[1], 0, other, kW, kH));
            EXPECT_FALSE(fill_arc_paints(p[0], p[1], other, 0, kW, kH));
            EXPECT_FALSE(changes([&] { XFillArc(dpy, pixmap, pen, p[0], p[1], 0, other, 0, kFull); }));
            EXPECT_FALSE(changes([&] { XFillArc(dpy, pixmap, pen, p[0], p[1], other, 0, 0, kFull); }));
        }
        EXPECT_FALSE(thin_arc_paints(p[0], p[1], 0, 0, kW, kH));
        EXPECT_FALSE(changes([&] { XDrawArc(dpy, pixmap, pen, p[0], p[1], 0, 0, 0, kFull); }));
    }
    // Why the outline rule asks for both sides empty.
    EXPECT_TRUE(thin_arc_paints(5, 5, 0, 6, kW, kH));
    EXPECT_TRUE(thin_arc_paints(5, 5, 6, 0, kW, kH));
    EXPECT_TRUE(changes([&] { XDrawArc(dpy, pixmap, pen, 5, 5, 0, 6, 0, kFull); }));
    EXPECT_TRUE(changes([&] { XDrawArc(dpy, pixmap, pen, 5, 5, 6, 0, 0, kFull); }));
}

// Every position from well off one side to well off the other, for boxes of
// several sizes: an arc the predicate drops changes nothing, and some are
// dropped on every side.
TEST_F(Paints, ArcsWhollyOffThePixmapDrawNothing)
{
    int dropped = 0;
    for (const unsigned size : {1u, 2u, 3u, 6u, 13u}) {
        const int s = static_cast<int>(size);
        for (int x = -s - 3; x <= kW + 2; ++x)
            for (const int y : {-s - 3, -s - 1, -s, -s + 1, 4, kH - 1, kH, kH + 2}) {
                SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y) + " size " + std::to_string(size));
                if (!fill_arc_paints(x, y, size, size, kW, kH)) {
                    ++dropped;
                    EXPECT_FALSE(changes([&] { XFillArc(dpy, pixmap, pen, x, y, size, size, 0, kFull); }));
                }
                if (!thin_arc_paints(x, y, size, size, kW, kH)) {
                    ++dropped;
                    EXPECT_FALSE(changes([&] { XDrawArc(dpy, pixmap, pen, x, y, size, size, 0, kFull); }));
                }
            }
    }
    EXPECT_GT(dropped, 500);
}

// Ring halves and wormhole curves: thin lines with butt caps (curves) and
// with the rings' attributes, thin and wide, cap not last, mitred joins.
TEST_F(Paints, SegmentListsWhollyOffThePixmapDrawNothing)
{
    std::srand(19);
    int dropped = 0;
    const struct {
        int width, cap;
    } pens[] = {{0, CapButt}, {0, CapNotLast}, {1, CapNotLast}, {2, CapNotLast}, {5, CapNotLast}, {12, CapNotLast}};
    for (const auto &p : pens) {
        XSetLineAttributes(dpy, pen, static_cast<unsigned>(p.width), LineSolid, p.cap, JoinMiter);
        for (int i = 0; i < 400; ++i) {
            // Lists of one to three segments round the pixmap's edges.
            XSegment segs[3];
            const int n = 1 + std::rand() % 3;
            for (XSegment &s : segs) {
                auto coord = [](int extent) { return static_cast<short>(std::rand() % (extent + 24) - 12); };
                s = {coord(kW), coord(kH), coord(kW), coord(kH)};
            }
            SCOPED_TRACE("width " + std::to_string(p.width) + " case " + std::to_string(i));
            if (!segments_paint(segs, n, p.width, kW, kH)) {
                ++dropped;
                EXPECT_FALSE(changes([&] { XDrawSegments(dpy, pixmap, pen, segs, n); }));
            }
        }
    }
    EXPECT_GT(dropped, 100);
    EXPECT_FALSE(segments_paint(nullptr, 0, 0, kW, kH));
}

// A ring's two halves with nothing drawn between them go as one list: each
// segment of a list is drawn on its own, so the pixels are those of two.
TEST_F(Paints, OneListDrawsWhatItsTwoHalvesDraw)
{
    std::srand(5);
    for (const int width : {0, 1, 2, 5}) {
        XSetLineAttributes(dpy, pen, static_cast<unsigned>(width), LineSolid, CapNotLast, JoinMiter);
        for (int i = 0; i < 50; ++i) {
            // A closed polygon of short steps, crossing itself now and then.
            XSegment segs[24];
            short x = static_cast<short>(std::rand() % kW), y = static_cast<short>(std::rand() % kH);
            for (XSegment &s : segs) {
                const short nx = static_cast<short>(x + std::rand() % 9 - 4),
                            ny = static_cast<short>(y + std::rand() % 9 - 4);
                s = {x, y, nx, ny};
                x = nx;
                y = ny;
            }
            const int split = std::rand() % 25;
            XFillRectangle(dpy, pixmap, clear, 0, 0, kW, kH);
            XDrawSegments(dpy, pixmap, pen, segs, split);
            XDrawSegments(dpy, pixmap, pen, segs + split, 24 - split);
            const auto two = image();
            XFillRectangle(dpy, pixmap, clear, 0, 0, kW, kH);
            XDrawSegments(dpy, pixmap, pen, segs, 24);
            EXPECT_EQ(two, image()) << "width " << width << " case " << i;
        }
    }
}

// Labels: the label fonts, a slanted font whose ink overhangs its advance,
// and texts with ascenders, descenders and wide letters, at every position
// round the pixmap.
TEST_F(Paints, StringsWhollyOffThePixmapDrawNothing)
{
    const char *names[] = {"*adobe-courier-bold-r*10*", "*adobe-courier-bold-r*24*", "*-o-*-18-*", "*-i-*-24-*",
                           "fixed"};
    const char *texts[] = {"Wg", "j", "|_|", "Mammoth"};
    int dropped = 0, tried = 0;
    for (const char *name : names) {
        XFontStruct *f = font(name);
        if (f == nullptr)
            continue;
        ++tried;
        XSetFont(dpy, pen, f->fid);
        for (const char *text : texts) {
            const int n = static_cast<int>(std::string(text).size());
            const int w = XTextWidth(f, text, n);
            for (int x = -w - 20; x <= kW + 20; ++x)
                for (int y = -30; y <= kH + 30; y += 3) {
                    if (string_paints(f, x, y, w, kW, kH))
                        continue;
                    SCOPED_TRACE(std::string(name) + " " + text + " at " + std::to_string(x) + "," + std::to_string(y));
                    ++dropped;
                    EXPECT_FALSE(changes([&] { XDrawString(dpy, pixmap, pen, x, y, text, n); }));
                }
        }
    }
    EXPECT_GE(tried, 3);
    EXPECT_GT(dropped, 500);
}

}  // namespace
