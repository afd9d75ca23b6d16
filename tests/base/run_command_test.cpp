// Starting commands detached, with real processes: the command runs with its
// arguments as given, its standard input empty and in a session of its own;
// a failure to start is told; nothing is left behind as a zombie.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "base/run_command.h"
#include "tests/support/read_file.h"
#include "tests/support/zombies.h"

namespace {

bool wait_for(const std::function<bool()> &cond)
{
    // Generous: the command runs on its own, on a busy machine.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

class RunCommand : public testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/dirnaut-run-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    std::string dir;
};

TEST_F(RunCommand, ArgumentsArriveAsGivenWithEmptyInputInOwnSession)
{
    const std::string out = dir + "/out";
    const std::string odd = "a b'c\";d $(x) *";
    // The script records its arguments, what its input holds and whether its
    // session is this process's.
    const std::string script =
        "for a in \"$@\"; do printf '[%s]' \"$a\"; done; echo; "
        "wc -c | tr -d ' '; "
        "cut -d' ' -f6 /proc/$$/stat";
    // This process's input holds bytes the command must not see.
    int feed[2];
    ASSERT_EQ(pipe(feed), 0);
    ASSERT_EQ(write(feed[1], "leak", 4), 4);
    close(feed[1]);
    const int savedInput = dup(STDIN_FILENO);
    dup2(feed[0], STDIN_FILENO);
    close(feed[0]);
    const int started = run_detached(
        {"sh", "-c", "{ " + script + "; } > " + out + ".tmp; mv " + out + ".tmp " + out, "sh", odd, "", "%s"});
    dup2(savedInput, STDIN_FILENO);
    close(savedInput);
    ASSERT_EQ(started, 0);
    ASSERT_TRUE(wait_for([&] { return access(out.c_str(), F_OK) == 0; }));
    std::istringstream lines(read_file(out));
    std::string args, inputBytes, sid;
    std::getline(lines, args);
    std::getline(lines, inputBytes);
    std::getline(lines, sid);
    EXPECT_EQ(args, "[" + odd + "][][%s]");
    EXPECT_EQ(inputBytes, "0");
    ASSERT_FALSE(sid.empty());
    EXPECT_NE(std::atol(sid.c_str()), static_cast<long>(getsid(0)));
}

TEST_F(RunCommand, FailuresToStartAreToldAndNothingIsLeft)
{
    EXPECT_EQ(run_detached({dir + "/no-such-program", "x"}), ENOENT);
    EXPECT_EQ(run_detached({"dirnaut-no-such-program-in-path"}), ENOENT);
    const std::string notExecutable = dir + "/plain";
    std::ofstream(notExecutable) << "data\n";
    EXPECT_EQ(run_detached({notExecutable}), EACCES);
    EXPECT_EQ(run_detached({}), EINVAL);
    EXPECT_EQ(zombie_children_of(getpid()), 0);
}

TEST_F(RunCommand, CommandsThatEndLeaveNoZombieHere)
{
    const std::string marker = dir + "/done";
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(run_detached({"sh", "-c", "exit 3"}), 0);
    ASSERT_EQ(run_detached({"touch", marker}), 0);
    ASSERT_TRUE(wait_for([&] { return access(marker.c_str(), F_OK) == 0; }));
    // The commands are not this process's children: none can linger as one.
    EXPECT_TRUE(wait_for([] { return zombie_children_of(getpid()) == 0; }));
}

TEST_F(RunCommand, TheCallerDoesNotWaitForTheCommand)
{
    // The command waits for a file that only this test makes, after the call
    // came back: a call that waited for the command would never return.
    const std::string go = dir + "/go", finished = dir + "/finished";
    ASSERT_EQ(run_detached({"sh", "-c", "while [ ! -e " + go + " ]; do sleep 0.05; done; touch " + finished}), 0);
    EXPECT_NE(access(finished.c_str(), F_OK), 0);
    std::ofstream(go) << "";
    EXPECT_TRUE(wait_for([&] { return access(finished.c_str(), F_OK) == 0; }));
    EXPECT_EQ(zombie_children_of(getpid()), 0);
}

}  // namespace
