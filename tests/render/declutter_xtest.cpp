// Decluttered labels in the real widget over a directory of 2,000 files seen
// from inside: in every frame no two labels' ink meets, and no label meets
// the info panel's text, measured on the server's own fonts; the same frames
// with the switch off do overlap, so the directory is busy enough to tell.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "navigation/step.h"
#include "render/scene.h"
#include "tests/support/file_tree.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/xt_app.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/frame_inputs.h"
#include "widget/frame_tick.h"

namespace {

constexpr int kEntries = 2000;

// 2,000 files of names from 1 to 40 characters and sizes over six decades.
std::string make_directory()
{
    char pattern[] = "/tmp/dirnaut-declutter-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        return {};
    for (int i = 0; i < kEntries; ++i) {
        const std::string name = "f" + std::to_string(i) + std::string(static_cast<std::size_t>(i * 7 % 40), 'x');
        const int fd = ::open((std::string(pattern) + "/" + name).c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0 || ftruncate(fd, 1L << (i % 20)) != 0)
            return {};
        ::close(fd);
    }
    return pattern;
}

struct TextBox {
    bool label;  // else the info panel's text
    PixelBox box;
};

bool meet(const PixelBox &a, const PixelBox &b)
{
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

class Decluttered : public testing::Test {
protected:
    static void SetUpTestSuite() { dir = make_directory(); }
    static void TearDownTestSuite() { fixture::remove_tree_at(AT_FDCWD, dir.c_str()); }

    void SetUp() override
    {
        ASSERT_FALSE(dir.empty());
        app = std::make_unique<e2e::XtApp>(std::vector<std::string>{"*declutterLabels: True", "*maxStars: 4096",
                                                                    "*scanWait: -1", "*startGalaxy: " + dir});
        w = app->create_screen(640, 480);
        ms = &screen_part(w);
        frame_tick(w);  // the surfaces
        ms->flight.velocity = 0;
    }
    void TearDown() override { app.reset(); }

    // The texts a frame of scene and instruments draws, each with the box
    // its ink takes on the pixmap, by the server's metrics of its font.
    std::vector<TextBox> drawn_texts()
    {
        std::map<GC, std::pair<XFontStruct *, bool>> fonts;
        for (const LabelFontSet *set : ms->pens.labelFontSets)
            for (int i = 0; i < set->count; ++i)
                fonts[set->gcs[i]] = {set->fonts[i], true};
        fonts[ms->hud.infoGC] = {ms->hud.infoFont, false};

        RecordingCanvas recorder(ms->canvas, ms->pixmap);
        const FrameInputs in = frame_inputs(*ms);
        apply_scene(*ms, draw_scene(*ms, in, recorder));
        hud_draw(recorder, in.hud, ms->pickedStar);
        std::vector<TextBox> texts;
        for (const Recorded &r : recorder.calls) {
            if ((r.call != Call::DrawString && r.call != Call::DrawString16) || fonts.count(r.gc) == 0)
                continue;
            const auto [font, label] = fonts[r.gc];
            int direction, ascent, descent;
            XCharStruct all{};
            if (r.call == Call::DrawString)
                XTextExtents(font, recorder.text_of(r), r.v[2], &direction, &ascent, &descent, &all);
            else
                XTextExtents16(font, recorder.wide.data() + r.first, r.v[2], &direction, &ascent, &descent, &all);
            const PixelBox ink{r.v[0] + all.lbearing, r.v[1] - all.ascent, r.v[0] + all.rbearing - 1,
                               r.v[1] + all.descent - 1};
            const PixelBox on{std::max(ink.x0, 0), std::max(ink.y0, 0), std::min(ink.x1, 639), std::min(ink.y1, 479)};
            if (on.x0 <= on.x1 && on.y0 <= on.y1)
                texts.push_back({label, on});
        }
        return texts;
    }

    // Pairs of texts that meet, of which at least one is a label.
    static int overlaps(const std::vector<TextBox> &texts)
    {
        int n = 0;
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                n += (texts[i].label || texts[j].label) && meet(texts[i].box, texts[j].box);
        return n;
    }
    static int labels(const std::vector<TextBox> &texts)
    {
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const TextBox &t) { return t.label; }));
    }

    static std::string dir;
    std::unique_ptr<e2e::XtApp> app;
    Widget w = nullptr;
    MainScreenPart *ms = nullptr;
};
std::string Decluttered::dir;

TEST_F(Decluttered, NoLabelMeetsAnotherOrTheInfoPanelWhileTheViewTurns)
{
    ASSERT_GT(ms->flight.viewpoint.depth, 0) << "not started inside " << dir;
    ASSERT_GE(ms->flight.viewpoint.levels[ms->flight.viewpoint.depth].galaxy->childCount, kEntries);
    int cluttered = 0;
    for (int frame = 0; frame < 8; ++frame) {
        ms->flight.cursorDx = 60;  // turning: labels cross each other and the panel
        ms->flight.cursorDy = frame % 2 == 0 ? 25 : -25;
        navigation_step(ms->flight, ms->view.centerX, ms->view.centerY, ms->pitchLimit);

        const Flight before = ms->flight;
        ms->declutterLabels = False;
        const std::vector<TextBox> all = drawn_texts();
        ms->flight = before;
        ms->declutterLabels = True;
        const std::vector<TextBox> placed = drawn_texts();

        EXPECT_EQ(overlaps(placed), 0) << "frame " << frame;
        EXPECT_GT(labels(placed), 20) << "frame " << frame;
        EXPECT_LT(labels(placed), labels(all)) << "frame " << frame;
        cluttered += overlaps(all) > 0;
    }
    EXPECT_EQ(cluttered, 8) << "every frame without decluttering has overlapping labels";
}

}  // namespace
