// The actions that take the star under the pointer, on a real widget inside a
// fixture directory: the pointer moved onto another star and the action fired
// in the same batch of events, before any frame, act on the star under the
// pointer where the event happened, not on the one the last frame picked.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "tests/e2e/harness.h"
#include "tests/support/xt_app.h"
#include "tests/universe/universe_fixture.h"
#include "universe/star.h"
#include "widget/MainScreenP.h"
#include "widget/copy_path.h"
#include "widget/fly_to.h"
#include "widget/frame_tick.h"

namespace {

using fixture::make_file;
using fixture::TempDir;

struct Place {
    int x = 0, y = 0;
    Star *star = nullptr;
};

class EventPick : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char *name : {"alder", "birch", "cedar", "elm", "fir", "hazel", "larch", "maple", "oak", "yew"})
            make_file(dir / name, 4096);
        app = std::make_unique<e2e::XtApp>(
            std::vector<std::string>{"*startGalaxy: " + dir.path(), "*runCommands: True"});
        w = app->create_screen(640, 480);
        ms = &screen_part(w);
        for (int i = 0; i < 3; ++i)
            frame_tick(w);
        ms->flight.frozen = True;  // the cursor off the centre turns nothing
    }

    // The star the frame picks with the cursor at (x, y).
    Star *frame_pick(int x, int y)
    {
        ms->cursorOp = nullptr;  // not the real pointer's place: the test's
        ms->flight.cursorDx = x - ms->view.centerX;
        ms->flight.cursorDy = y - ms->view.centerY;
        frame_tick(w);
        return ms->pickedStar;
    }

    // Two places in the window over two different planets, as the frames pick.
    bool two_planets(Place &a, Place &b)
    {
        for (int y = 20; y < 480; y += 20)
            for (int x = 20; x < 640; x += 20) {
                Star *s = frame_pick(x, y);
                if (s == nullptr || s->kind != STAR_PLANET)
                    continue;
                if (a.star == nullptr)
                    a = {x, y, s};
                else if (s != a.star) {
                    b = {x, y, s};
                    return true;
                }
            }
        return false;
    }

    XEvent event_at(int type, int x, int y)
    {
        XEvent e{};
        e.xany.type = type;
        e.xany.display = app->display();
        e.xany.window = XtWindow(w);
        if (type == MotionNotify) {
            e.xmotion.x = x;
            e.xmotion.y = y;
            e.xmotion.same_screen = True;
        } else {
            e.xbutton.x = x;
            e.xbutton.y = y;
            e.xbutton.button = Button2;
            e.xbutton.same_screen = True;
        }
        return e;
    }

    void act(const char *name, XEvent &event, std::vector<std::string> params = {})
    {
        std::vector<char *> p;
        for (std::string &s : params)
            p.push_back(s.data());
        p.push_back(nullptr);
        XtCallActionProc(w, name, &event, p.data(), static_cast<Cardinal>(params.size()));
    }

    static std::string path_of(const Star *s) { return std::string(s->parent->path) + s->name; }

    TempDir dir{"event-pick"};
    std::unique_ptr<e2e::XtApp> app;
    Widget w = nullptr;
    MainScreenPart *ms = nullptr;
};

TEST_F(EventPick, ActionsTakeTheStarUnderThePointerWhereTheEventHappened)
{
    Place a, b;
    ASSERT_TRUE(two_planets(a, b)) << "the fixture's planets are not in sight";
    struct Row {
        const char *action;
        std::vector<std::string> params;
        // What the action did it to: the path it took.
        std::function<std::string(MainScreenPart &)> took;
    };
    const Row rows[] = {
        {"flyTo", {}, [](MainScreenPart &m) { return m.journey.target ? std::string(m.journey.target) : ""; }},
        {"copyPath", {}, [](MainScreenPart &m) { return m.copiedPath ? std::string(m.copiedPath) : ""; }},
        {"open",
         {"touch %s.opened"},
         [&](MainScreenPart &) {
             const std::string opened[] = {path_of(a.star) + ".opened", path_of(b.star) + ".opened"};
             for (int i = 0; i < 2000; ++i) {
                 for (const std::string &o : opened)
                     if (access(o.c_str(), F_OK) == 0) {
                         unlink(o.c_str());
                         return o.substr(0, o.size() - 7);
                     }
                 usleep(10000);
             }
             return std::string();
         }},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.action);
        // The last frame drew the cursor over a.
        ASSERT_EQ(frame_pick(a.x, a.y), a.star);
        // In one batch: the pointer moves onto b, then the action; no frame between.
        XEvent motion = event_at(MotionNotify, b.x, b.y);
        act("moveCursor", motion);
        XEvent button = event_at(ButtonRelease, b.x, b.y);
        act(r.action, button, r.params);
        EXPECT_EQ(r.took(*ms), path_of(b.star));
        take_controls(*ms);
    }
}

// Where the pointer has not moved, the pick between frames is the frame's
// own: the same circles in the same order, galaxies and planets alike.
TEST_F(EventPick, WithoutAMoveThePickIsTheFramesOwn)
{
    ms->runCommands = False;
    int compared = 0, planets = 0;
    for (int y = 10; y < 480; y += 30)
        for (int x = 10; x < 640; x += 30) {
            Star *framePick = frame_pick(x, y);
            XEvent button = event_at(ButtonRelease, x, y);
            act("copyPath", button);
            ASSERT_NE(ms->copiedPath, nullptr);
            char *expected = path_to_copy(w, framePick);
            ASSERT_NE(expected, nullptr);
            EXPECT_STREQ(ms->copiedPath, expected) << "at " << x << "," << y;
            XtFree(expected);
            ++compared;
            planets += framePick != nullptr && framePick->kind == STAR_PLANET;
        }
    EXPECT_GT(planets, 0);
    EXPECT_GT(compared, planets);  // the galaxy round the viewer, between them
}

}  // namespace
