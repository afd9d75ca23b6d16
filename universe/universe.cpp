#include "universe/release.h"
#include "universe/universe.h"

#include "universe/scan_dir.h"
#include "universe/wormholes.h"

namespace {

// The root's strings are never freed; they live here rather than on the heap.
char rootName[] = "";
char rootPath[] = "/";

// The most stars a galaxy of this universe holds: given to start_universe,
// and read by nothing else than the request pass's scans.
int starLimit = kDefaultMaxStars;

}  // namespace

Star rootGalaxy;

void reset_root_galaxy()
{
    // Called again, it must not leak the tree it had.
    release_galaxy(&rootGalaxy);
    rootGalaxy = Star{};
    rootGalaxy.name = rootName;
    rootGalaxy.kind = STAR_GALAXY;
    rootGalaxy.readable = 1;
    rootGalaxy.size = 1;
    rootGalaxy.path = rootPath;
    rootGalaxy.request = REQUEST_SCAN;
    rootGalaxy.axis1 = Vec3{1, 0, 0};
    rootGalaxy.axis2 = Vec3{0, 0, 1};
}

void start_universe(int maxStars)
{
    starLimit = star_limit(maxStars);
    reset_root_galaxy();
    UniverseHook silent;
    update_universe(silent);
}

void update_universe(UniverseHook &hook)
{
    hook.changed = false;
    process_requests(&rootGalaxy, hook);
    if (hook.changed)
        resolve_wormholes(&rootGalaxy);
}

void process_requests(Star *s, UniverseHook &hook)
{
    if (s->kind != STAR_GALAXY)
        return;
    if (s->request == REQUEST_SCAN) {
        scan_dir(s, starLimit, &hook);
    } else if (s->request == REQUEST_RELEASE) {
        release_galaxy(s, &hook);
    } else {
        // childCount is read again before every step, never cached.
        for (int i = 0; i < s->childCount; ++i)
            process_requests(&s->children[i], hook);
    }
    s->request = REQUEST_NONE;
}
