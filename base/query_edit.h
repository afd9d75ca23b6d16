#pragma once

// The text a person types into the search line, kept as bytes: what the
// keyboard gave in the locale's encoding, UTF-8 included. Editing never
// reads or writes beyond the text, whatever bytes come in.

#include <cstddef>
#include <string>

// A query longer than any file name is no use; typing beyond it is ignored.
constexpr std::size_t kQueryMost = 255;

// Appends what one key gave: control characters (below 32 and 127) are
// dropped, and whatever would pass kQueryMost is left out whole characters
// at a time, so a character is never cut in two.
void query_type(std::string &query, const char *bytes, std::size_t length);

// Removes the last character: a whole well-formed UTF-8 sequence, else one
// byte. Nothing on an empty query.
void query_erase(std::string &query);
