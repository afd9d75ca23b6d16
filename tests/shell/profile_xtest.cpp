// The navigator profile's built-in lines, merged when no Dirnaut-navigator
// file is found: each setting holds unless a person's line names the same
// resource, also where the defaults set it (labelFonts), and nothing is
// merged without the customization.

#include <gtest/gtest.h>

#include <X11/Intrinsic.h>
#include <X11/Shell.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/options.h"
#include "shell/profile.h"

namespace {

// A toolkit application as main makes it, with these arguments after the
// program's name, and its screen database once the profile is merged.
struct Started {
    XtAppContext app = nullptr;
    Display *dpy = nullptr;
    Widget shell = nullptr;

    explicit Started(std::vector<std::string> args)
    {
        args.insert(args.begin(), "dirnaut");
        std::vector<char *> argv;
        for (std::string &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int argc = static_cast<int>(args.size());
        app = XtCreateApplicationContext();
        XtAppSetFallbackResources(app, fallbackResources);
        dpy = XtOpenDisplay(app, nullptr, argv[0], "Dirnaut", options, optionCount, &argc, argv.data());
        if (dpy != nullptr) {
            shell = XtVaAppCreateShell(argv[0], "Dirnaut", applicationShellWidgetClass, dpy, nullptr);
            merge_navigator_profile(shell);
        }
    }
    ~Started()
    {
        if (shell != nullptr)
            XtDestroyWidget(shell);
    }
    Started(const Started &) = delete;
    Started &operator=(const Started &) = delete;

    // The value the widget screen1 would get for a resource; "" for none.
    std::string value(const std::string &name) const
    {
        char *type = nullptr;
        XrmValue v{};
        const std::string n = "dirnaut.screen1." + name, c = "Dirnaut.MainScreen." + name;
        if (!XrmGetResource(XtScreenDatabase(XtScreen(shell)), n.c_str(), c.c_str(), &type, &v) || v.addr == nullptr)
            return {};
        return v.addr;
    }
};

std::string fallback(const std::string &name)
{
    const std::string prefix = "*" + name + ": ";
    for (String *line = fallbackResources; *line != nullptr; ++line)
        if (std::string(*line).rfind(prefix, 0) == 0)
            return std::string(*line).substr(prefix.size());
    return {};
}

std::string profile(const std::string &name)
{
    const std::string prefix = "*" + name + ": ";
    for (int i = 0; i < navigatorLineCount; ++i)
        if (std::string(navigatorLines[i]).rfind(prefix, 0) == 0)
            return std::string(navigatorLines[i]).substr(prefix.size());
    return {};
}

TEST(NavigatorProfile, BuiltInLinesHoldBelowThePersonsOwn)
{
    // No app-defaults file is found: the fallbacks and the built-in lines.
    setenv("XFILESEARCHPATH", "/no-app-defaults/%N%C", 1);
    setenv("XUSERFILESEARCHPATH", "/no-app-defaults/%N%C", 1);
    XtToolkitInitialize();
    ASSERT_NE(profile("labelFonts"), "");
    ASSERT_NE(fallback("labelFonts"), "");
    ASSERT_NE(profile("labelFonts"), fallback("labelFonts"));
    const struct {
        std::vector<std::string> args;
        std::string labelFonts, maxStars, declutter;
    } runs[] = {
        {{}, fallback("labelFonts"), "", ""},
        {{"-xrm", "*customization: -other"}, fallback("labelFonts"), "", ""},
        {{"-navigator"}, profile("labelFonts"), profile("maxStars"), "True"},
        {{"-xrm", "*customization: -navigator"}, profile("labelFonts"), profile("maxStars"), "True"},
        {{"-navigator", "-xrm", "*labelFonts: fixed"}, "fixed", profile("maxStars"), "True"},
        {{"-navigator", "-xrm", "Dirnaut*screen1.labelFonts: 6x13"}, "6x13", profile("maxStars"), "True"},
        {{"-navigator", "-xrm", "*maxStars: 100"}, profile("labelFonts"), "100", "True"},
        {{"-navigator", "-xrm", "*declutterLabels: False"}, profile("labelFonts"), profile("maxStars"), "False"},
    };
    for (const auto &run : runs) {
        std::string what;
        for (const std::string &a : run.args)
            what += a + " ";
        const Started s(run.args);
        ASSERT_NE(s.shell, nullptr) << what;
        EXPECT_EQ(s.value("labelFonts"), run.labelFonts) << what;
        EXPECT_EQ(s.value("maxStars"), run.maxStars) << what;
        EXPECT_EQ(s.value("declutterLabels"), run.declutter) << what;
    }
    unsetenv("XFILESEARCHPATH");
    unsetenv("XUSERFILESEARCHPATH");
}

}  // namespace
