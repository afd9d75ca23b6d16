// Text in a face through the X canvas, on the test server: the glyphs a
// character is drawn with (the face, a fallback font, the missing-glyph box,
// Latin-1 for bytes that are not UTF-8), the GC's colour, and the clip each
// GC was given, which reaches that GC's text alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "render/faces.h"
#include "render/x_canvas.h"
#include "tests/render/pixmap_pixels.h"
#include "tests/support/xt_app.h"

namespace {

constexpr int kW = 160, kH = 40;
constexpr unsigned long kBlack = 0x000000, kRed = 0xff0000, kWhite = 0xffffff;

class FacesOnServer : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(surface.dpy, nullptr);
        Display *dpy = surface.dpy;
        const int screen = DefaultScreen(dpy);
        std::string why;
        faces.reset(
            Faces::open(dpy, screen, DefaultVisual(dpy, screen), DefaultColormap(dpy, screen), "DejaVu Sans", why));
        ASSERT_NE(faces, nullptr) << why;
        font = XLoadQueryFont(dpy, "-misc-fixed-medium-r-normal--13-*-iso10646-1");
        ASSERT_NE(font, nullptr);
        canvas.faces = faces.get();
        canvas.fill_rectangle(surface.gcs[0], 0, 0, kW, kH);
    }
    void TearDown() override
    {
        if (font != nullptr)
            XFreeFont(surface.dpy, font);
    }

    // The text's glyphs, copied: the canvas keeps its own only until the next text.
    std::vector<FaceGlyph> glyphs(const std::string &text)
    {
        const FontText t = canvas.text_form(font, text.data(), static_cast<int>(text.size()));
        EXPECT_NE(t.glyphs, nullptr) << text;
        return t.glyphs != nullptr ? std::vector<FaceGlyph>(t.glyphs, t.glyphs + t.count) : std::vector<FaceGlyph>{};
    }
    std::vector<unsigned long> pixels() { return pixmap_pixels(surface.dpy, surface.pixmap, kW, kH); }

    ColourPixmap surface{kW, kH, {kBlack, kRed, kWhite}};
    XCanvas canvas{surface.dpy, surface.pixmap};
    std::unique_ptr<Faces> faces;
    XFontStruct *font = nullptr;
};

TEST_F(FacesOnServer, EachCharacterFromTheFaceAFallbackOrTheMissingGlyph)
{
    const e2e::CtypeLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.ok());
    const std::vector<FaceGlyph> latin = glyphs("ab");
    ASSERT_EQ(latin.size(), 2u);
    EXPECT_EQ(latin[0].face, latin[1].face);
    EXPECT_GT(latin[1].x, latin[0].x);  // placed one after the other

    // Greek is in the face; the ideograph is not, and comes from another font.
    const std::vector<FaceGlyph> mixed = glyphs("a\xce\xb5\xe6\x97\xa5");
    ASSERT_EQ(mixed.size(), 3u);
    EXPECT_EQ(mixed[1].face, latin[0].face);
    EXPECT_NE(mixed[2].face, latin[0].face);
    EXPECT_NE(mixed[2].glyph, 0u);

    // A character no font has: the face's own missing-glyph box, glyph 0.
    const std::vector<FaceGlyph> none = glyphs("\xf4\x8f\xbf\xbd");
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].face, latin[0].face);
    EXPECT_EQ(none[0].glyph, 0u);

    // Bytes that are not UTF-8 are Latin-1 characters: \xff is y with diaeresis.
    const std::vector<FaceGlyph> bytes = glyphs("\xff"), diaeresis = glyphs("\xc3\xbf");
    ASSERT_EQ(bytes.size(), 1u);
    ASSERT_EQ(diaeresis.size(), 1u);
    EXPECT_EQ(bytes[0].glyph, diaeresis[0].glyph);
    EXPECT_EQ(bytes[0].face, diaeresis[0].face);
}

TEST_F(FacesOnServer, TextTakesTheGcsColourAntiAliasedAndItsWidthIsItsAdvance)
{
    const FontText t = canvas.text_form(font, "Wide", 4);
    ASSERT_NE(t.glyphs, nullptr);
    canvas.draw_text(surface.gcs[1], 4, 25, t);
    const std::vector<unsigned long> p = pixels();
    int full = 0, partial = 0, right = -1;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const unsigned long v = p[static_cast<std::size_t>(y) * kW + x];
            if (v == kBlack)
                continue;
            right = std::max(right, x);
            // Only shades of the GC's red: no green or blue.
            EXPECT_EQ(v & 0x00ffff, 0u) << x << "," << y;
            (v == kRed ? full : partial) += 1;
        }
    EXPECT_GT(full, 10);
    EXPECT_GT(partial, 10);
    EXPECT_EQ(canvas.text_width(font, t), t.width);
    EXPECT_LE(right, 4 + t.width + 1);  // the ink ends about where the advance does
    EXPECT_GE(right, 4 + t.width - 3);
}

TEST_F(FacesOnServer, AClipReachesTheTextOfItsOwnGcOnly)
{
    const XRectangle area{20, 0, 40, kH};
    canvas.set_clip(surface.gcs[1], area);
    const FontText t = canvas.text_form(font, "MMMMMMMMMMMM", 12);
    ASSERT_GT(t.width, 80);
    canvas.draw_text(surface.gcs[1], 0, 15, t);  // clipped, in red
    canvas.draw_text(surface.gcs[2], 0, 35, t);  // not, in white
    const std::vector<unsigned long> p = pixels();
    int redInside = 0, whiteOutside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const unsigned long v = p[static_cast<std::size_t>(y) * kW + x];
            const bool inside = x >= area.x && x < area.x + area.width;
            if (v != kBlack && (v & 0x00ffff) == 0) {  // a shade of red
                EXPECT_TRUE(inside) << x << "," << y;
                redInside += inside;
            }
            const bool grey = v != kBlack && (v >> 16 & 0xff) == (v & 0xff);  // a shade of white
            whiteOutside += grey && !inside;
        }
    EXPECT_GT(redInside, 20);
    EXPECT_GT(whiteOutside, 20);
}

}  // namespace
