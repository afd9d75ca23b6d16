#include "navigation/start_path.h"

#include <string_view>
#include <vector>

#include "navigation/route.h"
#include "navigation/viewpoint.h"
#include "universe/star.h"
#include "universe/universe.h"

namespace {

constexpr Vec3 kJustEntered{0, 0, -0.8};  // where a flight into a galaxy crosses in, head on

void scan_now(Star *g)
{
    if (g->scanned)
        return;
    g->request = REQUEST_SCAN;
    UniverseHook hook;
    update_universe(hook);
}

}  // namespace

StartResult enter_path(Viewpoint &vp, const char *targetText)
{
    const std::string_view target(targetText);
    std::vector<Star *> chain;
    Star *g = vp.levels[vp.depth].galaxy;
    std::size_t unreached = 0;
    if (g == nullptr || !galaxy_holds(g->path, target)) {
        unreached = target.size();
    } else {
        while (vp.depth + static_cast<int>(chain.size()) < kGalaxyStackSize - 2) {
            const Component c = next_component(g->path, target);
            if (c.from == c.to)
                break;
            scan_now(g);
            Star *child = const_cast<Star *>(child_named(*g, target.substr(c.from, c.to - c.from)));
            if (child == nullptr || child->kind != STAR_GALAXY) {
                unreached = c.to;
                break;
            }
            chain.push_back(child);
            g = child;
        }
        scan_now(g);
    }
    if (chain.empty())
        return {unreached};

    // The viewer's place in every level, from the innermost outwards.
    std::vector<Vec3> at(chain.size());
    at.back() = kJustEntered;
    for (std::size_t k = chain.size() - 1; k > 0; --k) {
        const Star &c = *chain[k];
        at[k - 1] = Vec3{c.position.x + c.size * at[k].x, c.position.y + c.size * at[k].y,
                         c.position.z + c.size * at[k].z};
    }
    const Star &first = *chain.front();
    vp.levels[vp.depth].position = Vec3{first.position.x + first.size * at[0].x,
                                        first.position.y + first.size * at[0].y,
                                        first.position.z + first.size * at[0].z};
    for (std::size_t k = 0; k < chain.size(); ++k)
        enter_galaxy(vp, chain[k], at[k], chain[k]->size);
    return {unreached};
}
