// doc/Dirnaut-navigator.ad as a person loads it with xrdb: it goes through
// the C preprocessor without a warning, and its bindings and a person's own
// translations line both hold, as the man page's example says.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

const std::string kFile = std::string(DIRNAUT_SOURCE_DIR) + "/doc/Dirnaut-navigator.ad";

struct XrdbRun {
    int status = -1;
    std::string out, err;
};

// xrdb (from x11-xserver-utils) on the server with these arguments.
XrdbRun xrdb(const XServer &server, const std::string &arguments)
{
    char dir[] = "/tmp/dirnaut-xrdb-XXXXXX";
    XrdbRun r;
    if (mkdtemp(dir) == nullptr)
        return r;
    const std::string out = std::string(dir) + "/out", err = std::string(dir) + "/err";
    const int rc = std::system(("DISPLAY=" + server.name() + " xrdb " + arguments + " >" + out + " 2>" + err).c_str());
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    auto read = [](const std::string &path) {
        std::ifstream in(path);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    r.out = read(out);
    r.err = read(err);
    unlink(out.c_str());
    unlink(err.c_str());
    rmdir(dir);
    return r;
}

bool have_xrdb()
{
    return std::system("command -v xrdb >/dev/null 2>&1") == 0;
}

TEST(NavigatorFile, XrdbReadsItWithoutAWord)
{
    ASSERT_TRUE(have_xrdb()) << "xrdb is needed (Debian package x11-xserver-utils)";
    XServer server;
    const XrdbRun r = xrdb(server, "-n '" + kFile + "'");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("Dirnaut*screen1.baseTranslations:"), std::string::npos) << r.out;
}

TEST(NavigatorFile, APersonsOwnTranslationsLineAddsToIt)
{
    ASSERT_TRUE(have_xrdb()) << "xrdb is needed (Debian package x11-xserver-utils)";
    XServer server;
    FixtureRoot root;
    root.mkdir("alpha");
    const XrdbRun merged = xrdb(server, "-merge '" + kFile + "'");
    ASSERT_EQ(merged.status, 0) << merged.err;
    // The man page's example, with a binding whose effect the test can read.
    Program p(server, RunOptions{{"-xrm", "*screen1.translations: #override <KeyDown>g: autopilot(mine)"}, &root});
    const Window window = p.screen_window();
    ASSERT_NE(window, 0u) << p.err();
    Display *dpy = server.display();
    const std::string w = std::to_string(window);
    xdotool(server, "mousemove --window " + w + " 320 240");
    auto frame = [&] { return grab(dpy, window).pixels; };
    // The start view, once it holds still.
    std::vector<std::uint32_t> first;
    ASSERT_TRUE(wait_until(
        [&] {
            first = frame();
            usleep(300000);
            return frame() == first;
        },
        20));

    // The person's own line.
    xdotool(server, "key g");
    EXPECT_TRUE(wait_until([&] { return p.err() == "MainScreen: act_autopilot(mine)\n"; }, 10)) << p.err();
    // The file's Home binding: away with the default space binding, and back.
    xdotool(server, "mousemove --window " + w + " 420 200 keydown space");
    usleep(1000000);
    xdotool(server, "keyup space");
    ASSERT_TRUE(wait_until([&] { return frame() != first; }, 10));
    xdotool(server, "mousemove --window " + w + " 320 240 key Home");
    EXPECT_TRUE(wait_until([&] { return frame() == first; }, 20));
    EXPECT_TRUE(p.running());
}

}  // namespace
