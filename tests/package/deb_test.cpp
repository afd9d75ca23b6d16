// The Debian package that scripts/package builds (ctest runs it first, into
// DIRNAUT_DEB_DIR): what lintian says of it, what it ships and where, and its
// life on this machine: installed with dpkg, its autopkgtests run against
// the installed program, purged without leaving anything behind. The life
// changes the system, so ctest runs it alone and only as root.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>

#include "shell/options.h"
#include "tests/package/package_files.h"

namespace {

using namespace package;

std::string deb_dir()
{
    return DIRNAUT_DEB_DIR;
}

// The one binary package in the output (not its debug symbols).
std::string deb_file()
{
    const CommandResult r = run("ls '" + deb_dir() + "'/dirnaut_*_*.deb 2>/dev/null");
    const std::vector<std::string> found = lines_of(r.out);
    return found.size() == 1 ? found[0] : std::string();
}

std::string in_quotes(const std::string &s)
{
    return "'" + s + "'";
}

std::vector<std::string> fallback_lines()
{
    std::vector<std::string> lines;
    for (String *line = fallbackResources; *line != nullptr; ++line)
        lines.emplace_back(*line);
    return lines;
}

// The package's files unpacked once, and its control files.
class DebContents : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        deb = deb_file();
        ASSERT_FALSE(deb.empty()) << "no single dirnaut_*.deb in " << deb_dir();
        root = deb_dir() + "/root";
        remove_tree(root);
        const CommandResult r = run("dpkg-deb -x " + in_quotes(deb) + " " + in_quotes(root) + " && dpkg-deb -e " +
                                    in_quotes(deb) + " " + in_quotes(root + "/DEBIAN") + " 2>&1");
        ASSERT_EQ(r.status, 0) << r.out;
    }
    static std::string field(const std::string &name)
    {
        const std::vector<std::string> value = lines_of(run("dpkg-deb -f " + in_quotes(deb) + " " + name).out);
        return value.size() == 1 ? trim(value[0]) : std::string();
    }
    static std::string deb, root;
};
std::string DebContents::deb, DebContents::root;

TEST_F(DebContents, LintianFindsNoErrorOrWarningAndOnlyTheNoPieOverride)
{
    const CommandResult r = run("cd " + in_quotes(deb_dir()) +
                                " && lintian -I --pedantic --show-overrides dirnaut_*.dsc dirnaut_*.changes 2>&1");
    std::map<char, std::vector<std::string>> tags;  // by severity letter
    for (const std::string &line : lines_of(r.out)) {
        // "S: package[ source]: tag [context]"
        const std::size_t colon = line.find(": ", 3);
        if (line.size() < 3 || line[1] != ':' || colon == std::string::npos)
            continue;
        const std::string rest = line.substr(colon + 2);
        tags[line[0]].push_back(rest.substr(0, rest.find(' ')));
    }
    EXPECT_TRUE(tags['E'].empty()) << r.out;
    EXPECT_TRUE(tags['W'].empty()) << r.out;
    EXPECT_EQ(tags['O'], std::vector<std::string>{"hardening-no-pie"}) << r.out;
    for (const char *stale : {"unused-override", "mismatched-override"})
        EXPECT_EQ(std::count(tags['I'].begin(), tags['I'].end(), stale), 0) << r.out;
}

// Relro, immediate binding, the stack protector and fortified calls, in a
// program loaded at a fixed address.
TEST_F(DebContents, ProgramHasEveryHardeningButPie)
{
    const std::string bin = in_quotes(root + "/usr/bin/dirnaut");
    EXPECT_NE(run("readelf -h " + bin).out.find("EXEC (Executable file)"), std::string::npos);
    EXPECT_NE(run("readelf -lW " + bin).out.find("GNU_RELRO"), std::string::npos);
    EXPECT_NE(run("readelf -dW " + bin).out.find("BIND_NOW"), std::string::npos);
    const std::string symbols = run("readelf --dyn-syms -W " + bin).out;
    EXPECT_NE(symbols.find("__stack_chk_fail"), std::string::npos);
    EXPECT_NE(symbols.find("_chk@"), std::string::npos) << "no fortified call";
}

TEST_F(DebContents, ShipsWhatCMakeInstallsWithTheAppDefaultsAsAConffile)
{
    std::set<std::string> expected;
    for (const std::string &path : installed_files("/usr"))
        expected.insert(path == "/usr/share/man/man1/dirnaut.1" ? path + ".gz" : path);
    for (const char *added : {"/usr/share/doc/dirnaut/copyright", "/usr/share/doc/dirnaut/changelog.gz",
                              "/usr/share/lintian/overrides/dirnaut"})
        expected.insert(added);
    std::set<std::string> shipped;
    for (const std::string &path : files_under(root))
        if (path.rfind("/DEBIAN/", 0) != 0)
            shipped.insert(path);
    EXPECT_EQ(shipped, expected);

    const std::string appDefaults = app_defaults_path("/usr");
    EXPECT_EQ(appDefaults.rfind("/etc/X11/app-defaults/", 0), 0u) << appDefaults;
    // Every file under /etc is a conffile, the app-defaults files among them.
    std::vector<std::string> underEtc;
    for (const std::string &path : installed_files("/usr"))
        if (path.rfind("/etc/", 0) == 0)
            underEtc.push_back(path);
    EXPECT_EQ(lines_of(read_file(root + "/DEBIAN/conffiles")), underEtc);
    const AppDefaults file = split_app_defaults(read_file(root + appDefaults));
    EXPECT_GE(file.headerLines, 1u);
    EXPECT_EQ(file.resources, fallback_lines());
}

// The packages scripts/run installs to build and run the program.
std::vector<std::string> run_packages()
{
    return lines_of(run("cd '" DIRNAUT_SOURCE_DIR "' && bash -c 'source scripts/lib/packages.sh &&"
                        " printf \"%s\\n\" \"${run_packages[@]}\"'")
                        .out);
}

// The names in a list of relations ("a (>= 1), b, c"), versions dropped.
std::set<std::string> relation_names(const std::string &relations)
{
    std::set<std::string> names;
    for (const std::string &name :
         lines_of(run("echo '" + relations + "' | sed -E 's/\\([^)]*\\)//g' | tr -s ', ' '\\n\\n'").out))
        if (!name.empty())
            names.insert(name);
    return names;
}

// A field of debian/control's source stanza, its lines joined.
std::string source_field(const std::string &name)
{
    std::string value;
    bool in = false;
    for (const std::string &line : lines_of(read_file(source_path("debian/control")))) {
        if (line.empty())
            break;
        if (line[0] != ' ' && line[0] != '#')
            in = line.rfind(name + ":", 0) == 0;
        if (in && line[0] != '#')
            value += (line[0] == ' ' ? line : line.substr(name.size() + 1)) + " ";
    }
    return value;
}

// The package asks for what scripts/run installs: the libraries' headers to
// build, the fonts the default resources name to run.
TEST_F(DebContents, ControlNamesTheLibrariesAndFontsTheProgramNeeds)
{
    const std::set<std::string> buildDepends = relation_names(source_field("Build-Depends"));
    const std::set<std::string> recommends = relation_names(field("Recommends"));
    int libraries = 0, fonts = 0;
    for (const std::string &p : run_packages()) {
        if (p.rfind("lib", 0) == 0 && p.size() > 4 && p.substr(p.size() - 4) == "-dev") {
            ++libraries;
            EXPECT_EQ(buildDepends.count(p), 1u) << p << " is not a build dependency";
        }
        if (p.find("fonts-") != std::string::npos) {
            ++fonts;
            EXPECT_EQ(recommends.count(p), 1u) << p << " is not recommended";
        }
    }
    EXPECT_GE(libraries, 4);
    EXPECT_GE(fonts, 1);
    EXPECT_EQ(buildDepends.count("debhelper-compat"), 1u);
    EXPECT_NE(field("Depends").find("libxt6"), std::string::npos) << "shlibs found no X library";
}

TEST_F(DebContents, DesktopEntryAndMetainfoValidate)
{
    const CommandResult desktop = run("desktop-file-validate " +
                                      in_quotes(root + "/usr/share/applications/dirnaut.desktop") + " 2>&1");
    EXPECT_EQ(desktop.status, 0) << desktop.out;
    EXPECT_EQ(desktop.out, "");
    // No network here for the screenshot's address: --no-net checks the rest.
    const CommandResult metainfo = run("appstreamcli validate-tree --no-net " + in_quotes(root) + " 2>&1");
    EXPECT_EQ(metainfo.status, 0) << metainfo.out;
    EXPECT_NE(metainfo.out.find("example.dirnaut.dirnaut.metainfo.xml"), std::string::npos) << metainfo.out;
}

// The autopkgtest commands of debian/tests/control, one per stanza.
std::vector<std::string> autopkgtest_commands()
{
    std::vector<std::string> commands;
    for (const std::string &line : lines_of(read_file(source_path("debian/tests/control")))) {
        if (line.rfind("Test-Command:", 0) == 0)
            commands.push_back(trim(line.substr(13)));
        if (line.rfind("Tests:", 0) == 0)
            for (const std::string &name : lines_of(run("echo " + line.substr(6) + " | tr -s ' ,' '\\n'").out))
                commands.push_back("debian/tests/" + name);
    }
    return commands;
}

bool installed()
{
    return run("dpkg-query -W -f='${Status}' dirnaut 2>/dev/null").out.find(" installed") != std::string::npos;
}

class DebLife : public testing::Test {
protected:
    static void TearDownTestSuite()
    {
        if (installed() && !preinstalled)
            run("dpkg --purge dirnaut >/dev/null 2>&1");
    }
    static bool preinstalled;
};
bool DebLife::preinstalled = false;

TEST_F(DebLife, InstallsRunsItsAutopkgtestsAndPurgesWithoutLeftovers)
{
    ASSERT_EQ(geteuid(), 0u) << "installing with dpkg needs root";
    preinstalled = installed();
    ASSERT_FALSE(preinstalled) << "dirnaut is installed already; the test installs and purges its own";
    const std::string deb = deb_file();
    ASSERT_FALSE(deb.empty()) << "no single dirnaut_*.deb in " << deb_dir();

    // Files named after the program that a maintainer script might make.
    const std::string namedAfterIt = "find /etc /usr /var /opt -xdev -iname '*dirnaut*' 2>/dev/null | sort";
    const std::string before = run(namedAfterIt).out;

    const CommandResult install = run("dpkg -i " + in_quotes(deb) + " 2>&1");
    ASSERT_EQ(install.status, 0) << install.out;
    const std::vector<std::string> owned = lines_of(run("dpkg -L dirnaut").out);
    ASSERT_NE(std::find(owned.begin(), owned.end(), "/usr/bin/dirnaut"), owned.end());
    const std::string appDefaults = app_defaults_path("/usr");
    EXPECT_EQ(split_app_defaults(read_file(appDefaults)).resources, fallback_lines());
    EXPECT_NE(run("dpkg-query -W -f='${Conffiles}' dirnaut").out.find(appDefaults), std::string::npos);

    const std::vector<std::string> commands = autopkgtest_commands();
    EXPECT_GE(commands.size(), 2u);
    for (const std::string &command : commands) {
        SCOPED_TRACE(command);
        const CommandResult r = run("cd '" DIRNAUT_SOURCE_DIR "' && " + command + " 2>&1");
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("IsViewable"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("ended with status 0"), std::string::npos) << r.out;
    }

    const CommandResult purge = run("dpkg --purge dirnaut 2>&1");
    ASSERT_EQ(purge.status, 0) << purge.out;
    EXPECT_FALSE(installed());
    // Whatever the package owned is gone, save directories other packages own.
    for (const std::string &path : owned) {
        struct stat st {};
        if (path == "/." || lstat(path.c_str(), &st) != 0)
            continue;
        const bool shared = S_ISDIR(st.st_mode) &&
                            run("dpkg-query -S " + in_quotes(path) + " >/dev/null 2>&1").status == 0;
        EXPECT_TRUE(shared) << path << " is left behind";
    }
    EXPECT_EQ(run(namedAfterIt).out, before);
}

}  // namespace
