// The message overlay on a real window.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>

#include <climits>
#include <string>

#include "hud/message.h"
#include "tests/e2e/harness.h"
#include "tests/support/xt_app.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/frame_tick.h"
#include "widget/instruments.h"
#include "widget/notices.h"

namespace {

// Where a centred line of this text starts, by the alert font's advance widths.
int centred_left(Widget w, const std::string &text)
{
    return screen_part(w).view.centerX -
           XTextWidth(screen_part(w).alertFont, text.c_str(), static_cast<int>(text.size())) / 2;
}

using e2e::Box;

// A message laid over the window as the widget lays its notices, drawn from
// the widget's state now.
bool show(Widget w, const std::string &text)
{
    return show_notice(w, hud_frame(screen_part(w)), text);
}

Box red_box(const e2e::Image &img, std::uint32_t red, int y0 = 0, int y1 = INT_MAX)
{
    return e2e::colour_box(img, red, y0, y1);
}

class Message : public testing::Test {
protected:
    void SetUp() override
    {
        w = app.create_screen(640, 480);
        red = e2e::rgb_of(app.display(), "red");
    }
    e2e::Image window() { return e2e::grab(app.display(), XtWindow(w)); }

    e2e::XtApp app;
    Widget w = nullptr;
    std::uint32_t red = 0;
};

TEST_F(Message, LinesAreCentredWithBaselinesFortyApart)
{
    frame_tick(w);
    EXPECT_TRUE(show(w, "ABCDEF\nHIJ\n"));
    EXPECT_TRUE(screen_part(w).messageShown);
    const e2e::Image img = window();
    // Capitals stand on the baseline: their lowest row is just above it.
    const Box first = red_box(img, red, 0, 201), second = red_box(img, red, 201, 241);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(first.bottom, 199);
    EXPECT_EQ(second.bottom, 239);
    EXPECT_TRUE(red_box(img, red, 241).empty());
    EXPECT_NEAR(first.left, centred_left(w, "ABCDEF"), 3);
    EXPECT_NEAR(second.left, centred_left(w, "HIJ"), 3);
    EXPECT_NEAR(first.centre(), 320, 4);
    EXPECT_GT(first.width(), second.width());
}

TEST_F(Message, ASecondMessageBeforeTheNextFrameIsDropped)
{
    frame_tick(w);
    EXPECT_TRUE(show(w, "I\n"));
    EXPECT_FALSE(show(w, "WWWWWWWWWWWW\n"));
    const Box narrow = red_box(window(), red);
    ASSERT_FALSE(narrow.empty());
    EXPECT_LT(narrow.width(), 20);

    frame_tick(w);  // the copy covers the message and the overlay is enabled again
    EXPECT_TRUE(red_box(window(), red).empty());
    EXPECT_TRUE(show(w, "WWWWWWWWWWWW\n"));
    EXPECT_GT(red_box(window(), red).width(), 100);
}

// Whatever the frame draws of the instruments, once it is drawn its copy
// covers the message and the next one shows; a frame at rest changes nothing.
TEST_F(Message, EveryDrawnFrameLetsTheNextMessageShow)
{
    MainScreenPart &ms = screen_part(w);
    const Boolean switches[][2] = {{True, True}, {False, False}, {True, False}, {False, True}};
    for (const auto &s : switches) {
        ms.showInfo = s[0];
        ms.showMeasure = s[1];
        bool rest = false;  // a frame drawing nothing: the scans near the viewer are in
        for (int i = 0; i < 500 && !rest; ++i) {
            const unsigned long before = ms.framesDrawn;
            frame_tick(w);
            rest = ms.framesDrawn == before;
        }
        ASSERT_TRUE(rest);
        ASSERT_TRUE(show(w, "I\n"));
        const unsigned long drawn = ms.framesDrawn;
        EXPECT_FALSE(show(w, "I\n"));
        frame_tick(w);
        EXPECT_EQ(ms.framesDrawn, drawn + 1) << "a message over the window is never left at rest";
        EXPECT_FALSE(ms.messageShown);
        EXPECT_TRUE(red_box(window(), red).empty());
    }
}

TEST_F(Message, ScanNoticeComesFromTheRequestPass)
{
    frame_tick(w);
    const Star &top = screen_part(w).universe->root;
    Star *galaxy = nullptr;
    for (int i = 0; i < top.childCount && galaxy == nullptr; ++i)
        if (top.children[i].kind == STAR_GALAXY && !top.children[i].scanned)
            galaxy = &top.children[i];
    ASSERT_NE(galaxy, nullptr) << "the test machine's / has no directory";
    galaxy->request = REQUEST_SCAN;
    frame_tick(w);
    EXPECT_TRUE(galaxy->scanned);
    const e2e::Image img = window();
    const Box words = red_box(img, red, 150, 205), path = red_box(img, red, 205, 250);
    ASSERT_FALSE(words.empty());
    ASSERT_FALSE(path.empty());
    EXPECT_NEAR(words.left, centred_left(w, "Scanning..."), 3);
    EXPECT_NEAR(path.left, centred_left(w, galaxy->path), 3);
    EXPECT_LE(words.bottom, 200 + 8);  // "Scanning..." has one descender, the g
    EXPECT_GE(words.bottom, 199);
}

TEST_F(Message, UserTextIsNeverAFormat)
{
    frame_tick(w);
    EXPECT_TRUE(show_alert(w, "%n%s%d%x %% %\n"));
    EXPECT_TRUE(screen_part(w).messageShown);
    EXPECT_FALSE(red_box(window(), red).empty());
}

TEST_F(Message, OverlongTextIsCutAndItsLastLineKept)
{
    frame_tick(w);
    const std::string path = "/" + std::string(3000, 'W') + "/";
    show(w, scan_notice_text(path.c_str()));
    const e2e::Image img = window();
    EXPECT_FALSE(red_box(img, red, 205, 250).empty());  // the cut path line is still drawn
}

// In a UTF-8 locale the scanning message shows a path's characters, centred
// on what is drawn: with the default (Latin-1) alert font the Greek letters
// are question marks, with an ISO 10646 font they are themselves.
TEST_F(Message, AUtf8PathIsCentredOnItsDrawnCharacters)
{
    e2e::CtypeLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.ok());
    const std::string path = "/\xce\x95\xce\xbb\xce\xbb\xce\xb7\xce\xbd\xce\xb9\xce\xba\xce\xac/";
    frame_tick(w);
    show(w, scan_notice_text(path.c_str()));
    const Box latin1 = red_box(window(), red, 205, 250);
    ASSERT_FALSE(latin1.empty());
    EXPECT_NEAR(latin1.left, centred_left(w, "/" + std::string(8, '?') + "/"), 3);

    e2e::XtApp wide({"*alertFont: -misc-fixed-medium-r-normal--18-120-100-100-c-90-iso10646-1"});
    Widget v = wide.create_screen(640, 480);
    frame_tick(v);
    show(v, scan_notice_text(path.c_str()));
    const XChar2b letters[] = {{0, '/'},  {3, 0x95}, {3, 0xBB}, {3, 0xBB}, {3, 0xB7},
                               {3, 0xBD}, {3, 0xB9}, {3, 0xBA}, {3, 0xAC}, {0, '/'}};
    XFontStruct *font = screen_part(v).alertFont;
    ASSERT_NE(font, nullptr);
    const Box greek = red_box(e2e::grab(wide.display(), XtWindow(v)), red, 205, 250);
    ASSERT_FALSE(greek.empty());
    EXPECT_NEAR(greek.left, 320 - XTextWidth16(font, letters, 10) / 2, 3);
    EXPECT_LT(greek.width(), XTextWidth(font, path.c_str(), static_cast<int>(path.size())) / 2 + 10);
}

TEST_F(Message, NothingIsDrawnBeforeTheFirstFrameOrAfterAResize)
{
    EXPECT_FALSE(show_alert(w, "early\n"));
    EXPECT_FALSE(screen_part(w).messageShown);
    frame_tick(w);
    XtResizeWidget(app.shell(), 500, 400, 0);  // the alert GC is gone until the next frame
    EXPECT_FALSE(show_alert(w, "between\n"));
    EXPECT_FALSE(screen_part(w).messageShown);
    XSync(app.display(), False);
    EXPECT_TRUE(red_box(window(), red).empty());
}

}  // namespace
