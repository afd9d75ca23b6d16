/*
 * Folds file names and queries to lower case and ranks where a folded query falls inside a folded
 * name. fold_case keeps ASCII letters and two-byte UTF-8 letters the same length, so match_rank's
 * plain byte search compares like with like only when both of its arguments come from fold_case.
 */
#include "base/name_match.h"

#include "base/text_encoding.h"

namespace {

// Upper-case letters of the two-byte range whose lower case is also two
// bytes long: folding keeps the length.
char32_t lower(char32_t c)
{
    // Latin-1 capitals skip U+00D7 and Greek capitals skip U+03A2; every one of these has its
    // lower case 0x20 above, e.g. U+0410 becomes U+0430.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    // These capitals lie 0x50 below their lower case: U+0401 becomes U+0451.
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

void put_two_bytes(std::string &out, char32_t c)
{
    // Every result of lower stays below U+0800, so a lead byte with five payload bits and one
    // continuation byte always suffice.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

}  // namespace

std::string fold_case(const char *text, std::size_t length)
{
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i < length;) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out.push_back(static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + 32 : byte));
            ++i;
            continue;
        }
        // A bad lead byte or a cut-short sequence decodes with length 0 and is copied, and stepped
        // over, as one byte.
        const Utf8Char c = utf8_decode(reinterpret_cast<const unsigned char *>(text + i), length - i);
        if (c.length == 2) {
            put_two_bytes(out, lower(c.code));
        } else {
            const std::size_t n = c.length > 0 ? static_cast<std::size_t>(c.length) : 1;
            out.append(text + i, n);
        }
        i += c.length > 0 ? static_cast<std::size_t>(c.length) : 1;
    }
    return out;
}

MatchRank match_rank(const std::string &foldedName, const std::string &foldedQuery)
{
    if (foldedQuery.empty())
        return MatchRank::Miss;
    // A hit at offset 0 is Exact when the lengths agree, else Prefix: "ab" in "abc" is Prefix,
    // "bc" in "abc" is Substring.
    const std::size_t at = foldedName.find(foldedQuery);
    if (at == std::string::npos)
        return MatchRank::Miss;
    if (at != 0)
        return MatchRank::Substring;
    return foldedName.size() == foldedQuery.size() ? MatchRank::Exact : MatchRank::Prefix;
}
