// Surfaces, resize and expose of a real MainScreen widget, frame by frame.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>

#include "render/fonts.h"
#include "tests/e2e/harness.h"
#include "tests/support/xt_app.h"
#include "widget/MainScreenP.h"
#include "widget/frame_tick.h"

namespace {

using e2e::grab;
using e2e::rgb_of;

// Paints a rectangle of a named colour onto a window or pixmap with a short-lived GC. The tests
// use it to plant a marker that the widget must later overwrite or copy.
void fill(Display *dpy, Drawable d, const char *colour, int x, int y, int w, int h)
{
    GC gc = XCreateGC(dpy, d, 0, nullptr);
    XSetForeground(dpy, gc, rgb_of(dpy, colour));
    XFillRectangle(dpy, d, gc, x, y, w, h);
    XFreeGC(dpy, gc);
    // The sync makes the server apply the fill before the caller grabs pixels, so the grab cannot
    // read the drawable from before the fill.
    XSync(dpy, False);
}

// Each test gets a fresh XtApp, so no widget, pixmap or GC carries over from one test to the next.
class Surfaces : public testing::Test {
protected:
    e2e::XtApp app;
};

// Before any frame the widget has no pixmap. The first frame_tick creates it, sets the view centre
// to half the size (640/2 = 320, 480/2 = 240) and builds every pen set from its resource list.
TEST_F(Surfaces, FirstFrameBuildsEverySetFromItsList)
{
    Widget w = app.create_screen(640, 480);
    MainScreenPart &ms = screen_part(w);
    EXPECT_EQ(ms.pixmap, static_cast<Pixmap>(None));
    frame_tick(w);
    ASSERT_NE(ms.pixmap, static_cast<Pixmap>(None));
    EXPECT_EQ(ms.view.centerX, 320);
    EXPECT_EQ(ms.view.centerY, 240);
    EXPECT_EQ(ms.hud.headingTapeArea.x, 214);
    // The planet GC set has one GC per entry of the innerPlanetColors list, which has four here.
    EXPECT_EQ(ms.pens.planetGCSets[1][1]->count, ms.innerPlanetColors->count);
    EXPECT_EQ(ms.pens.planetGCSets[1][1]->count, 4);
    EXPECT_EQ(ms.pens.galaxyGCSets[0][1]->count, 2);
    EXPECT_EQ(ms.pens.wormholeGCSets[1]->count, 1);
    // Both label font sets share the same five font structs, and each height is that font's ascent
    // plus descent. Each set still has GCs of its own.
    ASSERT_EQ(ms.pens.labelFontSets[0]->count, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ms.pens.labelFontSets[0]->fonts[i], ms.pens.labelFontSets[1]->fonts[i]);
        EXPECT_EQ(ms.pens.labelFontSets[0]->heights[i],
                  ms.labelFonts->fonts[i]->ascent + ms.labelFonts->fonts[i]->descent);
        EXPECT_NE(ms.pens.labelFontSets[0]->gcs[i], ms.pens.labelFontSets[1]->gcs[i]);
    }
    // The far corner pixel shows the background colour, so the frame covered and copied the whole
    // 640 by 480 area.
    const e2e::Image img = grab(app.display(), XtWindow(w));
    EXPECT_EQ(img.at(639, 479), rgb_of(app.display(), "rgb:0/0/2"));
}

// A resize drops the pixmap and the next frame rebuilds it. The yellow patch fills the window's
// last 10 by 10 pixels, and it is gone after the frame only if the new pixmap spans the full 800
// by 600 and was copied over it.
TEST_F(Surfaces, ResizeDropsThemAndTheNextFrameRebuildsAtTheNewSize)
{
    Widget w = app.create_screen(640, 480);
    MainScreenPart &ms = screen_part(w);
    // The shell passes its new size on to screen1, whose resize procedure runs.
    XtResizeWidget(app.shell(), 700, 500, 0);  // before any frame: nothing to drop
    ASSERT_EQ(w->core.width, 700);
    EXPECT_EQ(ms.pixmap, static_cast<Pixmap>(None));
    frame_tick(w);
    EXPECT_EQ(ms.view.centerX, 350);

    XtResizeWidget(app.shell(), 800, 600, 0);
    EXPECT_EQ(ms.pixmap, static_cast<Pixmap>(None));
    fill(app.display(), XtWindow(w), "yellow", 790, 590, 10, 10);
    frame_tick(w);
    EXPECT_EQ(ms.view.centerX, 400);
    EXPECT_EQ(ms.view.centerY, 300);
    // Integer division gives 800 / 3 = 266.
    EXPECT_EQ(ms.hud.headingTapeArea.width, 800 / 3);
    EXPECT_EQ(grab(app.display(), XtWindow(w)).at(795, 595), rgb_of(app.display(), "rgb:0/0/2"));
}

TEST_F(Surfaces, ExposeCopiesThePixmapOnlyOnceItExists)
{
    Widget w = app.create_screen(640, 480);
    Display *dpy = app.display();
    const std::uint32_t yellow = rgb_of(dpy, "yellow");

    // An expose before the first frame draws nothing (and must not fail).
    XClearArea(dpy, XtWindow(w), 0, 0, 0, 0, True);
    app.process_pending();
    // With no pixmap yet, the Expose handler copies nothing, so the test point is still not
    // yellow.
    EXPECT_NE(grab(dpy, XtWindow(w)).at(10, 10), yellow);

    frame_tick(w);
    // Yellow painted straight into the pixmap reaches the window only when something copies it,
    // and the grab confirms it has not reached the window yet.
    fill(dpy, screen_part(w).pixmap, "yellow", 0, 0, 20, 20);
    EXPECT_NE(grab(dpy, XtWindow(w)).at(10, 10), yellow);
    // Zero width and height clear to the window's edges, and exposures True makes the server
    // report the whole window as exposed.
    XClearArea(dpy, XtWindow(w), 0, 0, 0, 0, True);  // the server sends an Expose
    app.process_pending();
    EXPECT_EQ(grab(dpy, XtWindow(w)).at(10, 10), yellow);
}

TEST_F(Surfaces, ListsThatFailedEntirelyStillGiveOneEntry)
{
    Widget w = app.create_screen(320, 200);
    MainScreenPart &ms = screen_part(w);
    // As after a value and a default that both failed to convert.
    ms.labelFonts = nullptr;
    ms.innerPlanetColors = nullptr;
    ms.infoFont = nullptr;
    frame_tick(w);
    ASSERT_EQ(ms.pens.labelFontSets[1]->count, 1);
    XFontStruct *font = server_default_font(app.display());
    EXPECT_EQ(ms.pens.labelFontSets[1]->fonts[0], font);
    EXPECT_EQ(ms.pens.labelFontSets[1]->heights[0], font->ascent + font->descent);
    EXPECT_EQ(ms.pens.planetGCSets[1][1]->count, 1);
    // The default font's GC draws text without a server error.
    XDrawString(app.display(), ms.pixmap, ms.pens.labelFontSets[1]->gcs[0], 10, 20, "label", 5);
    XDrawString(app.display(), ms.pixmap, ms.hud.infoGC, 10, 40, "info", 4);
    // Syncing makes any error from the two draws arrive here. The second frame_tick checks that a
    // frame also runs on the fallback sets once they already exist.
    XSync(app.display(), False);
    frame_tick(w);
}

}  // namespace
