#include "navigation/start_path.h"

#include <string_view>
#include <vector>

#include "navigation/route.h"
#include "navigation/viewpoint.h"
#include "universe/star.h"

namespace {

constexpr Vec3 kJustEntered{0, 0, -0.8};  // where a flight into a galaxy crosses in, head on

// The way from a galaxy at a depth of the stack down to target, as far as the
// tree shows it: the galaxies entered on it, and the last galaxy reached,
// whose stars the way needs too (it waits while that one is not scanned).
struct Way {
    std::vector<Star *> chain;
    Star *last;
    std::size_t unreached;  // 0: reached (or waiting); else the bytes that could not be reached
    bool tooDeep;           // the stack's depth limit ended the way short of target
};

Way walk_way(Star *from, int depth, std::string_view target)
{
    Way way{{}, from, 0, false};
    if (from == nullptr || !galaxy_holds(from->path, target)) {
        way.unreached = target.size();
        return way;
    }
    Star *g = from;
    while (g->scanned) {
        const Component c = next_component(g->path, target);
        if (c.from == c.to)
            break;
        if (depth + static_cast<int>(way.chain.size()) >= kGalaxyStackSize - 2) {
            way.tooDeep = true;
            break;
        }
        Star *child = const_cast<Star *>(child_named(*g, target.substr(c.from, c.to - c.from)));
        if (child == nullptr || child->kind != STAR_GALAXY) {
            way.unreached = c.to;
            break;
        }
        way.chain.push_back(child);
        g = child;
    }
    way.last = g;
    return way;
}

}  // namespace

Star *ask_way_in(Star *root, const char *target)
{
    const Way way = walk_way(root, 0, target);
    for (Star *g : way.chain)
        if (g->request == REQUEST_RELEASE)
            g->request = REQUEST_NONE;
    Star *last = way.last;
    if (last == nullptr || last->scanned)
        return nullptr;
    if (last->request == REQUEST_NONE)
        last->request = REQUEST_SCAN;
    return last;
}

StartResult enter_path(Viewpoint &vp, const char *target)
{
    const Way way = walk_way(vp.levels[vp.depth].galaxy, vp.depth, target);
    const std::vector<Star *> &chain = way.chain;
    if (chain.empty())
        return {way.unreached, way.tooDeep};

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
    return {way.unreached, way.tooDeep};
}
