// The man page renders cleanly and names what the code defines: every option,
// resource (with its class and type) and action, the default translations
// line by line and the fallback resource lines.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "shell/options.h"
#include "shell/profile.h"
#include "tests/package/package_files.h"
#include "widget/MainScreen.h"
#include "widget/actions.h"

namespace {

using namespace package;

const std::string kPage = source_path("doc/dirnaut.1");

// Plain text as man shows it, wide enough that no table line wraps.
std::string rendered()
{
    static const std::string text = run("groff -man -Tascii -P-cbou -rLL=250n '" + kPage + "' 2>/dev/null").out;
    return text;
}

bool shows(const std::string &word)
{
    const std::string &text = rendered();
    // A whole word: not a prefix of a longer name such as showInfo of showInfoX.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        const bool startOk = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
        const bool endOk = end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end]));
        if (startOk && endOk)
            return true;
    }
    return false;
}

std::string trimmed(const std::string &line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    return start == std::string::npos ? std::string() : line.substr(start);
}

// Whether a line of the page, without its indentation, is the text (whole)
// or begins with it.
bool has_line(const std::string &text, bool whole)
{
    static const std::vector<std::string> page = [] {
        std::vector<std::string> lines;
        for (const std::string &line : lines_of(rendered()))
            lines.push_back(trimmed(line));
        return lines;
    }();
    const std::string want = trimmed(text);
    return std::any_of(page.begin(), page.end(),
                       [&](const std::string &p) { return whole ? p == want : p.rfind(want, 0) == 0; });
}

// The rendered entry of a resource or action, its blanks and line breaks
// folded to single spaces; empty when the page has no such entry.
std::string entry(const std::string &name)
{
    const std::string &text = rendered();
    const std::size_t at = text.find("\n       " + name + "\n");
    if (at == std::string::npos)
        return {};
    std::string folded;
    for (char c : text.substr(at + name.size() + 9, text.find("\n\n", at + 1) - at - name.size() - 9)) {
        const bool blank = std::isspace(static_cast<unsigned char>(c));
        if (!blank)
            folded += c;
        else if (!folded.empty() && folded.back() != ' ')
            folded += ' ';
    }
    return folded;
}

std::vector<XtResource> all_resources()
{
    XtResourceList list = nullptr;
    Cardinal n = 0;
    XtGetResourceList(mainScreenWidgetClass, &list, &n);
    std::vector<XtResource> all(list, list + n);
    XtFree(reinterpret_cast<char *>(list));
    all.insert(all.end(), appResources, appResources + appResourceCount);
    return all;
}

TEST(ManPage, RendersWithoutWarnings)
{
    const CommandResult groff = run("groff -man -Tutf8 -ww -z '" + kPage + "' 2>&1");
    EXPECT_EQ(groff.status, 0);
    EXPECT_EQ(groff.out, "");
    const CommandResult man = run("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l '" + kPage + "' 2>&1 >/dev/null");
    EXPECT_EQ(man.status, 0);
    EXPECT_EQ(man.out, "");
    EXPECT_NE(rendered().find("SYNOPSIS"), std::string::npos);
}

TEST(ManPage, NamesEveryResourceWithItsClassAndType)
{
    const std::vector<XtResource> all = all_resources();
    ASSERT_GT(all.size(), appResourceCount);
    for (const XtResource &r : all) {
        SCOPED_TRACE(r.resource_name);
        EXPECT_TRUE(shows(r.resource_name));
        EXPECT_TRUE(shows(r.resource_class));
        EXPECT_TRUE(shows(r.resource_type));
        // Name, class and type together on the resource's entry.
        EXPECT_EQ(entry(r.resource_name)
                      .rfind("Class " + std::string(r.resource_class) + ", type " + r.resource_type + ",", 0),
                  0u)
            << entry(r.resource_name);
    }
}

// The default each entry states is the fallback line's value, or for a
// resource without one the value built into the resource table.
TEST(ManPage, ResourceEntriesStateTheDefaultsInForce)
{
    // Two defaults too long to quote are described in words.
    const std::map<std::string, std::string> described = {
        {"translations", "default the table under DEFAULT TRANSLATIONS"},
        {"labelFonts", "default five sizes of *adobe-courier-bold*, 10 to 24 points"},
        {"startGalaxy", "default none"},
        {"faceName", "default none"},
    };
    for (const XtResource &r : all_resources()) {
        const std::string name = r.resource_name;
        SCOPED_TRACE(name);
        std::string want;
        const std::string prefix = "*" + name + ": ";
        for (String *line = fallbackResources; *line != nullptr; ++line)
            if (std::string(*line).rfind(prefix, 0) == 0)
                want = "default " + std::string(*line).substr(prefix.size());
        if (want.empty() && std::string(r.default_type) == XtRImmediate && std::string(r.resource_type) == XtRBoolean)
            want = r.default_addr != nullptr ? "default True" : "default False";
        if (want.empty() && std::string(r.default_type) == XtRString)
            want = "default " + std::string(static_cast<const char *>(r.default_addr));
        if (described.count(name) != 0)
            want = described.at(name);
        ASSERT_FALSE(want.empty());
        const std::string body = entry(name);
        const std::size_t at = body.find(want);
        ASSERT_NE(at, std::string::npos) << body;
        // The whole value: the next character ends it.
        EXPECT_TRUE(at + want.size() == body.size() ||
                    std::string(".:, ").find(body[at + want.size()]) != std::string::npos)
            << body;
    }
}

// What toggleShowing flips is named alike in the resource that holds it
// ("the labels are shown"), in the action's entry ("label (the labels)") and
// in the effect of every README key row that flips it.
TEST(ManPage, ShownPartsAreNamedAlikeInResourcesActionAndReadme)
{
    std::set<std::string> words;
    const std::string call = "toggleShowing(";
    const std::string table = defaultTranslations;
    for (std::size_t at = table.find(call); at != std::string::npos; at = table.find(call, at + 1))
        words.insert(table.substr(at + call.size(), table.find(')', at) - at - call.size()));
    ASSERT_EQ(words, (std::set<std::string>{"info", "label", "measure"}));

    const std::string action = entry("toggleShowing(what)");
    ASSERT_FALSE(action.empty());
    for (const std::string &word : words) {
        SCOPED_TRACE(word);
        std::string resource = "show" + word;
        resource[4] = static_cast<char>(std::toupper(static_cast<unsigned char>(resource[4])));
        // "Class ShowLabel, type Boolean, default True: the labels are shown."
        const std::string body = entry(resource);
        const std::size_t from = body.find("default True: the ");
        ASSERT_NE(from, std::string::npos) << body;
        const std::size_t to = body.find(" shown", from);
        ASSERT_NE(to, std::string::npos) << body;
        std::string part = body.substr(from + 18, to - from - 18);  // "labels are"
        part = part.substr(0, part.rfind(' '));
        EXPECT_NE(action.find(word + " (the " + part + ")"), std::string::npos) << action;
        bool flipped = false;
        for (const KeyRow &row : readme_key_rows()) {
            if (row.actions.find(call + word + ")") == std::string::npos)
                continue;
            flipped = true;
            EXPECT_NE(row.effect.find(part), std::string::npos) << row.event << ": " << row.effect;
        }
        EXPECT_TRUE(flipped);
    }
}

TEST(ManPage, NamesEveryOptionAndAction)
{
    for (Cardinal i = 0; i < optionCount; ++i) {
        EXPECT_TRUE(shows(options[i].option)) << options[i].option;
        // The resource each option sets, without its leading '*'.
        EXPECT_TRUE(shows(options[i].specifier + 1)) << options[i].specifier;
    }
    for (Cardinal i = 0; i < mainScreenActionCount; ++i)
        EXPECT_TRUE(has_line(std::string(mainScreenActions[i].string) + "(", false)) << mainScreenActions[i].string;
    EXPECT_NE(rendered().find("<Message>WM_PROTOCOLS"), std::string::npos);
}

TEST(ManPage, ShowsTheDefaultTranslationsAndFallbackLines)
{
    for (const std::string &line : lines_of(defaultTranslations))
        EXPECT_TRUE(has_line(line, true)) << line;
    for (String *line = fallbackResources; *line != nullptr; ++line)
        EXPECT_TRUE(has_line(*line, true)) << *line;
}

// The profile's section shows what it sets as the lines it holds, and its
// translations one binding a line.
TEST(ManPage, ShowsTheNavigatorProfilesLines)
{
    const std::string translations = "*screen1.baseTranslations: #override \\n";
    for (int i = 0; i < navigatorLineCount; ++i) {
        const std::string line = navigatorLines[i];
        if (line.rfind(translations, 0) != 0) {
            EXPECT_TRUE(has_line(line, true)) << line;
            continue;
        }
        const std::string bindings = line.substr(translations.size());
        for (std::size_t at = 0, end; at < bindings.size(); at = end + 2) {
            end = bindings.find("\\n", at);
            if (end == std::string::npos)
                end = bindings.size();
            EXPECT_TRUE(has_line(bindings.substr(at, end - at), true)) << bindings.substr(at, end - at);
        }
    }
}

}  // namespace
