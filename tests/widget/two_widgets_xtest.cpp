// Two MainScreen widgets in one process, each in a shell of its own on one
// display: each owns its star tree, so neither's start, flight or end frees or
// moves the other's stars. Run under the sanitizer build, a star of one freed
// by the other is reported where it is read.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>
#include <X11/Shell.h>
#include <X11/StringDefs.h>

#include <string>
#include <vector>

#include "tests/render/pixmap_pixels.h"
#include "tests/support/xt_app.h"
#include "universe/universe.h"
#include "widget/MainScreen.h"
#include "widget/MainScreenP.h"
#include "widget/frame_tick.h"

namespace {

// The names of a galaxy's stars, read through its records.
std::vector<std::string> star_names(const Star &g)
{
    std::vector<std::string> names;
    for (int i = 0; i < g.childCount; ++i)
        names.emplace_back(g.children[i].name);
    return names;
}

class TwoWidgets : public testing::Test {
protected:
    MainScreenPart &ms(Widget w) { return screen_part(w); }
    const Star &current(Widget w)
    {
        const Viewpoint &vp = ms(w).flight.viewpoint;
        return *vp.levels[vp.depth].galaxy;
    }
    std::vector<unsigned long> pixels(Widget w)
    {
        return pixmap_pixels(app.display(), ms(w).pixmap, w->core.width, w->core.height);
    }
    // Pixels of the last frame that are not the background.
    long drawn(Widget w)
    {
        long n = 0;
        for (unsigned long p : pixels(w))
            n += p != ms(w).background ? 1 : 0;
        return n;
    }
    // A frame of each widget, called as the shell's timer calls it.
    void frames(std::initializer_list<Widget> ws, int n)
    {
        for (int i = 0; i < n; ++i)
            for (Widget w : ws)
                frame_tick(w);
    }
    // Flies w into a galaxy of its root by its autopilot; false when the
    // root has none or the journey does not arrive.
    bool fly_into_a_galaxy(Widget w)
    {
        const Star &root = ms(w).universe->root;
        std::string to;
        for (int i = 0; i < root.childCount && to.empty(); ++i)
            if (root.children[i].kind == STAR_GALAXY && root.children[i].readable)
                to = root.children[i].path;
        if (to.empty())
            return false;
        std::vector<char> param(to.begin(), to.end());
        param.push_back('\0');
        String params[] = {param.data()};
        XtCallActionProc(w, "flyTo", nullptr, params, 1);
        for (int i = 0; i < 600 && ms(w).journey.target != nullptr; ++i)
            frame_tick(w);
        return ms(w).flight.viewpoint.depth == 1 && current(w).path == to;
    }

    e2e::XtApp app;
};

TEST_F(TwoWidgets, EachFliesOnItsOwnStarsAndOutlivesTheOther)
{
    const Widget first = app.create_screen(320, 240);
    ASSERT_TRUE(fly_into_a_galaxy(first)) << "the test machine's / has no readable directory";
    const Star &inside = current(first);
    ASSERT_TRUE(inside.scanned);
    const std::vector<std::string> insideStars = star_names(inside);

    // The second widget starts while the first is inside a galaxy: its start
    // scans "/" into a tree of its own.
    const Widget shell = XtVaAppCreateShell("dirnaut", "Dirnaut", applicationShellWidgetClass, app.display(), nullptr);
    const Widget second = XtVaCreateManagedWidget("screen1", mainScreenWidgetClass, shell, XtNwidth, 320, XtNheight,
                                                  240, nullptr);
    XtRealizeWidget(shell);
    app.process_pending();
    EXPECT_NE(ms(first).universe, ms(second).universe);
    EXPECT_NE(ms(second).flight.viewpoint.levels[0].galaxy, ms(first).flight.viewpoint.levels[0].galaxy);
    ASSERT_EQ(&current(first), &inside);
    EXPECT_TRUE(inside.scanned);
    EXPECT_EQ(star_names(inside), insideStars);

    // Both fly: the first turns inside its galaxy, the second heads for its
    // root's centre from the start view, where the galaxy the first is in
    // looks small enough for the second's frames to let it go.
    String turn[] = {const_cast<char *>("0.2"), const_cast<char *>("0")};
    XtCallActionProc(first, "moveCursorTo", nullptr, turn, 2);
    String ahead[] = {const_cast<char *>("0.02")};
    XtCallActionProc(second, "setVelocity", nullptr, ahead, 1);
    frames({first, second}, 2);
    const std::vector<unsigned long> firstBefore = pixels(first), secondBefore = pixels(second);
    frames({first, second}, 20);
    EXPECT_NE(pixels(first), firstBefore);    // it turned
    EXPECT_NE(pixels(second), secondBefore);  // it flew
    EXPECT_GT(drawn(second), 100);
    ASSERT_EQ(&current(first), &inside);
    EXPECT_TRUE(inside.scanned);
    EXPECT_EQ(star_names(inside), insideStars);

    // The second goes, with its tree; the first draws on.
    XtDestroyWidget(shell);
    app.process_pending();
    const std::vector<unsigned long> firstLast = pixels(first);
    frames({first}, 10);
    EXPECT_NE(pixels(first), firstLast);  // still turning
    EXPECT_GT(drawn(first), 100);
    ASSERT_EQ(&current(first), &inside);
    EXPECT_EQ(star_names(inside), insideStars);

    // And it flies home and out through the same root as before.
    XtCallActionProc(first, "home", nullptr, nullptr, 0);
    frames({first}, 3);
    EXPECT_EQ(ms(first).flight.viewpoint.depth, 0);
    EXPECT_EQ(ms(first).flight.viewpoint.levels[0].galaxy, &ms(first).universe->root);
    EXPECT_GT(drawn(first), 100);
}

}  // namespace
