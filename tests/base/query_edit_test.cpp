/*
 * Tests query_type and query_erase, which edit a search query in a std::string, along with
 * fold_case and match_rank. The edit helper replays a list of keys against an empty query. The
 * tests check whole-character erasing, dropped control bytes, the kQueryMost byte limit and random
 * byte streams. The NameMatch tests fold case across several scripts and rank names against a
 * query that has already been folded.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "base/name_match.h"
#include "base/query_edit.h"

namespace {

// A key gives "\b" for BackSpace here, standing for query_erase.
std::string edit(const std::vector<std::string> &keys)
{
    // Each call starts from an empty query and applies the keys in order, so a case's result
    // depends only on its own keys.
    std::string q;
    for (const std::string &k : keys)
        if (k == "\b")
            query_erase(q);
        else
            query_type(q, k.data(), k.size());
    return q;
}

// The invalid-byte cases show the rules for erasing. A byte that starts nothing goes alone. A cut
// sequence such as "\xe6\x97" is no whole character, so one erase removes only its last byte. A
// complete "é" typed after a stray "\xc3" is erased as one unit, leaving the stray byte.
TEST(QueryEdit, TypingAndErasingWorkOnWholeCharacters)
{
    const struct {
        const char *what;
        std::vector<std::string> keys;
        std::string expected;
    } cases[] = {
        {"ascii", {"b", "a", "s", "h"}, "bash"},
        {"erase the last", {"b", "a", "x", "\b", "s"}, "bas"},
        {"two-byte character", {"caf", "\xc3\xa9", "\b"}, "caf"},
        {"three-byte characters", {"\xe6\x97\xa5\xe6\x9c\xac", "\b"}, "\xe6\x97\xa5"},
        {"four-byte character", {"a", "\xf0\x9f\x98\x80", "\b"}, "a"},
        {"erase an empty query", {"\b", "\b", "x"}, "x"},
        {"control characters dropped", {"a\tb\n\x1b\x7f", "c"}, "abc"},
        {"invalid byte erased alone", {"a\xff", "\b"}, "a"},
        {"cut sequence erased a byte at a time", {"a\xe6\x97", "\b"}, "a\xe6"},
        {"a character after a stray lead byte", {"\xc3", "\xc3\xa9", "\b"}, "\xc3"},
        {"percent directives are text", {"%s%n%x"}, "%s%n%x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(edit(c.keys), c.expected) << c.what;
}

TEST(QueryEdit, LongAndHostileInputStaysWithinTheLimit)
{
    std::string q;
    const std::string directives(5000, '%');
    query_type(q, directives.data(), directives.size());
    // Typing is cut off at the limit rather than refused, so 5000 percent signs leave exactly
    // kQueryMost of them.
    EXPECT_EQ(q, std::string(kQueryMost, '%'));

    // A character that would pass the limit is left out whole.
    q.assign(kQueryMost - 1, 'a');
    // One byte below the limit, the two-byte "é" would end one byte over it, so both of its bytes
    // are left out.
    query_type(q, "\xc3\xa9", 2);
    EXPECT_EQ(q.size(), kQueryMost - 1);

    // Random bytes, typed in random pieces and erased at random: always within
    // the limit, and erasing everything empties it in no more steps than bytes.
    std::mt19937 rng(27);
    for (int round = 0; round < 200; ++round) {
        q.clear();
        for (int k = 0; k < 300; ++k) {
            // Pieces are 0 to 7 bytes long, empty ones included, and about one step in five is an
            // erase instead of a piece.
            std::string piece(rng() % 8, '\0');
            for (char &b : piece)
                b = static_cast<char>(rng());
            if (rng() % 5 == 0)
                query_erase(q);
            else
                query_type(q, piece.data(), piece.size());
            ASSERT_LE(q.size(), kQueryMost);
        }
        std::size_t steps = 0;
        // Each erase must remove between 1 and 4 bytes: a whole UTF-8 character, or one stray
        // byte. Emptying the query therefore takes at most as many steps as it has bytes, which is
        // never more than kQueryMost.
        for (std::size_t before = q.size(); !q.empty(); before = q.size()) {
            query_erase(q);
            ASSERT_LT(q.size(), before);
            ASSERT_GE(before - q.size(), 1u);
            ASSERT_LE(before - q.size(), 4u);
            ++steps;
        }
        EXPECT_LE(steps, kQueryMost);
    }
}

TEST(NameMatch, CaseFoldsInSeveralScripts)
{
    const struct {
        std::string text, folded;
    } cases[] = {
        {"BASH-Completion", "bash-completion"},
        {"CAF\xc3\x89", "caf\xc3\xa9"},                                                            // É
        {"\xce\x91\xce\x98\xce\x97\xce\x9d\xce\x91", "\xce\xb1\xce\xb8\xce\xb7\xce\xbd\xce\xb1"},  // ΑΘΗΝΑ
        {"\xd0\x9c\xd0\x98\xd0\xa0", "\xd0\xbc\xd0\xb8\xd1\x80"},                                  // МИР
        {"\xd0\x81\xd0\xb6", "\xd1\x91\xd0\xb6"},                                                  // Ёж
        {"\xc3\x97\xc3\x9f", "\xc3\x97\xc3\x9f"},                                                  // × and ß stay
        {"\xe6\x97\xa5\xe6\x9c\xac", "\xe6\x97\xa5\xe6\x9c\xac"},                                  // no case
        {"A\xff\xc3Z", "a\xff\xc3z"},                                                              // bytes stay bytes
    };
    for (const auto &c : cases)
        EXPECT_EQ(fold_case(c.text.data(), c.text.size()), c.folded) << c.text;

    // Every two-byte character folds to one of the same length, and folding
    // twice changes nothing more.
    for (char32_t code = 0x80; code < 0x800; ++code) {
        // Builds the two-byte UTF-8 form of code: for 0xE9, the lead byte is 0xC0|3 = 0xC3 and the
        // continuation byte is 0x80|0x29 = 0xA9, giving "\xc3\xa9".
        const char s[2] = {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
        const std::string once = fold_case(s, 2);
        ASSERT_EQ(once.size(), 2u) << static_cast<unsigned>(code);
        // Folding an already folded text must give back the same text.
        ASSERT_EQ(fold_case(once.data(), 2), once) << static_cast<unsigned>(code);
    }
}

// An empty query ranks as Miss rather than matching every name, and a query longer than the name
// is also a Miss.
TEST(NameMatch, RanksExactThenPrefixThenSubstring)
{
    const struct {
        const char *name, *query;
        MatchRank rank;
    } cases[] = {
        {"bash", "bash", MatchRank::Exact},
        {"BASH", "bash", MatchRank::Exact},
        {"bash-completion", "bash", MatchRank::Prefix},
        {"mybash", "bash", MatchRank::Substring},
        {"bas", "bash", MatchRank::Miss},
        {"anything", "", MatchRank::Miss},
        {"caf\xc3\x89", "\xc3\xa9", MatchRank::Substring},
    };
    for (const auto &c : cases) {
        // match_rank compares text that is already folded, so both sides are folded here; that is
        // how "BASH" ranks Exact against "bash".
        const std::string name = fold_case(c.name, std::strlen(c.name));
        const std::string query = fold_case(c.query, std::strlen(c.query));
        EXPECT_EQ(match_rank(name, query), c.rank) << c.name << " / " << c.query;
    }
}

}  // namespace
