// A galaxy read again takes the new listing in place: entries found again
// keep their records (or move with everything that points at them), new ones
// are placed as a first scan places them, and the ones that went away are
// freed only after their holders let go.

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/universe/universe_fixture.h"
#include "universe/hook.h"
#include "universe/rescan.h"
#include "universe/wormholes.h"

namespace {

using fixture::child;
using fixture::describe;
using fixture::FixtureGalaxy;
using fixture::make_dir;
using fixture::make_file;
using fixture::make_link;
using fixture::TempDir;

// The pointers a viewer holds into the tree, moved as the merge says.
struct Holders {
    std::vector<Star *> held;
    int told = 0;

    static void let_go(void *client, const StarMoves &moves)
    {
        auto *self = static_cast<Holders *>(client);
        ++self->told;
        for (Star *&s : self->held)
            s = follow_move(moves, s);
    }
    UniverseHook hook()
    {
        UniverseHook h;
        h.letGo = &let_go;
        h.holder = this;
        return h;
    }
};

// The fixture every case starts from: two files, a directory with a file
// and a directory inside, and a link.
void build_base(const TempDir &dir)
{
    make_file(dir / "alpha", 100);
    make_file(dir / "beta", 5000);
    make_dir(dir / "sub");
    make_file(dir / "sub/inner", 10);
    make_dir(dir / "sub/deep");
    make_link("alpha", dir / "link");
}

// Reads the fixture, its directory "sub" and "sub/deep", as a viewer who
// flew in would have them.
void scan_base(FixtureGalaxy &g)
{
    fixture::scan(&g.star);
    Star *sub = child(g.star, "sub");
    ASSERT_NE(sub, nullptr);
    fixture::scan(sub);
    ASSERT_NE(child(*sub, "deep"), nullptr);
    fixture::scan(child(*sub, "deep"));
}

// Takes "sub" and what it holds off the disk.
void remove_sub(const TempDir &dir)
{
    unlink((dir / "sub/inner").c_str());
    rmdir((dir / "sub/deep").c_str());
    rmdir((dir / "sub").c_str());
}

struct Change {
    const char *what;
    std::function<void(const TempDir &)> apply;
    bool alphaStays;  // the record of "alpha" still stands for an entry
    bool subStays;    // "sub" and everything read below it stay
};

TEST(Rescan, MergedGalaxyEqualsAFreshScanAndHoldersFollow)
{
    const Change changes[] = {
        {"nothing", [](const TempDir &) {}, true, true},
        {"a file added", [](const TempDir &d) { make_file(d / "gamma", 7); }, true, true},
        {"a large file added", [](const TempDir &d) { make_file(d / "huge", 1 << 26); }, true, true},
        {"a file removed", [](const TempDir &d) { unlink((d / "beta").c_str()); }, true, true},
        {"the picked file renamed", [](const TempDir &d) { rename((d / "alpha").c_str(), (d / "omega").c_str()); },
         false, true},
        {"the picked file grown", [](const TempDir &d) { truncate((d / "alpha").c_str(), 1 << 20); }, true, true},
        {"the picked file made unreadable", [](const TempDir &d) { chmod((d / "alpha").c_str(), 0); }, false, true},
        {"the link pointed elsewhere",
         [](const TempDir &d) {
             unlink((d / "link").c_str());
             symlink("sub/inner", (d / "link").c_str());
         },
         true, true},
        {"the directory on the stack removed", remove_sub, true, false},
        {"the directory on the stack replaced by a file",
         [](const TempDir &d) {
             remove_sub(d);
             make_file(d / "sub", 3);
         },
         true, false},
    };
    for (const Change &c : changes) {
        SCOPED_TRACE(c.what);
        if (geteuid() == 0 && std::string(c.what).find("unreadable") != std::string::npos)
            continue;  // root reads everything
        TempDir dir("rescan");
        build_base(dir);
        FixtureGalaxy g(dir.path());
        scan_base(g);
        Star *sub = child(g.star, "sub");
        Star *deep = child(*sub, "deep");
        Star *inner = child(*sub, "inner");
        const Star *const deepBlock = deep->children;
        Holders h;
        h.held = {child(g.star, "alpha"), sub, deep, inner};

        c.apply(dir);
        UniverseHook hook = h.hook();
        fixture::scan(&g.star, kDefaultMaxStars, &hook);
        resolve_wormholes(&g.star);

        FixtureGalaxy fresh(dir.path());
        fixture::scan(&fresh.star);
        EXPECT_EQ(describe(g.star), describe(fresh.star));
        EXPECT_EQ(g.star.listed, fresh.star.listed);

        Star *alpha = h.held[0];
        if (c.alphaStays) {
            ASSERT_NE(alpha, nullptr);
            EXPECT_STREQ(alpha->name, "alpha");
            EXPECT_EQ(alpha, child(g.star, "alpha"));
        } else {
            EXPECT_EQ(alpha, nullptr);
        }
        if (c.subStays) {
            ASSERT_NE(h.held[1], nullptr);
            EXPECT_EQ(h.held[1], child(g.star, "sub"));
            EXPECT_EQ(h.held[1]->parent, &g.star);
            // What lies below a kept galaxy stays where it was.
            EXPECT_EQ(h.held[2], deep);
            EXPECT_EQ(h.held[3], inner);
            EXPECT_EQ(deep->parent, h.held[1]);
            EXPECT_EQ(inner->parent, h.held[1]);
            EXPECT_EQ(deep->children, deepBlock);
            EXPECT_TRUE(h.held[1]->scanned);
        } else {
            EXPECT_EQ(h.held[1], nullptr);
            EXPECT_EQ(h.held[2], nullptr);
            EXPECT_EQ(h.held[3], nullptr);
        }
        // The holders hear of every new block, and of nothing else.
        EXPECT_EQ(h.told, std::string(c.what) == "nothing" || std::string(c.what).find("grown") != std::string::npos ||
                                  std::string(c.what).find("elsewhere") != std::string::npos
                              ? 0
                              : 1);
    }
}

// The same entries read again change no record's place in memory, even
// when the listing places them anew.
TEST(Rescan, SameEntriesKeepEveryRecord)
{
    TempDir dir("rescan-same");
    build_base(dir);
    FixtureGalaxy g(dir.path());
    scan_base(g);
    const Star *const block = g.star.children;
    const std::string before = describe(g.star);

    Holders h;
    UniverseHook hook = h.hook();
    fixture::scan(&g.star, kDefaultMaxStars, &hook);
    EXPECT_EQ(g.star.children, block);
    EXPECT_EQ(describe(g.star), before);
    EXPECT_EQ(h.told, 0);

    // A file grown past every other: all sizes and places change, the
    // records stay.
    truncate((dir / "alpha").c_str(), 1 << 24);
    fixture::scan(&g.star, kDefaultMaxStars, &hook);
    EXPECT_EQ(g.star.children, block);
    FixtureGalaxy fresh(dir.path());
    fixture::scan(&fresh.star);
    EXPECT_EQ(describe(g.star), describe(fresh.star));
}

// Wormholes below a galaxy that moved name it as their span, not the freed record.
TEST(Rescan, SpansBelowAMovedGalaxyFollowIt)
{
    TempDir dir("rescan-span");
    make_dir(dir / "sub");
    make_link("..", dir / "sub/up");      // spans the fixture galaxy itself
    make_link("../..", dir / "sub/top");  // spans above it
    make_link("x", dir / "sub/here");     // spans "sub"
    FixtureGalaxy g(dir.path());
    fixture::scan(&g.star);
    fixture::scan(child(g.star, "sub"));

    make_file(dir / "newcomer");
    fixture::scan(&g.star);
    Star *sub = child(g.star, "sub");
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(sub->scanned);
    EXPECT_EQ(child(*sub, "here")->spanGalaxy, sub);
    for (int i = 0; i < sub->childCount; ++i) {
        const Star *span = sub->children[i].spanGalaxy;
        EXPECT_TRUE(span == sub || span == &g.star) << sub->children[i].name;
    }
}

// A directory that empties and fills again, and one that cannot be read any
// more, merge like any other listing.
TEST(Rescan, EmptyAndUnreadableListings)
{
    TempDir dir("rescan-empty");
    make_file(dir / "only");
    FixtureGalaxy g(dir.path());
    fixture::scan(&g.star);
    Holders h;
    h.held = {child(g.star, "only")};
    UniverseHook hook = h.hook();

    unlink((dir / "only").c_str());
    fixture::scan(&g.star, kDefaultMaxStars, &hook);
    EXPECT_EQ(g.star.childCount, 0);
    EXPECT_EQ(g.star.children, nullptr);
    EXPECT_EQ(h.held[0], nullptr);
    EXPECT_EQ(g.star.listed, 0);

    make_file(dir / "again");
    fixture::scan(&g.star, kDefaultMaxStars, &hook);
    ASSERT_EQ(g.star.childCount, 1);
    EXPECT_STREQ(g.star.children[0].name, "again");
    EXPECT_EQ(g.star.children[0].parent, &g.star);

    rmdir(dir.path().c_str());  // fails: not empty; make it vanish instead
    unlink((dir / "again").c_str());
    rmdir(dir.path().c_str());
    fixture::scan(&g.star, kDefaultMaxStars, &hook);
    EXPECT_EQ(g.star.childCount, 0);
    EXPECT_EQ(g.star.listed, kListingUnread);
    EXPECT_TRUE(g.star.scanned);
}

}  // namespace
