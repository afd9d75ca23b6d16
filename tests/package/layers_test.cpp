// The source folders stand on each other in one order: a folder includes
// only from itself and the folders below it, and only the widget (with the
// tests and benchmarks that build one) sees the widget's instance record.
// State lives in the widget and is passed down: the program's libraries hold
// no writable data of their own beyond a short list of known records.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/package/package_files.h"

namespace {

// From the top of the house to the ground.
const std::vector<std::string> kLayers = {"shell", "widget", "hud", "render", "navigation", "universe", "base"};

struct Include {
    std::string file;
    std::string folder;  // of the included header
    std::string header;
};

std::vector<Include> includes_in(const std::string &folder)
{
    std::vector<Include> found;
    const std::regex quoted("^#include \"([a-z_]+)/([A-Za-z_]+\\.h)\"");
    for (const auto &entry : std::filesystem::directory_iterator(package::source_path(folder))) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".cpp") && !name.ends_with(".h"))
            continue;
        for (const std::string &line : package::lines_of(read_file(entry.path().string()))) {
            std::smatch m;
            if (std::regex_search(line, m, quoted))
                found.push_back({folder + "/" + name, m[1], m[2]});
        }
    }
    return found;
}

TEST(Layers, EachFolderIncludesOnlyFromBelow)
{
    int seen = 0;
    for (std::size_t level = 0; level < kLayers.size(); ++level)
        for (const Include &inc : includes_in(kLayers[level])) {
            ++seen;
            const auto at = std::find(kLayers.begin(), kLayers.end(), inc.folder);
            ASSERT_NE(at, kLayers.end()) << inc.file << " includes from " << inc.folder;
            EXPECT_GE(static_cast<std::size_t>(at - kLayers.begin()), level)
                << inc.file << " includes " << inc.folder << "/" << inc.header << " from above";
        }
    EXPECT_GT(seen, 100);  // the walk found the sources
}

TEST(Layers, OnlyTheWidgetSeesItsInstanceRecord)
{
    for (const std::string &folder : kLayers) {
        for (const Include &inc : includes_in(folder)) {
            if (inc.header == "MainScreenP.h") {
                EXPECT_EQ(folder, "widget") << inc.file;
            }
        }
    }
}

// Writable data that the program's libraries may hold at file scope (or as
// function-local statics), by object file and name; doc/design.md says why
// each of these lives as long as the program.
struct Allowed {
    const char *object;
    const char *names;  // a regular expression over the demangled name
    const char *why;
};
const Allowed kAllowed[] = {
    {"MainScreen.cpp.o",
     "mainScreenClassRec|mainScreenWidgetClass|.*::(resources|className|[Dd]efault\\w+)|"
     "Xt[NCR]\\w+",
     "the widget class: the toolkit takes its record, resource table and strings as writable"},
    {"actions.cpp.o", "mainScreenActions|defaultTranslations|.*::n[A-Z]\\w*", "the action table and its names"},
    {"options.cpp.o", "options|appResources|fallbackResources|.*::\\w+", "the command-line and resource tables"},
    {"wm_protocols.cpp.o", ".*::(shellActions|closeTranslation|nQuit)", "the shell's action table"},
    {"wm_protocols.cpp.o", ".*::(watchedShell|otherErrors)", "an X error handler takes no closure"},
    {"surfaces.cpp.o", ".*::pixmapWatch", "an X error handler takes no closure (set only around one request)"},
    {"window_geometry.cpp.o", "clamp_window_geometry\\(.*\\)::kept", "the toolkit keeps a String resource's text"},
    {"window_icon.cpp.o", ".*::(dirnaut_\\d+|pictures)", "the icons' XPM data, as XPM writes it"},
    {"converters.cpp.o", ".*::deliver<.*::holder", "a converter hands back a static when given no destination"},
    {"tick.cpp.o", "appData", "the application resources the toolkit fills"},
    {"timer_wait.cpp.o", ".*::frameTimer", "the frame timer's due time and interval, one timer per program"},
    {"universe.cpp.o", "rootGalaxy|.*::root(Name|Path)|.*::starLimit|scan_dir\\(.*\\)::scratch",
     "the root of the star tree, its star limit and the scratch space of the scans on the event loop's thread"},
    {"trig_tables.cpp.o", "ring_trig\\(\\)::table", "the ring's sine and cosine tables, filled on first use"},
    {"fonts.cpp.o", "server_default_font\\(.*\\)::cached(For)?", "the server's default font, asked once"},
};

// Writable data symbols of a static library, as "object name" lines: in a
// .data or .bss section, not the relocated read-only tables nor the
// compiler's own personality references.
std::vector<std::pair<std::string, std::string>> writable_data(const std::string &library)
{
    const package::CommandResult r = package::run("nm -C -f sysv --defined-only '" + library + "' 2>/dev/null");
    EXPECT_EQ(r.status, 0) << library;
    std::vector<std::pair<std::string, std::string>> found;
    std::string object;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        const std::regex header("^Symbols from .*\\[(.*)\\]:$");
        std::smatch m;
        if (std::regex_match(line, m, header)) {
            object = m[1];
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '|');)
            fields.push_back(cell.substr(0, cell.find_last_not_of(' ') + 1));
        if (fields.size() < 7 || fields[3].find("OBJECT") == std::string::npos)
            continue;
        const std::string &name = fields[0], &section = fields[6];
        const bool data = section.starts_with(".data") || section.starts_with(".bss");
        // A function-local static's guard goes with it.
        if (!data || section.starts_with(".data.rel.ro") || name.starts_with("DW.ref.") || name.starts_with("_") ||
            name.starts_with(".") || name.starts_with("guard variable for "))
            continue;
        found.emplace_back(object, name);
    }
    return found;
}

TEST(Layers, NoWritableStateOutsideTheKnownRecords)
{
    std::map<const Allowed *, int> used;
    int seen = 0;
    for (const std::string library : {DIRNAUT_CORE_LIBRARY, DIRNAUT_X_LIBRARY}) {
        for (const auto &[object, name] : writable_data(library)) {
            ++seen;
            const Allowed *match = nullptr;
            for (const Allowed &a : kAllowed)
                if (object == a.object && std::regex_match(name, std::regex(a.names)))
                    match = &a;
            EXPECT_NE(match, nullptr) << object << ": " << name
                                      << " is writable state at file scope; keep it in the widget and pass it down";
            ++used[match];
        }
    }
    EXPECT_GT(seen, 10);  // nm read the libraries
    for (const Allowed &a : kAllowed)
        EXPECT_GT(used[&a], 0) << a.object << " " << a.names << ": no longer needed in the list";
}

}  // namespace
