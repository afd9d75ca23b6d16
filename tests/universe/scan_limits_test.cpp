#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "tests/universe/universe_fixture.h"
#include "universe/release.h"
#include "universe/scan_dir.h"

namespace {

using fixture::child;
using fixture::FixtureGalaxy;
using fixture::TempDir;

// The first kDefaultMaxStars names of the listing that a scan keeps.
std::vector<std::string> first_visible(const std::string &path)
{
    std::vector<std::string> kept;
    for (const std::string &name : fixture::listing(path))
        if (name[0] != '.' && kept.size() < static_cast<std::size_t>(kDefaultMaxStars))
            kept.push_back(name);
    return kept;
}

// Scans g and returns what the scan wrote to standard error.
std::string scan_stderr(Star &g, int maxStars = kDefaultMaxStars)
{
    testing::internal::CaptureStderr();
    fixture::scan(&g, maxStars);
    return testing::internal::GetCapturedStderr();
}

TEST(ScanLimits, AtMost256StarsInListingOrder)
{
    // A '%' in the path must reach standard error as it is.
    TempDir dir("many%s%n");
    for (int i = 0; i < 300; ++i)
        fixture::make_file(dir / ("f" + std::to_string(i)));

    FixtureGalaxy g(dir.path());
    EXPECT_EQ(scan_stderr(g.star), "scan_dir: too many stars: 256 in " + g.path + "\n");
    ASSERT_EQ(g.star.childCount, kDefaultMaxStars);
    EXPECT_EQ(g.star.listed, 300);
    const std::vector<std::string> expected = first_visible(dir.path());
    for (int i = 0; i < kDefaultMaxStars; ++i)
        EXPECT_EQ(g.star.children[i].name, expected[i]) << i;
}

TEST(ScanLimits, RequestedLimitsBelowOneAreTheDefaultAndAboveTheMostTheMost)
{
    const struct {
        int requested;
        int limit;
    } cases[] = {
        {-5, kDefaultMaxStars},       {0, kDefaultMaxStars}, {1, 1}, {256, 256}, {2000, 2000}, {kMostStars, kMostStars},
        {kMostStars + 1, kMostStars}, {INT_MAX, kMostStars},
    };
    for (const auto &c : cases)
        EXPECT_EQ(star_limit(c.requested), c.limit) << c.requested;
}

TEST(ScanLimits, TheLimitCanBeRaisedAndBelowOneIsTheDefault)
{
    TempDir dir("two-thousand");
    for (int i = 0; i < 2000; ++i)
        fixture::make_file(dir / ("f" + std::to_string(i)));
    struct Row {
        int set;
        int held;
        bool line;
    };
    for (const Row r : {Row{2000, 2000, false}, Row{1999, 1999, true}, Row{0, 256, true}, Row{-5, 256, true},
                        Row{70000, 2000, false}, Row{256, 256, true}}) {
        SCOPED_TRACE(r.set);
        FixtureGalaxy g(dir.path());
        const std::string err = scan_stderr(g.star, star_limit(r.set));
        EXPECT_EQ(g.star.childCount, r.held);
        EXPECT_EQ(err, r.line ? "scan_dir: too many stars: " + std::to_string(r.held) + " in " + g.path + "\n" : "");
        // Every name once: the whole listing, not the first names again.
        std::set<std::string> names;
        for (int i = 0; i < g.star.childCount; ++i)
            names.insert(g.star.children[i].name);
        EXPECT_EQ(names.size(), static_cast<std::size_t>(r.held));
    }
}

TEST(ScanLimits, DotNamesAfterTheLastStarStillCount)
{
    TempDir dir("dots");
    // Whether the listing runs in creation order or against it, one dot name
    // comes after every visible entry.
    fixture::make_file(dir / ".early");
    for (int i = 0; i < kDefaultMaxStars; ++i)
        fixture::make_file(dir / ("f" + std::to_string(i)));
    fixture::make_file(dir / ".late");
    const std::vector<std::string> names = fixture::listing(dir.path());
    ASSERT_EQ(names.back()[0], '.') << "precondition: the listing ends with a dot name";

    FixtureGalaxy g(dir.path());
    EXPECT_EQ(scan_stderr(g.star), "scan_dir: too many stars: 256 in " + g.path + "\n");
    EXPECT_EQ(g.star.childCount, kDefaultMaxStars);

    // One star fewer: the listing ends without the limit being reached.
    unlink((dir / "f0").c_str());
    FixtureGalaxy fewer(dir.path());
    EXPECT_EQ(scan_stderr(fewer.star), "");
    EXPECT_EQ(fewer.star.childCount, kDefaultMaxStars - 1);
}

// A galaxy cut by the limit still knows how many entries its listing had:
// everything that would have been shown, whichever entries the limit kept.
// Dot names and the types never shown do not count.
TEST(ScanLimits, TheListingIsCountedBeyondTheLimit)
{
    TempDir dir("counted");
    for (int i = 0; i < 290; ++i)
        fixture::make_file(dir / ("f" + std::to_string(i)));
    for (int i = 0; i < 6; ++i)
        fixture::make_dir(dir / ("d" + std::to_string(i)));
    for (int i = 0; i < 4; ++i)
        fixture::make_link("f0", dir / ("l" + std::to_string(i)));
    for (int i = 0; i < 5; ++i) {
        fixture::make_file(dir / (".hidden" + std::to_string(i)));
        ASSERT_EQ(mkfifo((dir / ("p" + std::to_string(i))).c_str(), 0644), 0);
    }
    struct Row {
        int limit, held, listed;
    };
    for (const Row r : {Row{256, 256, 300}, Row{100, 100, 300}, Row{300, 300, 300}, Row{1000, 300, 300}}) {
        SCOPED_TRACE(r.limit);
        FixtureGalaxy g(dir.path());
        scan_stderr(g.star, r.limit);
        EXPECT_EQ(g.star.childCount, r.held);
        EXPECT_EQ(g.star.listed, r.listed);
        // A release forgets the count with the stars.
        release_galaxy(&g.star);
        EXPECT_EQ(g.star.listed, 0);
    }
}

// A directory that cannot be listed says so, unlike an empty one.
TEST(ScanLimits, AnUnreadableDirectoryIsNotAnEmptyOne)
{
    TempDir dir("unreadable");
    fixture::make_dir(dir / "empty");
    fixture::make_dir(dir / "secret", 0);
    fixture::make_dir(dir / "gone");
    FixtureGalaxy parent(dir.path());
    fixture::scan(&parent.star);
    Star *empty = child(parent.star, "empty"), *secret = child(parent.star, "secret"),
         *gone = child(parent.star, "gone");
    ASSERT_TRUE(empty != nullptr && secret != nullptr && gone != nullptr);
    EXPECT_EQ(secret->readable, 0);
    // Removed after its parent was read: its permissions said yes, the listing fails.
    ASSERT_EQ(rmdir((dir / "gone").c_str()), 0);
    for (Star *g : {empty, secret, gone})
        fixture::scan(g);
    EXPECT_EQ(empty->listed, 0);
    EXPECT_EQ(secret->listed, kListingUnread);
    EXPECT_EQ(gone->listed, kListingUnread);
    for (Star *g : {empty, secret, gone})
        EXPECT_EQ(g->childCount, 0);
}

TEST(ScanLimits, GalaxyWithoutPositiveDistanceStaysFinite)
{
    // "x" has D = -2 and ">" has D = 0: no star has a positive distance.
    const struct {
        std::vector<std::string> names;
        std::string probe;
        double distance;
    } cases[] = {
        {{"x"}, "x", 0.8},
        {{">"}, ">", 0.0},
        {{"x", ">"}, "x", 0.8},
        {{"x", "abc"}, "x", 0.8 * 2 / 11},  // a positive D sets the envelope
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.probe + " among " + std::to_string(c.names.size()));
        TempDir dir("nod");
        for (const std::string &n : c.names)
            fixture::make_file(dir / n);
        FixtureGalaxy g(dir.path());
        fixture::scan(&g.star);
        ASSERT_EQ(g.star.childCount, static_cast<int>(c.names.size()));
        for (int i = 0; i < g.star.childCount; ++i) {
            const Vec3 &p = g.star.children[i].position;
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        }
        EXPECT_NEAR(vec3_length(child(g.star, c.probe)->position), c.distance, 1e-12);
    }
}

// A path to dir padded with "./" so that it is exactly `length` bytes long,
// ending in "/".
std::string padded(const std::string &dir, std::size_t length)
{
    std::string p = dir + "/";
    if ((length - p.size()) % 2 != 0)
        p.insert(p.size() - 1, "/");  // a doubled slash adjusts the parity
    while (p.size() < length)
        p += "./";
    return p;
}

TEST(ScanLimits, LongPathsAreNeverCutShort)
{
    TempDir dir("long");
    fixture::make_file(dir / "ab");
    fixture::make_dir(dir / "abcdefghijklmnop");

    // Beyond 2048 bytes the paths are still formed whole.
    {
        Star g{};
        std::string path = padded(dir.path(), 2040);
        ASSERT_EQ(path.size(), 2040u);
        g.kind = STAR_GALAXY;
        g.readable = 1;
        g.path = path.data();
        fixture::scan(&g);
        ASSERT_EQ(g.childCount, 2);
        EXPECT_EQ(child(g, "ab")->kind, STAR_PLANET);
        const Star *sub = child(g, "abcdefghijklmnop");
        EXPECT_EQ(sub->kind, STAR_GALAXY);
        EXPECT_EQ(sub->path, path + "abcdefghijklmnop/");
        release_galaxy(&g);
    }
    // At the system's limit: "ab" still fits, the long name does not. Cut
    // short, its path would name "ab" and show it a second time.
    {
        Star g{};
        std::string path = padded(dir.path(), PATH_MAX - 3);
        g.kind = STAR_GALAXY;
        g.readable = 1;
        g.path = path.data();
        fixture::scan(&g);
        ASSERT_EQ(g.childCount, 1);
        EXPECT_STREQ(g.children[0].name, "ab");
        EXPECT_EQ(g.children[0].kind, STAR_PLANET);
        release_galaxy(&g);
    }
}

TEST(ScanLimits, LongLinkTargetIsReadWhole)
{
    TempDir dir("longlink");
    std::string target;
    for (int i = 0; i < 10; ++i)
        target += std::string(149, static_cast<char>('a' + i)) + "/";
    target += "end";
    ASSERT_GT(target.size(), 1024u);
    fixture::make_link(target, dir / "far");

    FixtureGalaxy g(dir.path());
    fixture::scan(&g.star);
    const Star *far = child(g.star, "far");
    ASSERT_NE(far, nullptr);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(far->linkComponents[i], std::string(149, static_cast<char>('a' + i)));
    EXPECT_STREQ(far->linkComponents[10], "end");
    EXPECT_EQ(far->linkComponents[11], nullptr);
    // The curve arrives from the last component, "end".
    EXPECT_NEAR(far->endTangent.y, -std::cos(0.01 * ('e' + 'd')) * std::cos(0.01 * 'n'), 1e-12);
}

TEST(ScanLimits, SpanOfAbsoluteTargetInDeepTree)
{
    // A link 70 galaxies below the root: its absolute target is still read
    // from the root, however long the chain.
    std::deque<Star> chain;  // stable addresses
    chain.push_back(fixture::galaxy(""));
    for (int i = 1; i < 70; ++i) {
        chain.push_back(fixture::galaxy(("d" + std::to_string(i)).c_str()));
        chain.back().parent = &chain[chain.size() - 2];
    }
    TempDir dir("deep");
    fixture::make_link("/d1/d2/elsewhere", dir / "up");
    fixture::make_link("../../d69/x", dir / "near");
    FixtureGalaxy g(dir.path(), &chain.back(), "d70");
    fixture::scan(&g.star);
    EXPECT_EQ(child(g.star, "up")->spanGalaxy, &chain[2]);
    EXPECT_EQ(child(g.star, "near")->spanGalaxy, &chain[69]);
    for (Star &s : chain) {
        std::free(s.name);
        std::free(s.path);
    }
}

}  // namespace
