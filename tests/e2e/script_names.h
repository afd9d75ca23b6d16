#pragma once

// Names in several scripts, and one that is not UTF-8, for the tests of
// drawn text: each with its bytes and the characters it stands for.

#include <string>
#include <vector>

namespace e2e {

struct ScriptName {
    std::string bytes;
    std::u32string chars;  // for a name that is not UTF-8, its bytes as Latin-1
    bool utf8;
};

inline const std::vector<ScriptName> &script_names()
{
    static const std::vector<ScriptName> list = {
        {"caf\xc3\xa9", U"caf\u00e9", true},
        {"na\xc3\xafve", U"na\u00efve", true},
        {"\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac",
         U"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac", true},
        {"\xd0\x9a\xd0\xb8\xd1\x80\xd0\xb8\xd0\xbb\xd0\xbb\xd0\xb8\xd1\x86\xd0\xb0",
         U"\u041a\u0438\u0440\u0438\u043b\u043b\u0438\u0446\u0430", true},
        {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", U"\u65e5\u672c\u8a9e", true},
        {"\xff\xfe", U"\u00ff\u00fe", false},
    };
    return list;
}

}  // namespace e2e
