// Names of any bytes against a reference reading of UTF-8 (the table of
// well-formed byte sequences, range by range): a text is drawn as characters
// only when the reference finds it well-formed, holds a byte above 127 and the
// locale is UTF-8; every other text keeps its bytes. The conversions give one
// entry per reference character, mapped as the font's encoding asks.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/text_encoding.h"

namespace {

struct Range {
    unsigned char low, high;
};

// The second byte's range after each kind of lead byte; later bytes are 80..BF.
bool reference_decode(const std::uint8_t *p, std::size_t n, std::vector<char32_t> &codes)
{
    for (std::size_t i = 0; i < n;) {
        const std::uint8_t b = p[i];
        int length;
        Range second{0x80, 0xBF};
        if (b <= 0x7F) {
            codes.push_back(b);
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF)
            length = 2;
        else if (b == 0xE0)
            length = 3, second = {0xA0, 0xBF};
        else if (b == 0xED)
            length = 3, second = {0x80, 0x9F};
        else if (b >= 0xE1 && b <= 0xEF)
            length = 3;
        else if (b == 0xF0)
            length = 4, second = {0x90, 0xBF};
        else if (b == 0xF4)
            length = 4, second = {0x80, 0x8F};
        else if (b >= 0xF1 && b <= 0xF3)
            length = 4;
        else
            return false;
        if (n - i < static_cast<std::size_t>(length))
            return false;
        if (p[i + 1] < second.low || p[i + 1] > second.high)
            return false;
        char32_t code = b & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        for (int k = 1; k < length; ++k) {
            if (k > 1 && (p[i + k] < 0x80 || p[i + k] > 0xBF))
                return false;
            code = code << 6 | (p[i + k] & 0x3F);
        }
        codes.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return true;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the locale, the font's encoding and its default
    // character; the rest, in a buffer of its exact size, is the text.
    const bool utf8Locale = data[0] & 1;
    const auto font = static_cast<FontEncoding>((data[0] >> 1) % 3);
    const unsigned defaultChar = data[0] * 0x0101u;
    const std::vector<char> text(data + 1, data + size);
    const std::size_t n = text.size();

    std::vector<char32_t> codes;
    const bool valid = reference_decode(data + 1, n, codes);
    check(utf8_valid(text.data(), n) == valid);
    bool high = false;
    for (char c : text)
        high = high || static_cast<unsigned char>(c) > 0x7F;
    check(has_high_byte(text.data(), n) == high);

    const TextForm form = text_form(text.data(), n, utf8Locale, font);
    if (!valid || !high || !utf8Locale || font == FontEncoding::Other)
        check(form == TextForm::Bytes);
    else
        check(form == (font == FontEncoding::Iso10646 ? TextForm::Ucs2 : TextForm::Latin1));
    if (!valid)
        return 0;

    std::vector<char> latin1(n);
    check(utf8_to_latin1(text.data(), n, latin1.data()) == codes.size());
    std::vector<XChar2b> wide(n);
    check(utf8_to_ucs2(text.data(), n, defaultChar, wide.data()) == codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        check(static_cast<unsigned char>(latin1[i]) == (c <= 0xFF ? c : '?'));
        const unsigned index = c <= 0xFFFF ? static_cast<unsigned>(c) : defaultChar;
        check(wide[i].byte1 == (index >> 8) && wide[i].byte2 == (index & 0xFF));
    }
    // A pure ASCII text converts to itself, byte for byte.
    if (!high)
        for (std::size_t i = 0; i < n; ++i)
            check(latin1[i] == text[i]);
    return 0;
}
