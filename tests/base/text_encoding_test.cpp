/*
 * Tests the text encoding helpers. utf8_decode and utf8_valid are checked against well-formed and
 * malformed UTF-8. font_encoding is checked on how it classifies a font from its shape and
 * registry, and text_form on how it picks a way to draw a string. The tests also cover the
 * conversions to Latin-1 and two-byte fonts, and text_code_points for faces. decode_all walks a
 * text one utf8_decode result at a time, so every table case checks that the decoder and
 * utf8_valid agree.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/text_encoding.h"

namespace {

// The code points of a text, or nothing when utf8_decode refuses a byte.
std::vector<char32_t> decode_all(const std::string &text, bool &valid)
{
    std::vector<char32_t> codes;
    // utf8_decode takes unsigned bytes, so the char data is viewed as unsigned char.
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    valid = true;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char c = utf8_decode(p + i, text.size() - i);
        // A length of 0 is the decoder's refusal. The codes gathered so far are dropped, which is
        // why every invalid case expects an empty list.
        if (c.length == 0) {
            valid = false;
            return {};
        }
        codes.push_back(c.code);
        // The index moves on by the decoded length. The refusal check above prevents a zero step,
        // which would loop forever.
        i += static_cast<std::size_t>(c.length);
    }
    return codes;
}

// The valid rows hold each end of every sequence length and the code points on either side of the
// surrogate gap. The invalid rows cover overlong forms, surrogates, values past U+10FFFF,
// sequences cut short, stray continuation bytes and lead bytes that start nothing.
TEST(TextEncoding, DecodesWellFormedUtf8AndRefusesEverythingElse)
{
    const struct {
        std::string bytes;
        bool valid;
        std::vector<char32_t> codes;
    } cases[] = {
        {"", true, {}},
        {"etc", true, {'e', 't', 'c'}},
        {std::string("a\0b", 3), true, {'a', 0, 'b'}},
        {"caf\xc3\xa9", true, {'c', 'a', 'f', 0xE9}},
        {"\xce\x95\xce\xbb", true, {0x395, 0x3BB}},
        {"\xe6\x97\xa5\xe6\x9c\xac", true, {0x65E5, 0x672C}},
        {"\xc2\x80\xdf\xbf", true, {0x80, 0x7FF}},            // the ends of the two-byte range
        {"\xe0\xa0\x80\xef\xbf\xbf", true, {0x800, 0xFFFF}},  // of the three-byte range
        {"\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", true, {0x10000, 0x10FFFF}},
        {"\xed\x9f\xbf\xee\x80\x80", true, {0xD7FF, 0xE000}},  // either side of the surrogates
        // Overlong forms.
        {"\xc0\xaf", false, {}},
        {"\xc1\xbf", false, {}},
        {"\xe0\x80\xaf", false, {}},
        {"\xe0\x9f\xbf", false, {}},
        {"\xf0\x80\x80\xaf", false, {}},
        {"\xf0\x8f\xbf\xbf", false, {}},
        // Surrogates.
        {"\xed\xa0\x80", false, {}},
        {"\xed\xbf\xbf", false, {}},
        // Beyond U+10FFFF.
        {"\xf4\x90\x80\x80", false, {}},
        {"\xf5\x80\x80\x80", false, {}},
        {"\xf7\xbf\xbf\xbf", false, {}},
        // Cut short, at the end or before another character.
        {"caf\xc3", false, {}},
        {"\xe6\x97", false, {}},
        {"\xf0\x9f\x98", false, {}},
        {"\xe6\x97"
         "a",
         false,
         {}},
        {"\xc3\xc3\xa9", false, {}},
        // Stray continuation bytes and bytes that start nothing.
        {"\x80", false, {}},
        {"a\xbf", false, {}},
        {"\xff\xfe", false, {}},
        {"\xf8\x88\x80\x80\x80", false, {}},
    };
    for (const auto &c : cases) {
        bool valid = false;
        const std::vector<char32_t> codes = decode_all(c.bytes, valid);
        EXPECT_EQ(valid, c.valid) << testing::PrintToString(c.bytes);
        // utf8_valid must give the same verdict as decoding the whole text piece by piece.
        EXPECT_EQ(utf8_valid(c.bytes.data(), c.bytes.size()), c.valid) << testing::PrintToString(c.bytes);
        EXPECT_EQ(codes, c.codes) << testing::PrintToString(c.bytes);
    }
}

TEST(TextEncoding, ReadsNoFurtherThanItIsAllowed)
{
    // A lead byte that promises more than the text holds is refused, even when
    // the bytes beyond would complete it.
    const unsigned char text[] = {0xE6, 0x97, 0xA5};
    // The length argument is a hard bound: with 2 the three-byte character is refused even though
    // its third byte is in memory.
    EXPECT_EQ(utf8_decode(text, 2).length, 0);
    EXPECT_EQ(utf8_decode(text, 3).length, 3);
    EXPECT_FALSE(utf8_valid(reinterpret_cast<const char *>(text), 2));
}

// The registry is matched without regard to case. A two-byte font with no registry counts as
// Iso10646, but a two-byte font with any other registry counts as Other. A one-byte font counts as
// Latin1 only with an ISO8859 registry and encoding 1 or none, or with no registry at all.
TEST(TextEncoding, FontEncodingFromShapeAndRegistry)
{
    const struct {
        bool twoByte;
        const char *registry, *encoding;
        FontEncoding expected;
    } cases[] = {
        {false, "ISO10646", "1", FontEncoding::Iso10646},  {false, "iso10646", "1", FontEncoding::Iso10646},
        {true, nullptr, nullptr, FontEncoding::Iso10646},  {true, "JISX0208.1983", "0", FontEncoding::Other},
        {true, "ISO8859", "1", FontEncoding::Other},       {false, "ISO8859", "1", FontEncoding::Latin1},
        {false, "iso8859", nullptr, FontEncoding::Latin1}, {false, nullptr, nullptr, FontEncoding::Latin1},
        {false, "ISO8859", "5", FontEncoding::Other},      {false, "ISO8859", "15", FontEncoding::Other},
        {false, "KOI8", "R", FontEncoding::Other},         {false, "JISX0201.1976", "0", FontEncoding::Other},
    };
    for (const auto &c : cases)
        EXPECT_EQ(font_encoding(c.twoByte, c.registry, c.encoding), c.expected)
            << (c.registry ? c.registry : "(none)") << " " << (c.encoding ? c.encoding : "(none)");
}

// Ucs2 is chosen only for valid UTF-8 that holds a high byte, in a UTF-8 locale, with an Iso10646
// font; a Latin1 font gives Latin1 under the same conditions. Pure ASCII, invalid or cut-short
// text, the C locale or an Other font all give Bytes.
TEST(TextEncoding, OnlyValidUtf8WithAHighByteInAUtf8LocaleIsDrawnAsCharacters)
{
    const std::string ascii = "Scanning...", cafe = "/caf\xc3\xa9", raw = "\xff\xfe", cut = "caf\xc3";
    const struct {
        const std::string &text;
        bool utf8Locale;
        FontEncoding font;
        TextForm expected;
    } cases[] = {
        {cafe, true, FontEncoding::Iso10646, TextForm::Ucs2}, {cafe, true, FontEncoding::Latin1, TextForm::Latin1},
        {cafe, true, FontEncoding::Other, TextForm::Bytes},   {cafe, false, FontEncoding::Iso10646, TextForm::Bytes},
        {cafe, false, FontEncoding::Latin1, TextForm::Bytes}, {ascii, true, FontEncoding::Iso10646, TextForm::Bytes},
        {ascii, true, FontEncoding::Latin1, TextForm::Bytes}, {raw, true, FontEncoding::Iso10646, TextForm::Bytes},
        {raw, true, FontEncoding::Latin1, TextForm::Bytes},   {cut, true, FontEncoding::Iso10646, TextForm::Bytes},
    };
    for (const auto &c : cases)
        EXPECT_EQ(text_form(c.text.data(), c.text.size(), c.utf8Locale, c.font), c.expected)
            << testing::PrintToString(c.text) << " " << c.utf8Locale << " " << static_cast<int>(c.font);
}

TEST(TextEncoding, ConversionToEachFontKind)
{
    // café, Greek epsilon, a kanji and an emoji beyond U+FFFF.
    const std::string text = "caf\xc3\xa9 \xce\xb5\xe6\x97\xa5\xf0\x9f\x98\x80";
    // One output slot per input byte is enough, because every character produced comes from at
    // least one byte.
    std::vector<char> latin1(text.size());
    const std::size_t n = utf8_to_latin1(text.data(), text.size(), latin1.data());
    EXPECT_EQ(std::string(latin1.data(), n), "caf\xe9 ???");

    std::vector<XChar2b> wide(text.size());
    // The third argument is what a character beyond U+FFFF becomes, as the last expected code
    // shows for the emoji.
    const std::size_t m = utf8_to_ucs2(text.data(), text.size(), 0x0102, wide.data());
    std::vector<unsigned> codes;
    for (std::size_t i = 0; i < m; ++i)
        codes.push_back(wide[i].byte1 << 8 | wide[i].byte2);
    EXPECT_EQ(codes, (std::vector<unsigned>{'c', 'a', 'f', 0xE9, ' ', 0x3B5, 0x65E5, 0x0102}));
}

}  // namespace

// A face indexes by Unicode: a valid UTF-8 name in a UTF-8 locale gives its
// characters, anything else (invalid UTF-8, or the C locale) its bytes as
// Latin-1, exactly as a Latin-1 core font draws them.
TEST(TextEncoding, CodePointsForFaces)
{
    // One invalid sequence anywhere makes the whole text fall back to bytes: "ok\xe6\x97" gives
    // all four bytes as code points, including the valid "ok".
    const struct {
        const char *text;
        bool utf8Locale;
        std::vector<char32_t> codes;
    } cases[] = {
        {"abc", true, {'a', 'b', 'c'}},
        {"caf\xc3\xa9", true, {'c', 'a', 'f', 0xE9}},
        {"caf\xc3\xa9", false, {'c', 'a', 'f', 0xC3, 0xA9}},
        {"\xe6\x97\xa5\xf0\x9f\x98\x80", true, {0x65E5, 0x1F600}},
        {"\xff\xfe", true, {0xFF, 0xFE}},
        {"ok\xe6\x97", true, {'o', 'k', 0xE6, 0x97}},  // cut short: bytes, all of them
        {"\xc0\xaf", true, {0xC0, 0xAF}},              // overlong
        {"", true, {}},
    };
    for (const auto &c : cases) {
        const std::size_t n = std::strlen(c.text);
        // n + 1 slots hold the most code points any case yields, one per byte. The returned count
        // then trims the vector to what was written.
        std::vector<char32_t> out(n + 1, U'#');
        out.resize(text_code_points(c.text, n, c.utf8Locale, out.data()));
        EXPECT_EQ(out, c.codes) << c.text << (c.utf8Locale ? " utf-8" : " C");
    }
}
