#include "base/query_edit.h"

#include "base/text_encoding.h"

namespace {

// How many bytes the character at text[i] takes: a well-formed UTF-8
// sequence whole, any other byte alone.
std::size_t character_length(const char *text, std::size_t i, std::size_t length)
{
    const Utf8Char c = utf8_decode(reinterpret_cast<const unsigned char *>(text + i), length - i);
    return c.length > 0 ? static_cast<std::size_t>(c.length) : 1;
}

bool control(unsigned char byte)
{
    return byte < 32 || byte == 127;
}

}  // namespace

void query_type(std::string &query, const char *bytes, std::size_t length)
{
    for (std::size_t i = 0; i < length;) {
        const std::size_t n = character_length(bytes, i, length);
        if (query.size() + n > kQueryMost)
            return;
        if (n > 1 || !control(static_cast<unsigned char>(bytes[i])))
            query.append(bytes + i, n);
        i += n;
    }
}

void query_erase(std::string &query)
{
    // A sequence is at most four bytes: the last character starts within them.
    const std::size_t size = query.size();
    for (std::size_t back = size < 4 ? size : 4; back > 1; --back)
        if (character_length(query.data(), size - back, size) == back) {
            query.resize(size - back);
            return;
        }
    if (size > 0)
        query.pop_back();
}
