/*
 * Keeps the stack of entered galaxies. viewpoint_init allocates the levels and puts the viewer at
 * home in the root. enter_galaxy pushes a level whose cumulative scale is its parent's times its
 * own, and leave_galaxy pops one. Both return that level's scale, the factor the caller applies to
 * the velocity.
 */
#include "navigation/viewpoint.h"

#include <cstdio>
#include <cstdlib>

#include "universe/star.h"

int viewpoint_init(Viewpoint &vp, Star *root)
{
    // Plain allocation: the block lives inside a raw widget record for the whole run.
    vp.levels = static_cast<GalaxyLevel *>(std::calloc(kGalaxyStackSize, sizeof(GalaxyLevel)));
    if (vp.levels == nullptr)
        return -1;
    vp.depth = 0;
    vp.refused = nullptr;
    viewpoint_home(vp, root);
    return 0;
}

void viewpoint_home(Viewpoint &vp, Star *root)
{
    // Clears the galaxies of the levels being dropped; the bound on kGalaxyStackSize keeps an
    // out-of-range depth from reaching past the block.
    for (int i = 1; i <= vp.depth && i < kGalaxyStackSize; ++i)
        vp.levels[i].galaxy = nullptr;
    vp.depth = 0;
    vec3_set(vp.right, 1, 0, 0);
    vec3_set(vp.up, 0, 1, 0);
    vec3_set(vp.forward, 0, 0, 1);
    GalaxyLevel &home = vp.levels[0];
    home.scale = 1;
    home.cumulativeScale = 1;
    home.galaxy = root;
    vec3_set(home.position, 0, 0, -2);  // two radii behind the root's centre, looking at it
}

namespace {

const char *path_of(const Star *galaxy)
{
    return galaxy != nullptr && galaxy->path != nullptr ? galaxy->path : "/";
}

}  // namespace

double enter_galaxy(Viewpoint &vp, Star *galaxy, const Vec3 &position, double scale)
{
    // With 64 levels, index 63 is the last; a push is refused once depth exceeds 62, so depth
    // never passes 63.
    if (vp.depth > kGalaxyStackSize - 2) {
        if (galaxy != vp.refused) {
            const Star *here = vp.levels[vp.depth].galaxy;
            std::fprintf(stderr, "enter_galaxy: %s is too deep to enter; the view stays in %s\n", path_of(galaxy),
                         path_of(here));
            vp.refused = galaxy;
        }
        // Still returns scale; galaxy_transition sees the depth unchanged and uses 1 instead.
        return scale;
    }
    const int d = ++vp.depth;
    GalaxyLevel &level = vp.levels[d];
    level.galaxy = galaxy;
    level.scale = scale;
    // Example: a parent cumulative scale of 1 and a scale of 0.01 give 0.01; a further 0.1 inside
    // it gives 0.001.
    level.cumulativeScale = vp.levels[d - 1].cumulativeScale * scale;
    level.position = position;
    return scale;
}

double leave_galaxy(Viewpoint &vp)
{
    if (vp.depth < 1) {
        std::fputs("leave_galaxy: out of the universe(impossible!)\n", stderr);
        return 1.0;
    }
    GalaxyLevel &level = vp.levels[vp.depth];
    const double scale = level.scale;
    level.galaxy = nullptr;
    --vp.depth;
    return scale;
}
