/*
 * Builds a deterministic synthetic star tree under a caller's root galaxy, and places a viewer
 * inside its first galaxy. A fixed-seed generator supplies the positions, sizes, ring axes and
 * names. The stars live in the FrameUniverse's vectors and its name deque, and the root is pointed
 * at them. take_back undoes that hookup, both before a rebuild and in the destructor, so the
 * root's owner is never left holding storage that is not its own.
 */
#include "tests/support/frame_universe.h"

#include <cmath>
#include <cstdint>

#include "navigation/viewpoint.h"
#include "universe/release.h"

namespace {

struct Lcg {
    std::uint64_t state;
    double next()  // 0 <= x < 1
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 53 bits of the state, divided by 2 to the 53rd, give a double that is never 1,
        // because the numerator is at most 2^53 - 1.
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    }
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }
};

Vec3 in_ball(Lcg &rng, double radius)
{
    // Rejection sampling: a point drawn in the cube [-1, 1]^3 is kept only if it falls inside the
    // unit ball, which about half the draws do. The kept point is therefore uniform in the ball
    // before scaling.
    for (;;) {
        const Vec3 p{rng.between(-1, 1), rng.between(-1, 1), rng.between(-1, 1)};
        if (vec3_length(p) <= 1)
            return {p.x * radius, p.y * radius, p.z * radius};
    }
}

Vec3 unit(Lcg &rng)
{
    Vec3 v = in_ball(rng, 1);
    vec3_formalize(v);
    return v;
}

char *name_for(FrameUniverse &u, Lcg &rng)
{
    std::string &n = u.names.emplace_back();
    // Gives 3 to 12 lowercase letters. The returned pointer stays valid while the string itself is
    // left unchanged.
    const int len = 3 + static_cast<int>(rng.next() * 10);
    for (int i = 0; i < len; ++i)
        n += static_cast<char>('a' + static_cast<int>(rng.next() * 26));
    return n.data();
}

void ring_axes(Lcg &rng, Star &g)
{
    g.axis1 = unit(rng);
    Vec3 other = unit(rng);
    // The cross product is perpendicular to axis1, so the two ring axes meet at right angles.
    vec3_cross(g.axis2, g.axis1, other);
    vec3_formalize(g.axis2);
}

}  // namespace

namespace {

// The root given back as it was, its scan of "/" pending again, when it
// still holds u's stars.
void take_back(FrameUniverse &u)
{
    Star *root = u.root;
    // The check is against u's current array, so a root that has since been given other children
    // is left alone.
    if (root != nullptr && !u.rootChildren.empty() && root->children == u.rootChildren.data()) {
        root->childCount = 0;
        root->children = nullptr;
        root->scanned = 0;
        root->request = REQUEST_SCAN;
        root->path = u.rootPath;
    }
}

}  // namespace

FrameUniverse::~FrameUniverse()
{
    take_back(*this);
}

void build_frame_universe(FrameUniverse &u, Star &root, int galaxies, int starsPerGalaxy)
{
    // This must run before the vectors are reassigned. After that, the pointer check inside
    // take_back no longer matches, and the root would still point at the old stars when
    // release_galaxy runs.
    take_back(u);
    // The seed is fixed, so every build with the same counts yields the same universe.
    Lcg rng{12345};
    u.rootChildren.assign(static_cast<std::size_t>(galaxies), Star{});
    u.contents.assign(static_cast<std::size_t>(galaxies), std::vector<Star>(static_cast<std::size_t>(starsPerGalaxy)));
    u.root = &root;
    release_galaxy(&root);
    // The name pointer is kept across the reset below. A null name becomes an empty string
    // literal.
    char *const name = root.name != nullptr ? root.name : const_cast<char *>("");
    u.rootPath = root.path;
    // Named by no path, so the instruments write none at its level.
    root = Star{};
    root.name = name;
    root.kind = STAR_GALAXY;
    root.readable = 1;
    root.size = 1;
    root.scanned = 1;
    root.axis1 = {1, 0, 0};
    root.axis2 = {0, 0, 1};
    root.childCount = galaxies;
    root.children = u.rootChildren.data();
    for (int g = 0; g < galaxies; ++g) {
        Star &gal = u.rootChildren[static_cast<std::size_t>(g)];
        gal.name = name_for(u, rng);
        gal.kind = STAR_GALAXY;
        gal.readable = 1;
        gal.colorSeed = gal.name[0];
        // Each galaxy's centre lies within 0.7 of the root's centre and its size is below 0.2, so
        // every galaxy stays inside the root's size of 1.
        gal.position = in_ball(rng, 0.7);
        gal.size = rng.between(0.12, 0.2);
        gal.parent = &root;
        gal.scanned = 1;
        ring_axes(rng, gal);
        gal.childCount = starsPerGalaxy;
        gal.children = u.contents[static_cast<std::size_t>(g)].data();
    }
    // This is a second pass because a wormhole targets another galaxy's children. Each galaxy's
    // children array is set only once the first loop has covered every galaxy.
    for (int g = 0; g < galaxies; ++g) {
        Star &gal = u.rootChildren[static_cast<std::size_t>(g)];
        for (int i = 0; i < starsPerGalaxy; ++i) {
            Star &s = gal.children[i];
            s.name = name_for(u, rng);
            s.readable = rng.next() < 0.9 ? 1 : 0;
            s.colorSeed = static_cast<signed char>(s.name[0]);
            s.position = in_ball(rng, 0.9);
            s.parent = &gal;
            if (i % 32 == 31) {  // 8 unscanned galaxies
                s.kind = STAR_GALAXY;
                s.size = rng.between(0.04, 0.08);
                ring_axes(rng, s);
            } else if (i % 32 == 30 && galaxies > 1) {  // 8 wormholes into another galaxy
                s.kind = STAR_WORMHOLE;
                s.readable = 1;
                s.size = 0.01;
                // The offset runs from 1 to galaxies - 1, so the target is never in galaxy g. For
                // example, with 4 galaxies and g = 2, other is 3, 0 or 1.
                const int other = (g + 1 + static_cast<int>(rng.next() * (galaxies - 1))) % galaxies;
                // i / 2 is below i, and so below starsPerGalaxy, which keeps the index in range.
                // For i = 62 the index is 31, and that star is itself an unscanned galaxy.
                s.target = &u.rootChildren[static_cast<std::size_t>(other)].children[i / 2];
                s.spanGalaxy = &root;
                s.startTangent = unit(rng);
                s.endTangent = unit(rng);
            } else {
                s.kind = STAR_PLANET;
                // Planet sizes are drawn on a log scale, from about 0.005 to about 0.063.
                s.size = std::pow(10.0, rng.between(-2.3, -1.2));
                s.fileSize = 1000;
            }
        }
    }
}

void enter_first_galaxy(FrameUniverse &u, Viewpoint &vp)
{
    Star &g = u.rootChildren.front();
    const Vec3 at{0, 0, -0.8};
    viewpoint_home(vp, u.root);
    // Level 0 goes at the galaxy's centre plus 0.8 of its size along -z. A galaxy at (0.1, 0, 0.2)
    // with size 0.15 gives (0.1, 0, 0.08).
    vp.levels[0].position = {g.position.x + g.size * at.x, g.position.y + g.size * at.y, g.position.z + g.size * at.z};
    enter_galaxy(vp, &g, at, g.size);
}
