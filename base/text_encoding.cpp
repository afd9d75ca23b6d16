/*
 * Classifies core X fonts by their charset properties, decodes UTF-8 strictly, and converts valid
 * names into the indices a font uses. text_form combines the locale, font_encoding's result and
 * utf8_valid to pick a form. The conversions rely on that check and write one entry per character
 * into caller buffers sized by byte count, which always suffices because each character takes at
 * least one byte.
 */
#include "base/text_encoding.h"

#include <strings.h>

namespace {

bool named(const char *value, const char *name)
{
    // A missing property never matches, and the comparison ignores case, so "iso10646" counts as
    // well.
    return value != nullptr && strcasecmp(value, name) == 0;
}

bool continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

constexpr Utf8Char kInvalid{0, 0};

}  // namespace

FontEncoding font_encoding(bool twoByte, const char *registry, const char *encoding)
{
    if (named(registry, "ISO10646"))
        return FontEncoding::Iso10646;
    // A font that does not name its set: two bytes index ISO 10646 nowadays.
    if (registry == nullptr)
        return twoByte ? FontEncoding::Iso10646 : FontEncoding::Latin1;
    // Two-byte sets of their own (JIS X 0208, GB 2312, ...) are not indexed
    // by UCS-2.
    if (!twoByte && named(registry, "ISO8859") && (encoding == nullptr || named(encoding, "1")))
        return FontEncoding::Latin1;
    // This covers two-byte ISO 8859 fonts and ISO8859 with any encoding other than 1.
    return FontEncoding::Other;
}

Utf8Char utf8_decode(const unsigned char *text, std::size_t available)
{
    // The lead byte is read without a check, so available must be at least 1.
    const unsigned char lead = text[0];
    if (lead < 0x80)
        return {lead, 1};
    // C0 and C1 could only start overlong forms; above F4 lies beyond U+10FFFF.
    int length;
    char32_t code, least;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return kInvalid;
    }
    // This is checked before the continuation loop so that no byte past available is read: E2 82
    // with available 2 is invalid.
    if (available < static_cast<std::size_t>(length))
        return kInvalid;
    for (int i = 1; i < length; ++i) {
        if (!continuation(text[i]))
            return kInvalid;
        code = code << 6 | (text[i] & 0x3F);
    }
    // least rejects overlong forms: E0 80 80 decodes to 0, below 0x800. F4 90 80 80 decodes to
    // 0x110000, which fails the upper bound.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return kInvalid;
    return {code, length};
}

bool utf8_valid(const char *text, std::size_t length)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    for (std::size_t i = 0; i < length;) {
        const int n = utf8_decode(p + i, length - i).length;
        // One bad sequence anywhere makes the whole text invalid; an empty text is valid.
        if (n == 0)
            return false;
        i += static_cast<std::size_t>(n);
    }
    return true;
}

bool has_high_byte(const char *text, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) > 0x7F)
            return true;
    return false;
}

TextForm text_form(const char *text, std::size_t length, bool utf8Locale, FontEncoding font)
{
    // has_high_byte runs before utf8_valid, so an ASCII text never pays for the full decode.
    if (!utf8Locale || font == FontEncoding::Other || !has_high_byte(text, length) || !utf8_valid(text, length))
        return TextForm::Bytes;
    return font == FontEncoding::Iso10646 ? TextForm::Ucs2 : TextForm::Latin1;
}

namespace {

// Calls put(code) for each character of a valid text; returns their number.
template <typename Put>
std::size_t each_char(const char *text, std::size_t length, Put put)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    std::size_t count = 0;
    // count advances once per decoded character, so it serves as both the output index and the
    // result.
    for (std::size_t i = 0; i < length; ++count) {
        const Utf8Char c = utf8_decode(p + i, length - i);
        if (c.length == 0)  // only for a text that was not checked: stop
            break;
        put(count, c.code);
        i += static_cast<std::size_t>(c.length);
    }
    return count;
}

}  // namespace

std::size_t utf8_to_latin1(const char *text, std::size_t length, char *out)
{
    // "é" (C3 A9) writes 0xE9, while "€" (U+20AC) writes '?'.
    return each_char(text, length,
                     [out](std::size_t i, char32_t code) { out[i] = static_cast<char>(code <= 0xFF ? code : U'?'); });
}

std::size_t utf8_to_ucs2(const char *text, std::size_t length, unsigned defaultChar, XChar2b *out)
{
    return each_char(text, length, [out, defaultChar](std::size_t i, char32_t code) {
        // U+20AC becomes {0x20, 0xAC}; a code point beyond U+FFFF takes defaultChar split the same
        // way.
        const unsigned index = code <= 0xFFFF ? static_cast<unsigned>(code) : defaultChar;
        out[i] = XChar2b{static_cast<unsigned char>(index >> 8 & 0xFF), static_cast<unsigned char>(index & 0xFF)};
    });
}

std::size_t text_code_points(const char *text, std::size_t length, bool utf8Locale, char32_t *out)
{
    // This is text_form's test without the font. Otherwise each byte becomes its own code point
    // and the count equals length.
    if (utf8Locale && has_high_byte(text, length) && utf8_valid(text, length))
        return each_char(text, length, [out](std::size_t i, char32_t code) { out[i] = code; });
    for (std::size_t i = 0; i < length; ++i)
        out[i] = static_cast<unsigned char>(text[i]);
    return length;
}
