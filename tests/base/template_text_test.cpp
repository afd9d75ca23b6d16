/*
 * Tests expand_template. It puts the argument in place of the first %s only, turns %% into one
 * percent sign, and leaves every other directive, including a lone trailing %, as written. With a
 * null argument nothing is substituted, but %% still becomes a single percent sign.
 */
#include <gtest/gtest.h>

#include "base/template_text.h"

namespace {

TEST(TemplateText, OnlyTheFirstPercentSTakesTheArgument)
{
    const struct {
        const char *text;
        const char *arg;
        const char *expected;
    } cases[] = {
        {"open %s", "/home/kestrel/notes", "open /home/kestrel/notes"},
        {"%s %s", "/a", "/a %s"},
        {"%d %n %x", "/a", "%d %n %x"},
        {"100%% %s", "/a", "100% /a"},
        {"lone %", "/a", "lone %"},
        {"%", "/a", "%"},
        {"no directive", "/a", "no directive"},
        {"%%s", "/a", "%s"},
        // Without an argument nothing is substituted.
        {"hello\n", nullptr, "hello\n"},
        {"%s%d%n%%", nullptr, "%s%d%n%"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(expand_template(c.text, c.arg), c.expected) << c.text;
}

TEST(TemplateText, ArgumentIsNotReinterpreted)
{
    // The argument is inserted exactly as given: its %n, %s and %% stay as they are.
    EXPECT_EQ(expand_template("x %s y", "%n%s%%"), "x %n%s%% y");
}

}  // namespace
