// The program built for packaging: with CMake's BUILD_TESTING switch off a
// fresh tree configures, builds and installs without the test libraries and
// without any test, soak or benchmark target.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/package/package_files.h"

namespace {

using namespace package;

TEST(BuildSwitch, WithoutTestingAFreshTreeBuildsAndInstallsWithoutTheTestLibraries)
{
    char pattern[] = "/tmp/dirnaut-notest-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string top = pattern, build = top + "/build", stage = top + "/stage";
    const std::string cmake = "'" DIRNAUT_CMAKE "'";

    // Debug: the quickest compile; the switch is what is under test.
    const CommandResult configure = run(
        cmake + " -S '" DIRNAUT_SOURCE_DIR "' -B '" + build +
        "' -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON"
        " -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON 2>&1");
    ASSERT_EQ(configure.status, 0) << configure.out;

    // Nothing of the tests, the soak or the benchmarks is configured.
    const CommandResult targets = run(cmake + " --build '" + build + "' --target help 2>&1");
    ASSERT_EQ(targets.status, 0) << targets.out;
    for (const char *absent : {"core_tests", "x_tests", "e2e_tests", "package_tests", "dirnaut_soak", "frame_bench",
                               "scan_bench", "idle_floor", "dirnaut_harness"})
        EXPECT_EQ(targets.out.find(absent), std::string::npos) << absent;
    EXPECT_NE(targets.out.find("dirnaut"), std::string::npos) << targets.out;
    struct stat st {};
    EXPECT_NE(stat((build + "/tests").c_str(), &st), 0);
    EXPECT_NE(stat((build + "/bench").c_str(), &st), 0);

    const CommandResult make = run(cmake + " --build '" + build + "' -j2 2>&1");
    ASSERT_EQ(make.status, 0) << make.out;
    const CommandResult install = run("DESTDIR='" + stage + "' " + cmake + " --install '" + build +
                                      "' --prefix /usr 2>&1");
    ASSERT_EQ(install.status, 0) << install.out;

    // The same files as the full build installs, the program among them.
    EXPECT_EQ(files_under(stage), installed_files("/usr"));
    EXPECT_EQ(stat((stage + "/usr/bin/dirnaut").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode) && (st.st_mode & 0111) == 0111);
    EXPECT_EQ(read_file(stage + "/usr/share/man/man1/dirnaut.1"), read_file(source_path("doc/dirnaut.1")));

    remove_tree(top);
}

}  // namespace
