// The choices behind text in faces, without a display: the size a face is
// opened at, which faces count as installed, and which font draws a
// character the face lacks.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "render/face_choice.h"

namespace {

// fontconfig keeps the configuration it loads on first use until FcFini;
// freed when the tests end, so that the leak checker sees only real leaks.
class FontconfigEnd : public testing::Environment {
public:
    void TearDown() override { FcFini(); }
};
const testing::Environment *const fontconfigEnd = testing::AddGlobalTestEnvironment(new FontconfigEnd);

TEST(FaceChoice, PixelSizeIsTheCoreFontsEmElseItsHeight)
{
    const struct {
        long property;
        int ascent, descent, pixels;
    } cases[] = {
        {12, 11, 3, 12},  // helvetica 12: the em, not the 14 pixels of its rows
        {13, 11, 2, 13},  // fixed 6x13
        {0, 11, 3, 14},   // no PIXEL_SIZE: its rows
        {-4, 9, 2, 11},   // a nonsense property counts as none
        {0, 0, 0, 1},     // never a face of no size
        {100000, 1, 1, 4096},
    };
    for (const auto &c : cases)
        EXPECT_EQ(face_pixel_size(c.property, c.ascent, c.descent), c.pixels) << c.property << " " << c.ascent;
}

// Fonts as fontconfig lists them, made up: the characters each has and
// whether it is a colour font.
struct MadeUpFonts {
    FcFontSet *set = FcFontSetCreate();
    MadeUpFonts(std::initializer_list<std::pair<std::vector<FcChar32>, bool>> fonts)
    {
        for (const auto &[chars, colour] : fonts) {
            FcPattern *p = FcPatternCreate();
            FcCharSet *cs = FcCharSetCreate();
            for (FcChar32 c : chars)
                FcCharSetAddChar(cs, c);
            FcPatternAddCharSet(p, FC_CHARSET, cs);
            FcCharSetDestroy(cs);
            FcPatternAddBool(p, FC_COLOR, colour ? FcTrue : FcFalse);
            FcFontSetAdd(set, p);
        }
    }
    ~MadeUpFonts() { FcFontSetDestroy(set); }
    MadeUpFonts(const MadeUpFonts &) = delete;
    MadeUpFonts &operator=(const MadeUpFonts &) = delete;
};

TEST(FaceChoice, FallbackIsTheFirstFontWithTheCharacterThatIsNoColourFont)
{
    const MadeUpFonts fonts{{{'a', 0x3B1}, false},      // Latin and Greek
                            {{0x65E5, 0x1F600}, true},  // colour: never taken
                            {{0x65E5, 'a'}, false},     // CJK
                            {{0x1F600, 0x65E5}, false}};
    const struct {
        FcChar32 code;
        int font;
    } cases[] = {{'a', 0}, {0x3B1, 0}, {0x65E5, 2}, {0x1F600, 3}, {0x10FFFD, -1}, {'z', -1}};
    for (const auto &c : cases)
        EXPECT_EQ(fallback_font(fonts.set, c.code), c.font) << std::hex << c.code;
    EXPECT_EQ(fallback_font(nullptr, 'a'), -1);
}

// The fonts the tests install (scripts/lib/packages.sh): DejaVu and a font
// with CJK, as fontconfig sorts them for a face.
TEST(FaceChoice, InstalledFontsCoverGreekCyrillicAndCjk)
{
    FcPattern *face = FcNameParse(reinterpret_cast<const FcChar8 *>("DejaVu Sans"));
    FcConfigSubstitute(nullptr, face, FcMatchPattern);
    FcDefaultSubstitute(face);
    FcResult result = FcResultNoMatch;
    FcFontSet *sorted = FcFontSort(nullptr, face, FcFalse, nullptr, &result);
    ASSERT_NE(sorted, nullptr);
    auto family = [&](FcChar32 code) {
        const int i = fallback_font(sorted, code);
        FcChar8 *name = nullptr;
        if (i < 0 || FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &name) != FcResultMatch)
            return std::string("none");
        return std::string(reinterpret_cast<const char *>(name));
    };
    EXPECT_EQ(family(0x3B5), "DejaVu Sans");  // ε: the face itself has it
    EXPECT_EQ(family(0x41A), "DejaVu Sans");  // К
    const std::string cjk = family(0x65E5);   // 日: DejaVu has none
    EXPECT_NE(cjk, "DejaVu Sans");
    EXPECT_NE(cjk, "none");
    EXPECT_EQ(family(0x10FFFD), "none");  // private use: no font has it
    FcFontSetDestroy(sorted);
    FcPatternDestroy(face);
}

TEST(FaceChoice, OnlyInstalledOrGenericFamiliesAreKnown)
{
    const struct {
        const char *pattern;
        bool known;
    } cases[] = {
        {"DejaVu Sans Mono", true},
        {"dejavu sans:bold", true},
        {"monospace", true},
        {"Sans-Serif:size=9", true},
        {":bold", true},
        {"No Such Face Anywhere", false},
        {"No Such Face Anywhere,DejaVu Sans", true},  // a list: fontconfig draws with the one there
        {"No Such Face Anywhere,Nor This One", false},
    };
    for (const auto &c : cases) {
        FcPattern *p = FcNameParse(reinterpret_cast<const FcChar8 *>(c.pattern));
        EXPECT_EQ(face_known(nullptr, p), c.known) << c.pattern;
        if (p != nullptr)
            FcPatternDestroy(p);
    }
    EXPECT_FALSE(face_known(nullptr, nullptr));
}

}  // namespace
