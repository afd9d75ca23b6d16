// The scripts' promises: scripts/run installs only what building and running
// need and builds without the test libraries, the README names the fonts it
// installs, and a private X server that gives no display number stops the
// script that asked for it. The real scripts run with stand-ins for apt-get,
// dpkg-query, cmake and Xvfb first in PATH, so nothing is installed or built.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/package/package_files.h"

namespace {

using namespace package;

// A scratch directory of stand-in commands, removed at the end.
class FakeCommands {
public:
    FakeCommands()
    {
        char pattern[] = "/tmp/dirnaut-fake-bin-XXXXXX";
        if (mkdtemp(pattern) != nullptr)
            dir_ = pattern;
    }
    ~FakeCommands() { remove_tree(dir_); }
    FakeCommands(const FakeCommands &) = delete;
    FakeCommands &operator=(const FakeCommands &) = delete;

    const std::string &dir() const { return dir_; }
    void add(const std::string &name, const std::string &body) const
    {
        const std::string path = dir_ + "/" + name;
        std::FILE *f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr) << path;
        std::fprintf(f, "#!/bin/sh\n%s\n", body.c_str());
        std::fclose(f);
        ::chmod(path.c_str(), 0755);
    }
    // Environment assignments for env(1) that put the stand-ins first.
    std::string path() const { return "PATH='" + dir_ + "':\"$PATH\""; }

private:
    std::string dir_;
};

std::vector<std::string> words(const std::string &line)
{
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// What scripts/run asks apt-get to install and how it first calls cmake.
struct RunRequests {
    std::vector<std::string> packages;
    std::vector<std::string> cmakeArgs;
};
RunRequests run_script_requests(bool display)
{
    FakeCommands bin;
    const std::string apt = bin.dir() + "/apt-get.log", cmake = bin.dir() + "/cmake.log";
    bin.add("dpkg-query", "exit 1");  // nothing is installed yet
    bin.add("apt-get", "echo \"$@\" >>'" + apt + "'");
    bin.add("fc-cache", "exit 0");
    bin.add("cmake", "echo \"$@\" >>'" + cmake + "'; exit 3");  // ends the script before any build
    const CommandResult r = run("env -u DISPLAY " + std::string(display ? "DISPLAY=:99 " : "") + bin.path() +
                                " bash '" + source_path("scripts/run") + "' 2>&1");
    RunRequests requests;
    EXPECT_EQ(r.status, 3) << "scripts/run should stop at the stand-in cmake:\n" << r.out;
    for (const std::string &line : lines_of(read_file(apt))) {
        const std::vector<std::string> w = words(line);
        if (w.empty() || w[0] != "install")
            continue;
        for (std::size_t i = 1; i < w.size(); ++i)
            if (w[i][0] != '-')
                requests.packages.push_back(w[i]);
    }
    const std::vector<std::string> calls = lines_of(read_file(cmake));
    if (!calls.empty())
        requests.cmakeArgs = words(calls[0]);
    return requests;
}

bool has(const std::vector<std::string> &list, const std::string &item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(RunScript, InstallsNoTestToolAndBuildsWithoutTheTestLibraries)
{
    // Parts of the names of packages that only the tests, benchmarks, soak,
    // fuzzing and checks use.
    const char *const testOnly[] = {"gtest", "gmock", "googletest", "benchmark", "clang", "strace", "xdotool"};
    for (const bool display : {true, false}) {
        SCOPED_TRACE(display ? "with a display" : "without a display");
        const RunRequests r = run_script_requests(display);
        ASSERT_FALSE(r.packages.empty());
        for (const std::string &p : r.packages)
            for (const char *part : testOnly)
                EXPECT_EQ(p.find(part), std::string::npos) << p;
        EXPECT_TRUE(has(r.packages, "cmake"));
        EXPECT_TRUE(has(r.cmakeArgs, "-DBUILD_TESTING=OFF")) << testing::PrintToString(r.cmakeArgs);
        // A server of its own and the screenshot's tools only when there is
        // no display to show the window on.
        for (const char *headless : {"xvfb", "imagemagick", "x11-utils"})
            EXPECT_EQ(has(r.packages, headless), !display) << headless;
    }
}

TEST(RunScript, TheReadmeNamesTheFontPackagesItInstalls)
{
    std::string installing;
    bool in = false;
    for (const std::string &line : lines_of(read_file(source_path("README.md")))) {
        if (line.rfind("## ", 0) == 0)
            in = line == "## Installing";
        if (in)
            installing += line + "\n";
    }
    ASSERT_FALSE(installing.empty());
    int fonts = 0;
    for (const std::string &p : run_script_requests(true).packages)
        if (p.rfind("xfonts-", 0) == 0) {
            ++fonts;
            EXPECT_NE(installing.find(p), std::string::npos) << p;
        }
    EXPECT_GE(fonts, 1);
}

// start_xvfb (scripts/lib/xvfb.sh) in a script as strict as its callers,
// with a stand-in Xvfb, and a DISPLAY from outside that it must not go on with.
TEST(XvfbStarter, SetsDisplayOnlyWhenTheServerGivesANumber)
{
    struct Case {
        const char *what;
        const char *xvfb;  // the stand-in's body; -displayfd FD comes first
        bool starts;
        const char *said;  // must show in the failure message
    };
    const Case cases[] = {
        {"a number", "[ \"$1\" = -displayfd ] && eval \"echo 7 >&$2\"", true, ""},
        {"dies at once", "echo 'Fatal server error: no screens' >&2; exit 1", false, "no screens"},
        {"ends without a word", "exit 0", false, ""},
        {"not a number", "eval \"echo oops >&$2\"", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeCommands bin;
        bin.add("Xvfb", c.xvfb);
        const CommandResult r = run("cd '" DIRNAUT_SOURCE_DIR "' && env DISPLAY=:55 " + bin.path() +
                                    " bash -c 'set -euo pipefail; source scripts/lib/xvfb.sh; start_xvfb;"
                                    " echo \"went on with DISPLAY=$DISPLAY\"' 2>&1");
        if (c.starts) {
            EXPECT_EQ(r.status, 0) << r.out;
            EXPECT_NE(r.out.find("went on with DISPLAY=:7"), std::string::npos) << r.out;
        } else {
            EXPECT_EQ(r.status, 1) << r.out;
            EXPECT_EQ(r.out.find("went on"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("Xvfb gave no display number"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
        }
    }
}

}  // namespace
