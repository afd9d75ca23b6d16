// cmake --install into a staging directory: every file in its place, and the
// app-defaults files holding exactly the lines the program compiles in.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>

#include "shell/options.h"
#include "shell/profile.h"
#include "tests/package/package_files.h"

namespace {

using namespace package;

// Installs the build once per suite into a fresh mkdtemp directory, using DESTDIR and prefix /usr,
// so each test reads the files under stage where a package would put them.
class Installed : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/dirnaut-stage-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        stage = pattern;
        const CommandResult r = run("DESTDIR='" + stage +
                                    "' '" DIRNAUT_CMAKE "' --install '" DIRNAUT_BINARY_DIR "' --prefix /usr 2>&1");
        ASSERT_EQ(r.status, 0) << r.out;
    }
    // Deletes the whole staging directory, including anything a test left in it.
    static void TearDownTestSuite() { remove_tree(stage); }

    static std::string appDefaultsPath() { return app_defaults_path("/usr"); }
    static std::string staged(const std::string &path) { return stage + path; }

    static std::string stage;
};
std::string Installed::stage;

TEST_F(Installed, TreeHoldsTheProgramAndItsFilesAndNothingElse)
{
    // installed_files gives the expected paths, so an extra or a missing file fails the
    // comparison.
    EXPECT_EQ(files_under(stage), installed_files("/usr"));

    struct stat st {};
    ASSERT_EQ(stat(staged("/usr/bin/dirnaut").c_str(), &st), 0);
    // The binary must be a regular file with all three execute bits (0111) set, for owner, group
    // and others.
    EXPECT_TRUE(S_ISREG(st.st_mode) && (st.st_mode & 0111) == 0111);
    EXPECT_EQ(read_file(staged("/usr/bin/dirnaut")), read_file(DIRNAUT_BINARY_DIR "/dirnaut"));
    EXPECT_EQ(read_file(staged("/usr/share/man/man1/dirnaut.1")), read_file(source_path("doc/dirnaut.1")));
}

// The installed profile is the compiled-in one: below its comment header,
// the #include of Dirnaut and then exactly the lines the program merges when
// it finds no file.
TEST_F(Installed, NavigatorProfileIsTheCompiledLinesBelowAnIncludeOfDirnaut)
{
    const std::vector<std::string> lines = lines_of(read_file(staged(app_defaults_path("/usr", "Dirnaut-navigator"))));
    std::size_t header = 0;
    // Header lines are the leading ones that start with '!', the comment mark of X resource files.
    // ASSERT_LT keeps lines[header] in range when the file is all header.
    while (header < lines.size() && lines[header].rfind('!', 0) == 0)
        ++header;
    EXPECT_GE(header, 1u);
    ASSERT_LT(header, lines.size());
    EXPECT_EQ(lines[header], "#include \"Dirnaut\"");
    std::vector<std::string> compiled(navigatorLines, navigatorLines + navigatorLineCount);
    // The lines after the #include must match navigatorLines one for one and in order.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(header) + 1, lines.end()), compiled);
    // The profile selects what the man page says it does.
    for (const char *setting : {"*declutterLabels: True", "*maxStars: 8192"})
        EXPECT_NE(std::find(compiled.begin(), compiled.end(), setting), compiled.end()) << setting;
}

// The programs the profile's open() bindings run come with a package the
// Debian package recommends: a person who installs it gets them.
TEST(Control, RecommendsThePackageOfEveryOpenerTheProfileRuns)
{
    // Which package installs each program a profile binding may name.
    const std::map<std::string, std::string> packageOf = {{"xdg-open", "xdg-utils"}};
    std::set<std::string> recommends;
    bool in = false;
    for (const std::string &line : lines_of(read_file(source_path("debian/control")))) {
        // Only a non-indented, non-comment line that is exactly "Recommends:" opens the field, so
        // its packages must sit on the indented lines below. The next field line closes it.
        if (!line.empty() && line[0] != ' ' && line[0] != '#')
            in = line == "Recommends:";
        else if (in && !line.empty() && line[0] == ' ')
            recommends.insert(line.substr(1, line.find_first_of(" ,(", 1) - 1));
    }
    int openers = 0;
    const std::string open = "open(\"";
    for (int i = 0; i < navigatorLineCount; ++i) {
        const std::string line = navigatorLines[i];
        // Each open(" counts as one opener, and searching again from at + 1 finds later ones on
        // the same line. The program name runs to the next space or quote, so open("xdg-open %s")
        // gives xdg-open.
        for (std::size_t at = line.find(open); at != std::string::npos; at = line.find(open, at + 1)) {
            const std::size_t from = at + open.size();
            const std::string program = line.substr(from, line.find_first_of(" \"", from) - from);
            ++openers;
            // The ASSERT ends the test at a program with no known package, before packageOf.at is
            // reached.
            ASSERT_EQ(packageOf.count(program), 1u) << program << ": which package installs it?";
            EXPECT_EQ(recommends.count(packageOf.at(program)), 1u) << packageOf.at(program) << " is not recommended";
        }
    }
    EXPECT_GE(openers, 2) << "Return and o";
}

TEST_F(Installed, AppDefaultsAreTheCompiledFallbacksBelowACommentHeader)
{
    const AppDefaults file = split_app_defaults(read_file(staged(appDefaultsPath())));
    EXPECT_GE(file.headerLines, 1u);
    std::vector<std::string> fallbacks;
    // fallbackResources ends with a null pointer, which stops the copy.
    for (String *line = fallbackResources; *line != nullptr; ++line)
        fallbacks.emplace_back(*line);
    EXPECT_EQ(file.resources, fallbacks);
}

TEST_F(Installed, DesktopEntryIsValidAndStartsTheProgramWithItsIcon)
{
    const std::string entry = staged("/usr/share/applications/dirnaut.desktop");
    const CommandResult validate = run("desktop-file-validate '" + entry + "' 2>&1");
    EXPECT_EQ(validate.status, 0) << validate.out;
    EXPECT_EQ(validate.out, "");
    const std::vector<std::string> lines = lines_of(read_file(entry));
    // Each key must appear as a whole line of the entry.
    for (const char *key : {"Exec=dirnaut -navigator", "Icon=dirnaut", "Type=Application", "StartupWMClass=Dirnaut"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), key), lines.end()) << key;
}

TEST_F(Installed, IconRendersAsASquareImage)
{
    const std::string png = stage + "/icon.png";
    // Renders the scalable icon to a 64x64 PNG inside the stage; identify then prints its width,
    // height and number of distinct colours for sscanf to read.
    const CommandResult render = run("rsvg-convert -w 64 -h 64 '" +
                                     staged("/usr/share/icons/hicolor/scalable/apps/dirnaut.svg") + "' -o '" + png +
                                     "' 2>&1 && identify -format '%w %h %k' '" + png + "'");
    ASSERT_EQ(render.status, 0) << render.out;
    int width = 0, height = 0, colours = 0;
    ASSERT_EQ(std::sscanf(render.out.c_str(), "%d %d %d", &width, &height, &colours), 3) << render.out;
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 64);
    // More than 8 distinct colours rules out a blank or near-blank render.
    EXPECT_GT(colours, 8);  // a drawing, not an empty canvas
    ::remove(png.c_str());
}

}  // namespace
