// The canvases the tests and benchmarks draw through instead of the X
// server: a recorded frame replayed as plain Xlib requests paints what the
// frame painted, and the canvas that draws nothing leaves the scene's
// findings (the star under the cursor, the galaxy to enter, the directory
// requests) as they are on the real server.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>

#include <set>

#include "navigation/step.h"
#include "render/scene.h"
#include "render/x_canvas.h"
#include "tests/render/pixmap_pixels.h"
#include "tests/support/frame_universe.h"
#include "tests/support/null_canvas.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/xt_app.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/frame_inputs.h"
#include "widget/frame_tick.h"

namespace {

// The frame tick's drawing of scene and instruments, on the canvas given.
void draw_frame(MainScreenPart &ms, Canvas &canvas)
{
    const FrameInputs in = frame_inputs(ms);
    canvas.fill_rectangle(ms.pens.backgroundGC, 0, 0, in.hud.view.width, in.hud.view.height);
    apply_scene(ms, draw_scene(ms, in, canvas));
    hud_draw(canvas, in.hud, ms.pickedStar);
}

class Canvases : public testing::Test {
protected:
    void SetUp() override
    {
        w = app.create_screen(320, 240);  // starts the universe: the synthetic one goes in after
        ms = &screen_part(w);
        build_frame_universe(universe, ms->universe->root, 20, 256);
        frame_tick(w);  // builds the surfaces
        ms->flight.velocity = 0;
        ms->flight.viewpoint.levels[0].position = Vec3{0, 0.1, -1.6};
        ms->flight.cursorDx = 90;  // turning: galaxies cross the edges of the view
        ms->flight.cursorDy = 20;
    }
    std::vector<unsigned long> pixels()
    {
        return pixmap_pixels(app.display(), ms->pixmap, w->core.width, w->core.height);
    }

    e2e::XtApp app;
    FrameUniverse universe;  // given back before the widget goes
    Widget w = nullptr;
    MainScreenPart *ms = nullptr;
};

TEST_F(Canvases, AReplayedFramePaintsWhatTheFramePainted)
{
    std::set<Call> kinds;
    for (int frame = 0; frame < 12; ++frame) {
        navigation_step(ms->flight, ms->view.centerX, ms->view.centerY, ms->pitchLimit);
        RecordingCanvas recorder(ms->canvas, ms->pixmap);
        draw_frame(*ms, recorder);
        const auto drawn = pixels();
        ASSERT_FALSE(recorder.calls.empty());
        for (const Recorded &r : recorder.calls)
            kinds.insert(r.call);

        XFillRectangle(app.display(), ms->pixmap, ms->pens.backgroundGC, 0, 0, 320, 240);
        recorder.replay(app.display());
        ASSERT_EQ(pixels(), drawn) << "frame " << frame;
    }
    // The scene and the instruments used the calls that carry lists, texts,
    // line attributes and clips: each is replayed with its arguments.
    for (const Call c : {Call::FillRectangles, Call::DrawPoints, Call::DrawSegments, Call::DrawString, Call::TextWidth,
                         Call::SetLineAttributes, Call::SetClip, Call::DrawLine, Call::FillRectangle})
        EXPECT_EQ(kinds.count(c), 1u) << static_cast<int>(c);
}

TEST_F(Canvases, DrawingNothingFindsWhatTheServerFrameFinds)
{
    // Straight into the universe, so that galaxies come near enough to be
    // scanned and entered; every frame drawn twice from the same state.
    ms->flight.cursorDx = 0;
    ms->flight.cursorDy = 0;
    NullCanvas nothing;
    int entered = 0, picked = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Flight &f = ms->flight;
        vec3_add(f.viewpoint.levels[f.viewpoint.depth].position, f.viewpoint.forward.x * 0.03,
                 f.viewpoint.forward.y * 0.03, f.viewpoint.forward.z * 0.03);
        f.cursorDx = (frame * 37) % 120 - 60;  // the pick test wanders over the view
        f.cursorDy = (frame * 23) % 90 - 45;
        const Flight before = f;
        apply_scene(*ms, draw_scene(*ms, frame_inputs(*ms), *ms->canvas));
        const Flight real = f;
        const Star *realPick = ms->pickedStar;
        f = before;
        apply_scene(*ms, draw_scene(*ms, frame_inputs(*ms), nothing));
        EXPECT_EQ(ms->pickedStar, realPick) << "frame " << frame;
        EXPECT_EQ(f.viewpoint.depth, real.viewpoint.depth) << "frame " << frame;
        EXPECT_EQ(f.velocity, real.velocity) << "frame " << frame;
        entered += f.viewpoint.depth > before.viewpoint.depth;
        picked += realPick != nullptr;
    }
    EXPECT_GT(picked, 0);
    EXPECT_GT(entered, 0);
}

}  // namespace
