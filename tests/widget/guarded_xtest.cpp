// Exceptions stop at the boundary of what the toolkit calls: a frame or an
// action that fails, for want of memory or otherwise, is one line on
// standard error and is skipped, and the widget goes on with the next.

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "tests/support/failing_new.h"
#include "tests/widget/action_fixture.h"
#include "widget/MainScreen.h"
#include "widget/help.h"

namespace {

class Guarded : public testing::Test, public ActionFixture {
protected:
    // One frame, as the toolkit's loop runs it: frames are back to back.
    void frame() { XtAppProcessEvent(app.context(), XtIMTimer); }

    // The widget's frames go on after a failure.
    bool next_frame_armed() { return (XtAppPending(app.context()) & XtIMTimer) != 0; }
};

void failing_operation(Widget, double)
{
    throw std::runtime_error("the operation failed");
}

TEST_F(Guarded, AFrameThatThrowsIsSkippedAndTheNextOneDraws)
{
    ms().flight.cursorDx = 100;  // the view turns: every frame draws
    start_frames(w, 0);
    frame();
    ASSERT_EQ(ms().framesDrawn, 1u);

    // Installed as the actions install theirs; the frame applies it first.
    ms().velocityOp = failing_operation;
    testing::internal::CaptureStderr();
    frame();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "frame: the operation failed; skipped\n");
    EXPECT_EQ(ms().framesDrawn, 1u);
    ASSERT_TRUE(next_frame_armed());

    ms().velocityOp = nullptr;
    frame();
    EXPECT_EQ(ms().framesDrawn, 2u);
    EXPECT_TRUE(next_frame_armed());
}

// The first frame's drawing allocates its record; it fails there, after the
// frame was counted as drawn. The next frame has the same inputs (nothing
// moves) and must still draw and send, or the window would stay empty.
TEST_F(Guarded, AFrameOutOfMemoryInItsDrawingIsDrawnWholeByTheNext)
{
    start_frames(w, 0);
    testing::internal::CaptureStderr();
    failing_new::fail_next();
    frame();
    const bool failed = !failing_new::pending();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "frame: out of memory; skipped\n");
    ASSERT_TRUE(failed);
    EXPECT_EQ(ms().framesDrawn, 1u);
    EXPECT_EQ(ms().framesSent, 0u);
    ASSERT_TRUE(next_frame_armed());

    frame();
    EXPECT_EQ(ms().framesDrawn, 2u);
    EXPECT_EQ(ms().framesSent, 1u);
}

TEST_F(Guarded, AnActionOutOfMemoryIsIgnoredAndWorksTheNextTime)
{
    testing::internal::CaptureStderr();
    failing_new::fail_next();
    XtCallActionProc(w, "help", nullptr, nullptr, 0);  // allocates nothing on its way to the action
    const bool failed = !failing_new::pending();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "help: out of memory; skipped\n");
    ASSERT_TRUE(failed);
    EXPECT_EQ(ms().help, nullptr) << "the panel stays closed";

    act("help");
    ASSERT_NE(ms().help, nullptr);
    EXPECT_FALSE(ms().help->lines.empty());
    start_frames(w, 0);
    frame();
    EXPECT_EQ(ms().framesDrawn, 1u);
    act("help");
    EXPECT_EQ(ms().help, nullptr);
}

}  // namespace
