// The help panel's lines come from the widget's translations in force, read
// back from the toolkit at run time; the copied path is the picked star's.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>

#include <algorithm>

#include "tests/widget/action_fixture.h"
#include "widget/copy_path.h"
#include "widget/help.h"

namespace {

bool has_line(const MainScreenPart &ms, const std::string &event, const std::string &does)
{
    const auto &lines = help_text_lines(*ms.help);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const HelpLine &l) { return l.event == event && l.does == does; });
}

TEST(HelpBindings, ListsTheBindingsInForceWithAUsersOverride)
{
    ActionFixture f;
    XtOverrideTranslations(f.w, XtParseTranslationTable("<KeyDown>o: open(\"viewer --flag %s\")\n"
                                                        "<KeyDown>F1: help()\n"));
    f.act("help");
    ASSERT_NE(f.ms().help, nullptr);
    EXPECT_TRUE(has_line(f.ms(), "F1", "show/hide this help"));
    // The override, and not the default it replaced.
    EXPECT_TRUE(has_line(f.ms(), "o", "report \"viewer --flag %s\" on the picked entry"));
    EXPECT_FALSE(has_line(f.ms(), "o", "report \"open %s\" on the picked entry"));
    // The defaults that were not overridden.
    EXPECT_TRUE(has_line(f.ms(), "q", "quit"));
    EXPECT_TRUE(has_line(f.ms(), "Shift+b", "accelerate backwards -1.0"));
    EXPECT_TRUE(has_line(f.ms(), "pointer motion", "steer with the pointer"));
    EXPECT_TRUE(has_line(f.ms(), "Button 2 up", "nothing"));
    // Toggled closed, then open again with commands run: the words follow.
    f.act("help");
    EXPECT_EQ(f.ms().help, nullptr);
    f.ms().runCommands = True;
    f.act("help");
    ASSERT_NE(f.ms().help, nullptr);
    EXPECT_TRUE(has_line(f.ms(), "o", "run \"viewer --flag %s\" on the picked entry"));
    help_close(f.w);
    EXPECT_EQ(f.ms().help, nullptr);
}

TEST(CopyPath, ThePickedStarsPathOrTheCurrentGalaxys)
{
    ActionFixture f;
    PickedPlanet notes("/home/kestrel/", "notes");
    struct Case {
        const Star *picked;
        const char *path;
    } cases[] = {
        {&notes.planet, "/home/kestrel/notes"},
        {&notes.galaxy, "/home/kestrel"},  // a directory without its final slash
        {&f.root(), "/"},
        {nullptr, "/"},  // nothing under the cursor: the galaxy the viewer is in
    };
    for (const Case &c : cases) {
        f.ms().pickedStar = const_cast<Star *>(c.picked);
        char *path = path_to_copy(f.w, f.ms().pickedStar);
        ASSERT_NE(path, nullptr);
        EXPECT_STREQ(path, c.path);
        XtFree(path);
    }
    // Copying keeps the text in the widget (freed with it).
    f.ms().pickedStar = &notes.planet;
    f.act("copyPath");
    ASSERT_NE(f.ms().copiedPath, nullptr);
    EXPECT_STREQ(f.ms().copiedPath, "/home/kestrel/notes");
    f.ms().pickedStar = nullptr;
}

}  // namespace

namespace {

// No bindings at all, or a table that prints no line: an empty panel, and
// nothing read beyond what the toolkit hands back.
TEST(HelpBindings, AWidgetWithoutBindingsListsNothing)
{
    ActionFixture f;
    XtUninstallTranslations(f.w);
    f.act("help");
    ASSERT_NE(f.ms().help, nullptr);
    EXPECT_TRUE(help_text_lines(*f.ms().help).empty());
    help_close(f.w);
    XtOverrideTranslations(f.w, XtParseTranslationTable(""));
    f.act("help");
    ASSERT_NE(f.ms().help, nullptr);
    EXPECT_TRUE(help_text_lines(*f.ms().help).empty());
}

}  // namespace
