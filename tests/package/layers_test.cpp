// The source folders stand on each other in one order: a folder includes
// only from itself and the folders below it, and only the widget (with the
// tests and benchmarks that build one) sees the widget's instance record.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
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
        for (const std::string &line : package::lines_of(package::read_file(entry.path().string()))) {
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

}  // namespace
