// The boundary that keeps exceptions out of the toolkit: a wrapped procedure
// keeps its C signature, passes its arguments and result through, and turns
// whatever it throws into one line and a value that says it failed.

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "base/guarded.h"

namespace {

int thrown = 0;  // which exception the procedure below throws; 0: none

int scaled(int x, int *seen)
{
    *seen = x;
    switch (thrown) {
    case 1:
        throw std::bad_alloc();
    case 2:
        throw std::runtime_error("the disk is on fire");
    case 3:
        throw 42;
    default:
        return 2 * x;
    }
}

constexpr char kScaled[] = "scaled";
constexpr int kFailed = -1;

TEST(Guarded, ReturnsWhatTheProcedureReturnsAndSaysNothing)
{
    thrown = 0;
    int (*proc)(int, int *) = guarded<scaled, kScaled>;  // the same C signature
    int seen = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(proc(21, &seen), 42);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(seen, 21);
}

TEST(Guarded, AnExceptionBecomesOneLineAndTheFailedValue)
{
    struct Case {
        int exception;
        const char *line;
    } const cases[] = {
        {1, "scaled: out of memory; skipped\n"},
        {2, "scaled: the disk is on fire; skipped\n"},
        {3, "scaled: an unknown exception; skipped\n"},
    };
    for (const Case &c : cases) {
        thrown = c.exception;
        int seen = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ((guarded<scaled, kScaled>(5, &seen)), 0) << "a zero value by default";
        EXPECT_EQ((guarded<scaled, kScaled, kFailed>(5, &seen)), kFailed) << "or the one given";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(c.line) + c.line);
        EXPECT_EQ(seen, 5);
    }
    thrown = 0;
}

TEST(Guarded, RunGuardedTellsWhetherTheCallReturned)
{
    testing::internal::CaptureStderr();
    bool ran = false;
    EXPECT_TRUE(run_guarded("frame", [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(run_guarded("frame", [] { throw std::bad_alloc(); }));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "frame: out of memory; skipped\n");
}

}  // namespace
