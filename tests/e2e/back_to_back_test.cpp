// Frames back to back (-delay 0) in a real window, with Button 1 held: the
// program's memory stays flat and the quit key is answered at once.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/e2e/harness.h"

namespace {

using namespace e2e;
using Clock = std::chrono::steady_clock;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRssMeaningful = false;
#else
constexpr bool kRssMeaningful = true;
#endif

void pause_until(Clock::time_point t)
{
    std::this_thread::sleep_until(t);
}

TEST(BackToBack, HeldButtonAtDelayZeroKeepsMemoryFlatAndQuitsAtOnce)
{
    XServer server;
    FixtureRoot root;
    for (const char *dir : {"alpha", "beta", "gamma", "delta"}) {
        root.mkdir(dir);
        root.file(std::string(dir) + "/notes", 4096);
    }
    Program p(server, {{"-delay", "0"}, &root});
    const Window window = p.screen_window();
    ASSERT_NE(window, 0u) << p.err();
    xdotool(server, "mousemove --window " + std::to_string(window) + " 320 240");
    const Image before = grab(server.display(), window);
    xdotool(server, "mousedown 1");
    // Counted from the first frames of the flight, however late a busy
    // machine draws them.
    ASSERT_TRUE(wait_until([&] { return !same(grab(server.display(), window), before); }, 30))
        << "no flight: input waits behind the frames\n"
        << p.err();
    const Clock::time_point start = Clock::now();

    // Each frame used to bring back an event that nothing read, about a
    // megabyte a second of queue, doubling the program's memory within ten
    // seconds; 3 s into the flight, the program has settled.
    pause_until(start + std::chrono::seconds(3));
    const long settled = rss_kib(p.pid());
    ASSERT_GT(settled, 0);
    long highest = settled;
    for (int second = 4; second <= 20; ++second) {
        pause_until(start + std::chrono::seconds(second));
        highest = std::max(highest, rss_kib(p.pid()));
    }
    // A sanitizer build's allocator keeps mapping heap that the program no
    // longer uses, so only a plain build's RSS tells a leak; a sanitizer build
    // still shows the backlog through the quit key below. A quarter more
    // leaves room for what a late scan or face brings in, and still catches
    // the backlog at an eighth of an idle machine's frame rate.
    if (kRssMeaningful) {
        EXPECT_LE(highest, settled + settled / 4)
            << "RSS " << settled << " KiB at 3 s, up to " << highest << " KiB by 20 s";
    }
    ASSERT_TRUE(p.running()) << p.err();

    // The key waits behind no backlog: it ends the program within a frame or
    // two. Timed generously (an idle machine takes well under 0.1 s), since a
    // backlog took tens of seconds and a loaded machine must not fail this.
    const Clock::time_point pressed = Clock::now();
    xdotool(server, "key q");
    EXPECT_EQ(p.wait_exit(10), 0) << p.err();
    const double latency = std::chrono::duration<double>(Clock::now() - pressed).count();
    RecordProperty("quit_latency_ms", static_cast<int>(latency * 1000));
    std::printf("RSS %ld KiB at 3 s, highest %ld KiB by 20 s%s; quit after %.3f s\n", settled, highest,
                kRssMeaningful ? "" : " (sanitizer build: not judged)", latency);
}

}  // namespace
