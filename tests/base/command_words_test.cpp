#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/command_words.h"
#include "base/template_text.h"

namespace {

using Words = std::vector<std::string>;

TEST(CommandWords, BlanksSplitTheTemplateAndNeverThePath)
{
    const struct {
        const char *text;
        const char *path;
        Words expected;
    } cases[] = {
        {"xdg-open %s", "/home/kestrel/notes", {"xdg-open", "/home/kestrel/notes"}},
        // A path with blanks, quotes and a semicolon stays one argument.
        {"touch %s", "/tmp/a b'c\";rm -rf x", {"touch", "/tmp/a b'c\";rm -rf x"}},
        // The path inside a word joins that word.
        {"viewer --file=%s.bak -v", "/a b", {"viewer", "--file=/a b.bak", "-v"}},
        // Runs of blanks and tabs separate; leading and trailing ones vanish.
        {"  a\t\tb   %s  ", "/p", {"a", "b", "/p"}},
        // Only the first %s takes the path; %% is a percent sign, other
        // directives stand as written.
        {"cp %s %s", "/x", {"cp", "/x", "%s"}},
        {"fmt 100%% %d %n %s", "/x", {"fmt", "100%", "%d", "%n", "/x"}},
        {"%%s %s", "/x", {"%s", "/x"}},
        // An empty path still makes the argument the user placed.
        {"cmd %s", "", {"cmd", ""}},
        // Without a %s nothing is added.
        {"beep", "/x", {"beep"}},
        {"", "/x", {}},
        {" \t ", "/x", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(command_words(c.text, c.path), c.expected) << '"' << c.text << '"';
}

// The command that runs is the one the report line shows: the words, joined
// by one blank, are the report's text whenever the template's blanks are
// single and the path holds none.
TEST(CommandWords, JoinedTheyAreTheReportedCommand)
{
    const char *templates[] = {"open %s", "a %s b", "%s", "x %% %s %s %d", "pre%spost arg", "noarg"};
    for (const char *t : templates) {
        std::string joined;
        for (const std::string &w : command_words(t, "/usr/share/doc"))
            joined += (joined.empty() ? "" : " ") + w;
        EXPECT_EQ(joined, expand_template(t, "/usr/share/doc")) << t;
    }
}

}  // namespace
