// Texts measured and drawn through the font helper with the test server's
// fonts: in a UTF-8 locale a UTF-8 name becomes characters in the font's own
// encoding; everything else is handed on as the very bytes it was.

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <string>
#include <vector>

#include "render/fonts.h"
#include "render/x_canvas.h"
#include "tests/support/xt_app.h"

namespace {

// The drawn form, kept until the next conversion, as the X canvas keeps it.
std::vector<char> narrowKept;
std::vector<XChar2b> wideKept;

// Hands font_text the file's two shared buffers, so a result that points into them is read before
// the next call here.
FontText font_text(Display *dpy, XFontStruct *font, const char *text, int length)
{
    return font_text(dpy, font, text, length, narrowKept, wideKept);
}

// Loaded in this order, so fonts[0] is the Latin-1 font, fonts[1] the ISO 10646 one and fonts[2]
// the KOI8-R one; SetUp fails if the server lacks any.
constexpr char kLatin1Font[] = "-adobe-courier-bold-r-normal--18-180-75-75-m-110-iso8859-1";
constexpr char kIsoFont[] = "-misc-fixed-medium-r-normal-ja-13-120-75-75-c-120-iso10646-1";
constexpr char kKoi8Font[] = "-misc-fixed-medium-r-normal--13-120-75-75-c-70-koi8-r";

using Locale = e2e::CtypeLocale;

// Puts each code's high byte in byte1 and its low byte in byte2, the order XDrawString16 reads;
// 0x41A gives 0x04 and 0x1A.
std::vector<XChar2b> ucs2(std::initializer_list<unsigned> codes)
{
    std::vector<XChar2b> out;
    for (unsigned c : codes)
        out.push_back(XChar2b{static_cast<unsigned char>(c >> 8), static_cast<unsigned char>(c & 0xFF)});
    return out;
}

class FontTextDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        dpy = XOpenDisplay(nullptr);
        ASSERT_NE(dpy, nullptr);
        for (const char *name : {kLatin1Font, kIsoFont, kKoi8Font}) {
            fonts.push_back(XLoadQueryFont(dpy, name));
            ASSERT_NE(fonts.back(), nullptr) << name;
        }
    }
    void TearDown() override
    {
        for (XFontStruct *f : fonts)
            if (f != nullptr)
                XFreeFont(dpy, f);
        if (dpy != nullptr)
            XCloseDisplay(dpy);
    }

    // The pixels of a text drawn by draw(gc) at (10, 30) on a fresh pixmap.
    template <typename Draw>
    std::vector<unsigned long> pixels(XFontStruct *font, Draw draw)
    {
        // Each call builds its own 400 by 50 pixmap, filled black, and a GC drawing white in the
        // given font, so two calls differ only in what draw sends.
        const Window root = DefaultRootWindow(dpy);
        const Pixmap p = XCreatePixmap(dpy, root, 400, 50, DefaultDepth(dpy, DefaultScreen(dpy)));
        XGCValues v;
        v.foreground = BlackPixel(dpy, DefaultScreen(dpy));
        GC gc = XCreateGC(dpy, p, GCForeground, &v);
        XFillRectangle(dpy, p, gc, 0, 0, 400, 50);
        XSetForeground(dpy, gc, WhitePixel(dpy, DefaultScreen(dpy)));
        XSetFont(dpy, gc, font->fid);
        draw(p, gc);
        XImage *image = XGetImage(dpy, p, 0, 0, 400, 50, AllPlanes, ZPixmap);
        std::vector<unsigned long> out;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 400; ++x)
                out.push_back(XGetPixel(image, x, y));
        XDestroyImage(image);
        XFreeGC(dpy, gc);
        XFreePixmap(dpy, p);
        return out;
    }

    Display *dpy = nullptr;
    std::vector<XFontStruct *> fonts;
};

TEST_F(FontTextDrawing, AUtf8NameBecomesCharactersInTheFontsEncoding)
{
    Locale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.ok());
    XFontStruct *latin1 = fonts[0], *iso = fonts[1];
    // For the Latin-1 font each character outside Latin-1 becomes one '?', so sixteen bytes in the
    // third case give eight. For the ISO 10646 font each character becomes one XChar2b, and one
    // beyond U+FFFF becomes the font's default_char.
    const struct {
        XFontStruct *font;
        std::string text;
        std::string narrow;         // the Latin-1 form, for a Latin-1 font
        std::vector<XChar2b> wide;  // the UCS-2 form, for an ISO 10646 font
    } cases[] = {
        {latin1, "/caf\xc3\xa9", "/caf\xe9", {}},
        {latin1, "> na\xc3\xafve/", "> na\xefve/", {}},
        {latin1, "\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac", "????????", {}},
        {latin1, "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", "???", {}},
        {iso, "/caf\xc3\xa9", "", ucs2({'/', 'c', 'a', 'f', 0xE9})},
        {iso, "\xd0\x9a\xd0\xb8", "", ucs2({0x41A, 0x438})},
        {iso, "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", "", ucs2({0x65E5, 0x672C, 0x8A9E})},
        // Beyond U+FFFF: the font's default character.
        {iso, "a\xf0\x9f\x98\x80", "", ucs2({'a', iso->default_char})},
    };
    for (const auto &c : cases) {
        const FontText t = font_text(dpy, c.font, c.text.data(), static_cast<int>(c.text.size()));
        // An empty wide list marks a narrow case: no wide form may come back, and the width must
        // equal XTextWidth of the converted bytes, not of the UTF-8.
        if (c.wide.empty()) {
            ASSERT_EQ(t.wide, nullptr) << c.text;
            EXPECT_EQ(std::string(t.bytes, static_cast<std::size_t>(t.count)), c.narrow) << c.text;
            EXPECT_EQ(font_text_width(c.font, t),
                      XTextWidth(c.font, c.narrow.data(), static_cast<int>(c.narrow.size())));
        } else {
            // The count is in characters, not bytes: nine bytes of three ideographs give 3.
            ASSERT_NE(t.wide, nullptr) << c.text;
            ASSERT_EQ(t.count, static_cast<int>(c.wide.size())) << c.text;
            EXPECT_EQ(std::memcmp(t.wide, c.wide.data(), c.wide.size() * sizeof(XChar2b)), 0) << c.text;
            EXPECT_EQ(font_text_width(c.font, t), XTextWidth16(c.font, c.wide.data(), static_cast<int>(c.wide.size())));
        }
    }
}

TEST_F(FontTextDrawing, EverythingElseIsHandedOnAsItsOwnBytes)
{
    // raw is not UTF-8 and cut ends inside a two-byte sequence. same demands the caller's own
    // pointer, so the result points at the input rather than at a converted copy.
    const std::string ascii = "Scanning...", cafe = "/caf\xc3\xa9", raw = "\xff\xfe", cut = "caf\xc3";
    auto same = [&](XFontStruct *font, const std::string &text) {
        const FontText t = font_text(dpy, font, text.data(), static_cast<int>(text.size()));
        return t.bytes == text.data() && t.wide == nullptr && t.count == static_cast<int>(text.size());
    };
    {
        Locale utf8("C.UTF-8");
        ASSERT_TRUE(utf8.ok());
        for (XFontStruct *font : fonts) {
            EXPECT_TRUE(same(font, ascii));
            EXPECT_TRUE(same(font, raw));
            EXPECT_TRUE(same(font, cut));
        }
        // A font of another set (here KOI8-R) cannot show the characters.
        EXPECT_TRUE(same(fonts[2], cafe));
        // A null font also leaves the bytes as they are.
        EXPECT_TRUE(same(nullptr, cafe));
    }
    // Under the C locale even valid UTF-8 is handed on as its bytes, whatever the font.
    Locale c("C");
    for (XFontStruct *font : fonts)
        EXPECT_TRUE(same(font, cafe));
}

TEST_F(FontTextDrawing, DrawsWhatItMeasures)
{
    Locale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.ok());
    XFontStruct *iso = fonts[1];
    const std::string text = "\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac";
    const std::vector<XChar2b> wide = ucs2({0x395, 0x3BB, 0x3BB, 0x3B7, 0x3BD, 0x3B9, 0x3BA, 0x3AC});
    // The canvas drawing must match the UCS-2 drawing and differ from the raw-byte one. This shows
    // both that the converted form reaches the server and that these pixels can tell the two forms
    // apart.
    const auto drawn = pixels(iso, [&](Pixmap p, GC gc) {
        XCanvas canvas(dpy, p);
        canvas.draw_text(gc, 10, 30, canvas.text_form(iso, text.data(), static_cast<int>(text.size())));
    });
    const auto expected = pixels(iso, [&](Pixmap p, GC gc) {
        XDrawString16(dpy, p, gc, 10, 30, wide.data(), static_cast<int>(wide.size()));
    });
    const auto bytes = pixels(iso, [&](Pixmap p, GC gc) {
        XDrawString(dpy, p, gc, 10, 30, text.data(), static_cast<int>(text.size()));
    });
    EXPECT_EQ(drawn, expected);
    EXPECT_NE(drawn, bytes);
}

TEST_F(FontTextDrawing, AFreedFontTakesItsNoteAlong)
{
    Locale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.ok());
    const std::string cafe = "caf\xc3\xa9";
    // Each round loads, uses and frees the same font, so a fresh XFontStruct must convert to
    // Latin-1 on its first call as well as its second.
    for (int round = 0; round < 2; ++round) {
        XFontStruct *font = XLoadQueryFont(dpy, kLatin1Font);
        ASSERT_NE(font, nullptr);
        for (int i = 0; i < 2; ++i) {  // the second asks the note left by the first
            const FontText t = font_text(dpy, font, cafe.data(), static_cast<int>(cafe.size()));
            EXPECT_EQ(std::string(t.bytes, static_cast<std::size_t>(t.count)), "caf\xe9");
        }
        XFreeFont(dpy, font);
    }
}

}  // namespace

// Each display keeps its own description of the server's default font, asked
// once and freed with the connection, together with the notes made on it.
TEST(ServerDefaultFont, AskedOncePerDisplayAndGoesWithIt)
{
    Locale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.ok());
    Display *dpy = XOpenDisplay(nullptr), *other = XOpenDisplay(nullptr);
    ASSERT_NE(dpy, nullptr);
    ASSERT_NE(other, nullptr);
    // Two connections give two distinct descriptions of equal height, as both come from the one
    // server.
    XFontStruct *mine = server_default_font(dpy);
    XFontStruct *theirs = server_default_font(other);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(mine, theirs);
    EXPECT_EQ(mine->ascent + mine->descent, theirs->ascent + theirs->descent);
    const std::string cafe = "caf\xc3\xa9";
    font_text(other, theirs, cafe.data(), static_cast<int>(cafe.size()));  // notes its encoding on it
    // Closing other is expected to take theirs and its note along; neither is read afterwards.
    XCloseDisplay(other);
    // Asking again sends nothing and finds the same description.
    const unsigned long next = NextRequest(dpy);
    // An unchanged NextRequest means the second ask sent no request, so the first answer is kept
    // per display.
    EXPECT_EQ(server_default_font(dpy), mine);
    EXPECT_EQ(NextRequest(dpy), next);
    XCloseDisplay(dpy);
}
