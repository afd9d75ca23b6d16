#pragma once

// Whether a file name matches a search query, and how well: case does not
// count, in ASCII and in the Latin-1, Greek and Cyrillic letters of UTF-8.

#include <cstddef>
#include <string>

// The name with those letters in lower case; every other byte as it is, so
// the folded text is as long as the name and invalid UTF-8 stays bytes.
std::string fold_case(const char *text, std::size_t length);

// How a name matches, best first.
enum class MatchRank {
    Exact,      // the whole name
    Prefix,     // its beginning
    Substring,  // anywhere else
    Miss,
};

// Both already folded. An empty query matches nothing.
MatchRank match_rank(const std::string &foldedName, const std::string &foldedQuery);
