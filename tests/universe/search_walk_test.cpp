#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/universe/universe_fixture.h"
#include "universe/scan_dir.h"
#include "universe/search_walk.h"

namespace {

using fixture::make_dir;
using fixture::make_file;
using fixture::make_link;
using fixture::TempDir;

// Walks to the end in pieces of `budget` entries.
void walk_all(SearchWalk &walk, int budget = 7)
{
    for (int calls = 0; !search_done(walk); ++calls) {
        ASSERT_LT(calls, 1000000) << "the walk does not end";
        search_step(walk, budget);
    }
}

std::vector<std::string> paths_of(const SearchWalk &walk, const std::string &below)
{
    std::vector<std::string> paths;
    for (const SearchHit &h : walk.best)
        paths.push_back(h.path.substr(below.size()));
    return paths;
}

// Depths, scripts, hidden names, links back up and across, a directory the
// universe would not open; no two hits share rank and depth, so their order
// is the walk's contract and not the file system's listing order.
class SearchTree : public testing::Test {
protected:
    void SetUp() override
    {
        make_dir(dir / "bash");
        make_dir(dir / "bash/inner");
        make_file(dir / "bash/inner/bashful");
        make_dir(dir / "alpha");
        make_file(dir / "alpha/Bash.txt");
        make_dir(dir / "alpha/deep");
        make_dir(dir / "alpha/deep/deeper");
        make_file(dir / "alpha/deep/deeper/BASH");
        make_file(dir / "mybash");
        make_file(dir / ".bash_history");
        make_dir(dir / ".config");
        make_file(dir / ".config/bash");
        make_link(".", dir / "loop");
        make_link("..", dir / "alpha/deep/up");
        make_link("bash", dir / "bashlink");
        make_link(dir.path(), dir / "alpha/back");
        make_dir(dir / "locked");
        make_file(dir / "locked/bash");
        ASSERT_EQ(chmod((dir / "locked").c_str(), 0), 0);
        make_dir(dir / "\xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1");  // Ελλάδα
        make_file(dir /
                  "\xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1/\xce\x91\xce\x98\xce\x97\xce\x9d\xce\x91.txt");
        make_file(dir / "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e");  // 日本語
        make_file(dir / "\xd0\x9c\xd0\x98\xd0\xa0");              // МИР
        start = dir.path() + "/";
    }
    void TearDown() override { chmod((dir / "locked").c_str(), 0755); }

    SearchWalk walk_for(const std::string &query, int maxStars = kDefaultMaxStars)
    {
        SearchWalk walk;
        search_start(walk, start, query, maxStars, getuid());
        walk_all(walk);
        search_stop(walk);
        return walk;
    }

    TempDir dir{"search"};
    std::string start;
};

TEST_F(SearchTree, RanksByMatchThenDepthAndNeverLeavesTheTreeOrShowsDotNames)
{
    const SearchWalk walk = walk_for("bash");
    // Exact names first, shallow before deep; then prefixes; then the rest.
    // Nothing under .config, in the locked directory or through a link.
    const std::vector<std::string> expected = {"bash/",          "alpha/deep/deeper/BASH", "bashlink",
                                               "alpha/Bash.txt", "bash/inner/bashful",     "mybash"};
    EXPECT_EQ(paths_of(walk, start), expected);
    EXPECT_EQ(walk.found, 6);
    const std::vector<int> depths = {1, 4, 1, 2, 3, 1};
    for (std::size_t i = 0; i < walk.best.size() && i < depths.size(); ++i) {
        EXPECT_EQ(walk.best[i].depth, depths[i]) << walk.best[i].path;
        EXPECT_FALSE(walk.best[i].beyond) << walk.best[i].path;
    }
}

TEST_F(SearchTree, FindsNamesInOtherScriptsWithoutRegardToCase)
{
    const struct {
        std::string query;
        std::vector<std::string> expected;
    } cases[] = {
        {"\xce\xb1\xce\xb8\xce\xb7\xce\xbd\xce\xb1",  // αθηνα
         {"\xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1/\xce\x91\xce\x98\xce\x97\xce\x9d\xce\x91.txt"}},
        {"\xce\xbb\xce\xbb", {"\xce\x95\xce\xbb\xce\xbb\xce\xac\xce\xb4\xce\xb1/"}},
        {"\xe6\x9c\xac", {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"}},
        {"\xd0\xbc\xd0\xb8\xd1\x80", {"\xd0\x9c\xd0\x98\xd0\xa0"}},  // мир
        {"loop", {"loop"}},
        {"history", {}},
        {"%s%n", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(paths_of(walk_for(c.query), start), c.expected) << c.query;
}

TEST_F(SearchTree, AnEmptyQueryWalksNothing)
{
    SearchWalk walk;
    search_start(walk, start, "", kDefaultMaxStars, getuid());
    EXPECT_TRUE(search_done(walk));
    EXPECT_EQ(search_step(walk, 100), 0);
}

// An entry the universe cannot show is marked: the walk agrees with the
// scan itself about which entries of a directory lie beyond the limit, and
// everything below a directory beyond it is beyond too.
TEST(SearchWalk, MarksWhatTheStarLimitCutsAsTheScanDoes)
{
    TempDir dir("search-limit");
    // Files and directories made in turn, so that both stand on both sides
    // of the cut in creation order, hashed order or its reverse alike.
    for (int i = 0; i < 8; ++i) {
        make_file(dir / ("f0" + std::to_string(i)));
        make_dir(dir / ("sub" + std::to_string(i)));
        make_file(dir / ("sub" + std::to_string(i)) + "/leaf" + std::to_string(i));
    }
    make_file(dir / ".hidden-f0");
    constexpr int kLimit = 5;

    ScanJob job{dir.path() + "/", true, kLimit, getuid(), {"x", ""}};
    ScanScratch scratch;
    ScanResult scanned = scan_directory(job, scratch);
    std::map<std::string, bool> kept;
    for (int i = 0; i < scanned.count; ++i)
        kept[scanned.children[i].name] = true;
    drop_scan(scanned);
    free_scan_scratch(scratch);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(kLimit));

    for (const std::string query : {"f0", "leaf"}) {
        SearchWalk walk;
        search_start(walk, dir.path() + "/", query, kLimit, getuid());
        walk_all(walk, 3);
        ASSERT_FALSE(walk.best.empty()) << query;
        int beyond = 0;
        for (const SearchHit &h : walk.best) {
            beyond += h.beyond ? 1 : 0;
            std::string top = h.path.substr(dir.path().size() + 1);
            top = top.substr(0, top.find('/'));
            EXPECT_EQ(h.beyond, !kept.contains(top)) << h.path;
        }
        // The fixture has entries on both sides of the cut for each query.
        EXPECT_GT(beyond, 0) << query;
        EXPECT_LT(beyond, static_cast<int>(walk.best.size())) << query;
    }
}

// 100,000 entries, one directory of 40,000 among them: no call walks more
// than its budget, the big directory is read over many calls while it stays
// open, and every match is counted.
TEST(SearchWalk, HoldsItsBudgetOnAHundredThousandEntries)
{
    char pattern[] = "/tmp/dirnaut-search-big-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string top = pattern;
    char name[32];
    for (int d = 0; d < 60; ++d) {
        const std::string sub = top + "/d" + std::to_string(d);
        make_dir(sub);
        for (int f = 0; f < 1000; ++f) {
            std::snprintf(name, sizeof name, "/e%03d", f);
            make_file(sub + name);
        }
    }
    make_dir(top + "/huge");
    for (int f = 0; f < 40000; ++f) {
        std::snprintf(name, sizeof name, "/h%05d", f);
        make_file(top + "/huge" + name);
    }

    constexpr int kBudget = 500;
    SearchWalk walk;
    search_start(walk, top + "/", "e12", kDefaultMaxStars, getuid());
    long total = 0, calls = 0, callsInHuge = 0;
    while (!search_done(walk)) {
        const int n = search_step(walk, kBudget);
        ASSERT_LE(n, kBudget);
        ASSERT_GT(n, 0);
        total += n;
        ++calls;
        if (walk.open != nullptr && walk.current.path == top + "/huge/")
            ++callsInHuge;
    }
    EXPECT_EQ(total, walk.walked);
    EXPECT_GE(total, 100000);
    EXPECT_GE(calls, total / kBudget);
    EXPECT_GE(callsInHuge, 40000 / kBudget - 1);
    EXPECT_EQ(walk.found, 60 * 10);  // e120 to e129 in each
    for (const SearchHit &h : walk.best)
        EXPECT_EQ(h.rank, MatchRank::Prefix) << h.path;

    const int fd = open("/tmp", O_RDONLY | O_DIRECTORY);
    fixture::remove_tree_at(fd, pattern + 5);
    close(fd);
}

}  // namespace
