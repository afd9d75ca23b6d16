// The README: it opens with the two commands, and its key table is the
// default translation table, so the two cannot drift apart.

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/package/package_files.h"
#include "widget/actions.h"

namespace {

using namespace package;

// "event: actions" with the blanks around both parts dropped.
std::string binding(const std::string &event, const std::string &actions)
{
    return trim(event) + ": " + trim(actions);
}

TEST(Readme, OpensWithTheTwoCommands)
{
    const std::vector<std::string> lines = lines_of(read_file(source_path("README.md")));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "# dirnaut");
    EXPECT_EQ(lines[2], "```sh");
    EXPECT_EQ(lines[3].rfind("scripts/run ", 0), 0u);
    EXPECT_EQ(lines[4].rfind("scripts/test ", 0), 0u);
    EXPECT_EQ(lines[5], "```");
}

TEST(Readme, KeyTableIsTheDefaultTranslationTable)
{
    std::vector<std::string> table;
    for (const KeyRow &row : readme_key_rows())
        table.push_back(binding(row.event, row.actions));
    std::vector<std::string> translations;
    for (const std::string &line : lines_of(defaultTranslations)) {
        const std::size_t colon = line.find(':');
        const std::string b = binding(line.substr(0, colon), line.substr(colon + 1));
        if (std::find(translations.begin(), translations.end(), b) == translations.end())
            translations.push_back(b);
    }
    EXPECT_EQ(table, translations);
}

}  // namespace
