// The search line's query editor and name matcher on any bytes. The input is
// a script: each step's first byte says what to do (erase, or type the next
// n bytes), so keys of every length, stray UTF-8 pieces, percent directives
// and thousands of characters all reach the editor. Checked after every step:
// the query stays within its limit and only grows by what was typed; an erase
// removes one whole well-formed character or one byte from the end; folding
// keeps the length and is idempotent; a match is where plain search finds it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/name_match.h"
#include "base/query_edit.h"
#include "base/text_encoding.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void check_erase(const std::string &before, const std::string &after)
{
    if (before.empty()) {
        check(after.empty());
        return;
    }
    check(after.size() < before.size() && before.compare(0, after.size(), after) == 0);
    const std::size_t removed = before.size() - after.size();
    check(removed <= 4);
    const auto *tail = reinterpret_cast<const unsigned char *>(before.data() + after.size());
    if (removed > 1)
        check(utf8_decode(tail, removed).length == static_cast<int>(removed));
}

void check_match(const std::string &name, const std::string &query)
{
    const std::string n = fold_case(name.data(), name.size());
    const std::string q = fold_case(query.data(), query.size());
    check(n.size() == name.size() && q.size() == query.size());
    check(fold_case(n.data(), n.size()) == n);
    const MatchRank rank = match_rank(n, q);
    const std::size_t at = q.empty() ? std::string::npos : n.find(q);
    if (at == std::string::npos)
        check(rank == MatchRank::Miss);
    else if (at > 0)
        check(rank == MatchRank::Substring);
    else
        check(rank == (n.size() == q.size() ? MatchRank::Exact : MatchRank::Prefix));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string query;
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t op = data[i++];
        const std::string before = query;
        if (op == 0) {
            query_erase(query);
            check_erase(before, query);
        } else {
            const std::size_t n = op == 0xFF ? size - i : std::min<std::size_t>(op, size - i);
            query_type(query, reinterpret_cast<const char *>(data + i), n);
            check(query.size() <= kQueryMost);
            check(query.compare(0, before.size(), before) == 0);
            for (std::size_t k = before.size(); k < query.size(); ++k) {
                const auto b = static_cast<unsigned char>(query[k]);
                check(b >= 0x80 || (b >= 32 && b != 127));
            }
            i += n;
        }
    }
    check_match(std::string(reinterpret_cast<const char *>(data), size), query);
    return 0;
}
