/*
 * Checks TraceCheck against hand-written strace lines: which writes, opens and file-changing calls
 * count as violations, how the quiet stretch between event-loop waits is measured, which opened
 * directories are kept, and how threads and pipes the program makes are tied to it. Each test
 * builds its own checker for program pid 100 and feeds lines in time order. Most tests first feed
 * a poll on descriptor 3, so that 3 is taken as the X connection.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/soak/trace_check.h"

namespace {

// One trace line, and whether feeding it after the opening poll adds exactly one violation or
// none.
struct LineCase {
    const char *line;
    bool violation;
};

// The program is 100; it waits on its X connection, descriptor 3.
const LineCase kLines[] = {
    {"100 10.000100 write(0x2, 0x5555, 0x20) = 32", false},
    {"100 10.000200 writev(0x3, 0x7ffd, 0x3) = 5292", false},
    {"100 10.000300 write(0x1, 0x5555, 0x20) = 32", true},
    {"100 10.000400 pwrite64(0x5, 0x5555, 0x20, 0) = 32", true},
    {"100 10.000500 openat(AT_FDCWD, \"/usr/\", O_RDONLY|O_NONBLOCK|O_CLOEXEC|O_DIRECTORY) = 5", false},
    {"100 10.000600 openat(AT_FDCWD, \"/proc/self/maps\", O_RDONLY|O_CLOEXEC) = 5", false},
    {"100 10.000700 openat(AT_FDCWD, \"/tmp/x\", O_WRONLY|O_CREAT|O_TRUNC, 0644) = 5", true},
    {"100 10.000800 openat(AT_FDCWD, \"/etc/x\", O_RDWR) = 5", true},
    {"100 10.000900 open(\"/tmp/log\", O_WRONLY|O_APPEND) = 5", true},
    {"100 10.001000 openat(AT_FDCWD, \"/names/O_CREAT\\\"O_RDWR/\", O_RDONLY|O_DIRECTORY) = 5", false},
    {"100 10.001100 unlink(\"/tmp/x\") = 0", true},
    {"100 10.001200 renameat2(AT_FDCWD, \"a\", AT_FDCWD, \"b\", 0) = 0", true},
    {"100 10.001300 fchmod(5, 0644) = 0", true},
    {"100 10.001400 mkdir(\"/tmp/d\", 0700) = -1 EEXIST (File exists)", true},
    {"100 10.001500 execve(\"/bin/sh\", [\"sh\"], 0x7ffd /* 3 vars */) = 0", true},
    {"101 10.001600 write(0x2, 0x5555, 0x20) = 32", true},
    {"100 10.001700 <... poll resumed>) = 0 (Timeout)", false},
    {"100 10.001800 --- SIGWINCH {si_signo=SIGWINCH} ---", false},
};

TEST(TraceCheck, AllowsOnlyStandardErrorTheXConnectionAndReading)
{
    for (const LineCase &c : kLines) {
        SCOPED_TRACE(c.line);
        // A fresh checker for each line keeps each case's count apart from the others.
        soak::TraceCheck check(100);
        // The poll's "fd=3" makes descriptor 3 the X connection, so the writev to 0x3 passes while
        // writes to 0x1 and 0x5 fail.
        check.feed("100 10.000000 poll([{fd=3, events=POLLIN}], 1, 50) = 0 (Timeout)");
        // In the /names/ case the escaped quote keeps O_CREAT and O_RDWR inside the path, so only
        // the flags after the closing quote are checked.
        check.feed(c.line);
        EXPECT_EQ(check.verdict(10.01).violations.size(), c.violation ? 1u : 0u);
    }
}

TEST(TraceCheck, WritesBeforeTheFirstWaitAllowOnlyStandardError)
{
    soak::TraceCheck check(100);
    // No wait has named the X connection yet, so this writev to descriptor 3 is a violation while
    // the write to standard error passes: one in all.
    check.feed("100 9.0 writev(0x3, 0x7ffd, 0x3) = 5292");
    check.feed("100 9.1 write(0x2, 0x5555, 0x20) = 32");
    EXPECT_EQ(check.verdict(9.2).violations.size(), 1u);
}

TEST(TraceCheck, LongestQuietStretchCountsTheEndAndResumedWaitsDoNot)
{
    soak::TraceCheck check(100);
    EXPECT_LT(check.verdict(1).longestQuiet, 0);  // no wait at all is no sign of life
    // The unfinished poll already counts as a wait at 1.0, and its resumed line at 5.5 is skipped.
    // The gaps are then 6.0 (to 7.0) and 0.5 (to the select), with three waits in all.
    check.feed("100 1.0 poll([{fd=3, events=POLLIN}], 1, 50 <unfinished ...>");
    check.feed("100 5.5 <... poll resumed>) = 0 (Timeout)");
    check.feed("100 7.0 poll([{fd=3, events=POLLIN}], 1, 50) = 0 (Timeout)");
    check.feed("100 7.5 select(4, [3], NULL, NULL, {tv_sec=0, tv_usec=50000}) = 0 (Timeout)");
    soak::TraceVerdict v = check.verdict(8.0);
    EXPECT_DOUBLE_EQ(v.longestQuiet, 6.0);
    EXPECT_EQ(v.waits, 3);
    // With the end at 20.0, the stretch after the last wait (20.0 - 7.5 = 12.5) is the longest.
    v = check.verdict(20.0);
    EXPECT_DOUBLE_EQ(v.longestQuiet, 12.5);
}

TEST(TraceCheck, CollectsOpenedDirectoriesOnce)
{
    soak::TraceCheck check(100);
    for (const char *line :
         {"100 1.0 openat(AT_FDCWD, \"/usr/\", O_RDONLY|O_NONBLOCK|O_CLOEXEC|O_DIRECTORY) = 5",
          "100 1.1 openat(AT_FDCWD, \"/usr/\", O_RDONLY|O_NONBLOCK|O_CLOEXEC|O_DIRECTORY) = 5",
          "100 1.2 openat(AT_FDCWD, \"/others/private/\", O_RDONLY|O_DIRECTORY) = -1 EACCES (Permission denied)",
          "100 1.3 openat(AT_FDCWD, \"/names/\\377/\", O_RDONLY|O_DIRECTORY) = 6",
          "100 1.4 openat(AT_FDCWD, \"/etc/hosts\", O_RDONLY) = 6",
          "100 1.5 openat(AT_FDCWD, \"/links/\", O_RDONLY|O_DIRECTORY) = 6"})
        check.feed(line);
    // The repeated /usr/ is kept once; the failed open, the path with the \377 escape and the open
    // without O_DIRECTORY are left out.
    EXPECT_EQ(check.opened_directories(), (std::vector<std::string>{"/usr/", "/links/"}));
}

TEST(TraceCheck, ThreadsTheProgramStartsAreHeldToItsRules)
{
    soak::TraceCheck check(100);
    check.feed("100 1.0 poll([{fd=3, events=POLLIN}], 1, 50) = 0 (Timeout)");
    // Thread ids come from a clone's result: 101 from this line and 102 from the resumed line,
    // since the unfinished line carries no result yet.
    check.feed("100 1.1 clone3({flags=CLONE_VM|CLONE_THREAD, child_tid=0x7f00}, 88) = 101");
    check.feed("100 1.2 clone3({flags=CLONE_VM|CLONE_THREAD, child_tid=0x7f00} <unfinished ...>");
    check.feed("100 1.3 <... clone3 resumed> => {parent_tid=[102]}, 88) = 102");
    // The scans' threads read directories; a path that names clone is no thread.
    check.feed("101 1.4 openat(AT_FDCWD, \"/usr/\", O_RDONLY|O_NONBLOCK|O_CLOEXEC|O_DIRECTORY) = 8");
    check.feed("102 1.5 openat(AT_FDCWD, \"/clone/\", O_RDONLY|O_DIRECTORY) = 7");
    EXPECT_TRUE(check.verdict(1.6).violations.empty());
    EXPECT_EQ(check.opened_directories().size(), 2u);
    // But they write nowhere else either, and others stay others.
    check.feed("101 1.7 write(0x8, 0x5555, 0x10) = 16");
    check.feed("103 1.8 openat(AT_FDCWD, \"/etc/\", O_RDONLY|O_DIRECTORY) = 9");
    EXPECT_EQ(check.verdict(1.9).violations.size(), 2u);
}

TEST(TraceCheck, WritesIntoItsOwnPipesAreNoFileAccess)
{
    soak::TraceCheck check(100);
    check.feed("100 1.0 poll([{fd=3, events=POLLIN}], 1, 50) = 0 (Timeout)");
    // Only the second descriptor of the pair, 5, is recorded as a write end.
    check.feed("100 1.1 pipe2([4, 5], 0) = 0");
    check.feed("100 1.2 write(0x5, 0x4eeae8, 0x10) = 16");
    EXPECT_TRUE(check.verdict(1.3).violations.empty());
    check.feed("100 1.4 write(0x4, 0x4eeae8, 0x10) = 16");  // the read end is no write end
    EXPECT_EQ(check.verdict(1.5).violations.size(), 1u);
}

}  // namespace
