/*
 * Checks how one directory scan turns the entries of a real temporary directory into child stars
 * of a galaxy: their kind, file size, size value, position and axes, link components and span,
 * parent and colour seed. Each case creates entries with the fixture helpers, wraps the directory
 * in a FixtureGalaxy and runs fixture::scan, sometimes with a hook that records the changed flag
 * and every notice call. The cases cover a worked example, the failure paths, each kind of
 * directory entry, the readability rules when running as root, and entries whose examination fails
 * for another user, checked in a child process.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <cmath>
#include <string>

#include "tests/universe/universe_fixture.h"
#include "universe/scan_dir.h"

namespace {

using fixture::child;
using fixture::FixtureGalaxy;
using fixture::TempDir;

void expect_vec(const Vec3 &v, double x, double y, double z)
{
    // Each component must match within 1e-6, the precision at which the expected values below are
    // written out.
    EXPECT_NEAR(v.x, x, 1e-6);
    EXPECT_NEAR(v.y, y, 1e-6);
    EXPECT_NEAR(v.z, z, 1e-6);
}

TEST(ScanDir, WorkedExample)
{
    TempDir dir("example");
    fixture::make_file(dir / "abc");
    fixture::make_file(dir / "hello.txt", 100000);
    fixture::make_dir(dir / "src");
    fixture::make_link("../x/y", dir / "lnk");
    fixture::make_file(dir / ".hidden");
    struct stat st;
    ASSERT_EQ(stat((dir / "src").c_str(), &st), 0);
    // The expected size of "src" equals that of the empty file "abc", so these numbers only hold
    // where a directory's own size stays small.
    ASSERT_LT(st.st_size, 4096) << "the fixture needs a file system with small directory sizes";

    Star up = fixture::galaxy("up");
    // "up" is the galaxy's parent, so the link "../x/y", which leaves the scanned directory by one
    // level, gets "up" as its span.
    FixtureGalaxy g(dir.path(), &up);
    UniverseHook hook;
    fixture::scan(&g.star, kDefaultMaxStars, &hook);

    EXPECT_TRUE(hook.changed);
    EXPECT_EQ(g.star.scanned, 1);
    // Four children, not five: the dot name ".hidden" gets no star.
    ASSERT_EQ(g.star.childCount, 4);

    const Star *abc = child(g.star, "abc");
    ASSERT_NE(abc, nullptr);
    EXPECT_EQ(abc->kind, STAR_PLANET);
    EXPECT_EQ(abc->fileSize, 0);
    EXPECT_NEAR(abc->size, 0.012872, 1e-6);
    expect_vec(abc->position, -0.236310, 0.002928, -0.062466);

    const Star *hello = child(g.star, "hello.txt");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->kind, STAR_PLANET);
    EXPECT_EQ(hello->fileSize, 100000);
    EXPECT_NEAR(hello->size, 0.05, 1e-12);
    expect_vec(hello->position, -0.493424, 0.592114, 0.214322);

    const Star *src = child(g.star, "src");
    ASSERT_NE(src, nullptr);
    EXPECT_EQ(src->kind, STAR_GALAXY);
    EXPECT_EQ(src->path, g.path + "src/");
    EXPECT_EQ(src->scanned, 0);
    EXPECT_EQ(src->request, REQUEST_NONE);
    EXPECT_EQ(src->childCount, 0);
    EXPECT_EQ(src->children, nullptr);
    EXPECT_NEAR(src->size, 0.012872, 1e-6);
    expect_vec(src->position, -0.018984, 0.086184, -0.298332);
    expect_vec(src->axis1, -0.351753, -0.225067, 0.908633);
    expect_vec(src->axis2, 0.666894, -0.741416, 0.074522);

    const Star *lnk = child(g.star, "lnk");
    ASSERT_NE(lnk, nullptr);
    EXPECT_EQ(lnk->kind, STAR_WORMHOLE);
    EXPECT_EQ(lnk->readable, 1);
    EXPECT_NEAR(lnk->size, 0.012872, 1e-6);
    expect_vec(lnk->position, -0.002834, -0.017214, -0.154574);
    expect_vec(lnk->startTangent, -0.379614, -0.248279, 0.891207);
    expect_vec(lnk->endTangent, 0.935616, -0.353019, 0);
    // The target "../x/y" is split at each '/' into "..", "x" and "y", followed by a null entry
    // that ends the list.
    EXPECT_STREQ(lnk->linkComponents[0], "..");
    EXPECT_STREQ(lnk->linkComponents[2], "y");
    EXPECT_EQ(lnk->linkComponents[3], nullptr);
    EXPECT_EQ(lnk->spanGalaxy, &up);
    // The scan sets the span but leaves the target unresolved.
    EXPECT_EQ(lnk->target, nullptr);

    for (int i = 0; i < g.star.childCount; ++i) {
        const Star &s = g.star.children[i];
        EXPECT_EQ(s.parent, &g.star);
        // The seed is the first byte of the name as a plain char, so "abc" gives 'a'.
        EXPECT_EQ(s.colorSeed, s.name[0]);
    }
    // "up" is not owned by a FixtureGalaxy, so the test frees its name and path strings itself.
    std::free(up.name);
    std::free(up.path);
}

TEST(ScanDir, NoticeComesFirstAndFailuresLeaveNoChildren)
{
    TempDir dir("fail");
    fixture::make_dir(dir / "empty");
    fixture::make_dir(dir / "full");
    fixture::make_file(dir / "full/f");
    fixture::make_file(dir / "file");
    fixture::NoticeRecorder notices;

    const struct {
        std::string path;
        int readable;
    } cases[] = {
        {dir / "empty", 1},
        {dir / "full", 0},     // an unreadable galaxy is never opened
        {dir / "missing", 1},  // opendir fails
        {dir / "file", 1},     // opendir fails
    };
    // Each case fails or finds nothing in a different way: empty, refused by the flag alone,
    // missing, or not a directory. Every one must still end scanned, with no children, changed set
    // and exactly one notice for the galaxy's path.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        notices.calls.clear();
        FixtureGalaxy g(c.path);
        // The flag is set by hand, so "full" is refused even though this process could list it.
        g.star.readable = c.readable;
        notices.hook.changed = false;
        fixture::scan(&g.star, kDefaultMaxStars, &notices.hook);
        EXPECT_EQ(g.star.scanned, 1);
        EXPECT_EQ(g.star.childCount, 0);
        EXPECT_EQ(g.star.children, nullptr);
        EXPECT_TRUE(notices.hook.changed);
        ASSERT_EQ(notices.calls.size(), 1u);
        // A notice call carries the hook's holder pointer, which here is the recorder itself.
        EXPECT_EQ(notices.calls[0].first, &notices);
        EXPECT_EQ(notices.calls[0].second, g.path);
    }

    // Without a hook, or with one that shows no notice, scans are silent.
    notices.calls.clear();
    FixtureGalaxy quiet(dir / "full");
    fixture::scan(&quiet.star);
    // With no hook the same directory is read, which shows that the refusals above came from the
    // flag.
    EXPECT_EQ(quiet.star.childCount, 1);
    UniverseHook noNotice;
    FixtureGalaxy unnoticed(dir / "full");
    fixture::scan(&unnoticed.star, kDefaultMaxStars, &noNotice);
    // A hook without a notice callback still gets changed set, and nothing is recorded.
    EXPECT_TRUE(noNotice.changed);
    EXPECT_TRUE(notices.calls.empty());
}

TEST(ScanDir, KindsOfEntries)
{
    TempDir dir("kinds");
    fixture::make_file(dir / "plain");
    fixture::make_dir(dir / "sub");
    fixture::make_link("plain", dir / "link");
    fixture::make_link("nowhere", dir / "dangling");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
    ASSERT_EQ(mknod((dir / "chr").c_str(), S_IFCHR | 0644, makedev(1, 3)), 0);
    ASSERT_EQ(mknod((dir / "blk").c_str(), S_IFBLK | 0644, makedev(7, 0)), 0);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string sock = dir / "sock";
    ASSERT_LT(sock.size(), sizeof addr.sun_path);
    std::strcpy(addr.sun_path, sock.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    fixture::make_file(dir / ".dot");
    fixture::make_dir(dir / ".dotdir");
    // Awkward but legal names are stored byte for byte.
    const std::string odd[] = {"a\nb", "%s%n", "\xff\x80\xc3", std::string(255, 'n')};
    for (const std::string &name : odd)
        fixture::make_file(dir / name);

    FixtureGalaxy g(dir.path());
    fixture::scan(&g.star);
    // The socket is closed only after the scan, so it is still bound while the directory is
    // listed.
    close(fd);

    const struct {
        std::string name;
        StarKind kind;
    } expected[] = {
        {"plain", STAR_PLANET}, {"sub", STAR_GALAXY},  {"link", STAR_WORMHOLE}, {"dangling", STAR_WORMHOLE},
        {"blk", STAR_GALAXY},   {"sock", STAR_GALAXY}, {odd[0], STAR_PLANET},   {odd[1], STAR_PLANET},
        {odd[2], STAR_PLANET},  {odd[3], STAR_PLANET},
    };
    // The fifo, the character device and both dot names get no star. A block device and a socket
    // become galaxies.
    EXPECT_EQ(g.star.childCount, static_cast<int>(std::size(expected)));
    for (const auto &e : expected) {
        SCOPED_TRACE(testing::PrintToString(e.name));
        const Star *s = child(g.star, e.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->kind, e.kind);
        EXPECT_TRUE(std::isfinite(s->position.x) && std::isfinite(s->position.y) && std::isfinite(s->position.z));
    }
    // A first byte of 0xff gives -1 because the seed takes the char as signed.
    EXPECT_EQ(child(g.star, odd[2])->colorSeed, -1);

    // A socket is a galaxy that can never be opened.
    Star *socketStar = child(g.star, "sock");
    ASSERT_NE(socketStar, nullptr);
    EXPECT_EQ(socketStar->path, sock + "/");
    fixture::scan(socketStar);
    // Opening the socket fails, yet the galaxy still ends scanned with no children.
    EXPECT_EQ(socketStar->scanned, 1);
    EXPECT_EQ(socketStar->childCount, 0);
}

TEST(ScanDir, ReadableRulesOnRealFiles)
{
    // Tests run as root; root gets no exception, so only ownership and the
    // others' bits decide.
    ASSERT_EQ(getuid(), 0u);
    TempDir dir("perm");
    constexpr uid_t stranger = 12345;
    const struct {
        const char *name;
        bool isDir;
        mode_t mode;
        uid_t owner;
        int readable;
    } cases[] = {
        {"shared", false, 0004, stranger, 1},
        {"mine", false, 0400, 0, 1},
        {"theirs", false, 0400, stranger, 0},
        {"group", false, 0040, 0, 0},
        {"open", true, 0005, stranger, 1},
        {"listonly", true, 0004, stranger, 0},
        {"own", true, 0500, 0, 1},
        {"foreign", true, 0700, stranger, 0},
        {"groupdir", true, 0050, 0, 0},
    };
    // For files, a read bit decides readability; for directories, read and execute are both
    // needed, as "listonly" (0004) shows. The owner's bits count when the owner is uid 0, the
    // others' bits count otherwise, and group bits never make an entry readable.
    for (const auto &c : cases) {
        if (c.isDir)
            fixture::make_dir(dir / c.name, c.mode);
        else
            fixture::make_file(dir / c.name, 0, c.mode);
        ASSERT_EQ(chown((dir / c.name).c_str(), c.owner, 0), 0);
    }
    // "foreign" gets one entry, so if the scan did open it, it would have a child.
    fixture::make_file(dir / "foreign/inside");

    FixtureGalaxy g(dir.path());
    fixture::scan(&g.star);
    ASSERT_EQ(g.star.childCount, static_cast<int>(std::size(cases)));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Star *s = child(g.star, c.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->kind, c.isDir ? STAR_GALAXY : STAR_PLANET);
        EXPECT_EQ(s->readable, c.readable);
    }

    // Root could list it, but the galaxy is unreadable for this user: it ends
    // scanned with no children.
    Star *foreign = child(g.star, "foreign");
    fixture::scan(foreign);
    EXPECT_EQ(foreign->scanned, 1);
    EXPECT_EQ(foreign->childCount, 0);
}

TEST(ScanDir, EntriesThatCannotBeExaminedAreSkipped)
{
    // A directory other users may list but not search: the listing yields
    // names, and every lstat on them fails. Root would pass, so the scan runs
    // as another user in a child process.
    TempDir dir("nosearch");
    // Mode 0704 lets other users list the directory but not search it.
    fixture::make_dir(dir / "listable", 0704);
    fixture::make_file(dir / "listable/a");
    fixture::make_dir(dir / "listable/b");
    fixture::make_link("a", dir / "listable/c");
    const std::string path = dir / "listable";
    // The child process exits 2 if it cannot drop to the other user, 1 on a wrong result and 0 on
    // success, so only a correct scan passes.
    EXPECT_EXIT(
        {
            if (setuid(12345) != 0)
                _exit(2);
            FixtureGalaxy g(path);
            fixture::scan(&g.star);
            const bool ok = g.star.scanned == 1 && g.star.childCount == 0 && g.star.children == nullptr;
            _exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
