// Resources without a default whose value fails to convert.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>

#include "tests/support/xt_app.h"
#include "widget/MainScreen.h"
#include "widget/MainScreenP.h"
#include "widget/frame_tick.h"

namespace {

TEST(Resources, ValueThatFailsToConvertLeavesTheFieldEmpty)
{
    // Each value fails its conversion; with no default to fall back on, the
    // field must stay as if no value had been given, not take the raw text.
    e2e::XtApp app({"*labelFonts: ,,", "*cursorSize: x", "*pitchLimit: y", "*currentGalaxyLineWidth: z"});
    Widget w = app.create_screen(320, 240);
    MainScreenPart &ms = screen_part(w);
    EXPECT_EQ(ms.labelFonts, nullptr);
    EXPECT_EQ(ms.cursorSize, 0);
    EXPECT_EQ(ms.pitchLimit, 0);
    EXPECT_EQ(ms.currentGalaxyLineWidth, 0);

    frame_tick(w);  // and the frame builds its label sets from the server's font
    ASSERT_NE(ms.pens.labelFontSets[0], nullptr);
    EXPECT_EQ(ms.pens.labelFontSets[0]->count, 1);
}

}  // namespace

namespace {

TEST(Resources, PublicNamesWorkInArgumentLists)
{
    // A client sets and reads resources with the names of the public header.
    e2e::XtApp app;
    Arg args[3];
    Cardinal n = 0;
    XtSetArg(args[n], XtNcursorSize, 17), ++n;
    XtSetArg(args[n], XtNshowLabel, False), ++n;
    XtSetArg(args[n], XtNpitchLimit, 45), ++n;
    Widget w = XtCreateWidget("screen", mainScreenWidgetClass, app.shell(), args, n);
    const MainScreenPart &ms = screen_part(w);
    EXPECT_EQ(ms.cursorSize, 17);
    EXPECT_EQ(ms.showLabel, False);
    int pitchLimit = 0;
    XtSetArg(args[0], XtNpitchLimit, &pitchLimit);
    XtGetValues(w, args, 1);
    EXPECT_EQ(pitchLimit, 45);
    XtDestroyWidget(w);
}

}  // namespace
