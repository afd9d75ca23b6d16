// The drawing's pick walk without the drawing: draw_tree.cpp visits the stars
// in this order and tests them with the same circles (render/pick.h).

#include "render/pick_placed.h"

#include "navigation/view_placement.h"
#include "navigation/viewpoint.h"
#include "render/children_order.h"
#include "render/galaxy_rules.h"
#include "render/pick.h"
#include "universe/star.h"

namespace {

struct PickWalk {
    const Viewpoint &vp;
    const Viewport &view;
    const Star *root;
    const Star *skip;  // the next level's galaxy, walked by its own level
    ChildStack &stack;
    long long x, y;
    Star *picked;
};

void test(PickWalk &walk, Star *star, const PickCircle &c)
{
    if (pick_hit(walk.x, walk.y, c.centre.x, c.centre.y, c.radius))
        walk.picked = star;
}

void walk_star(PickWalk &walk, Star *star, const Vec3 &v);

void walk_children(PickWalk &walk, const Star *galaxy)
{
    const long base = order_children(walk.stack, *galaxy, walk.skip, walk.vp);
    if (base < 0)
        return;
    for (long i = base; i < static_cast<long>(walk.stack.size); ++i) {
        // Copied out: a nested galaxy may grow, and so move, the stack.
        const ChildEntry entry = walk.stack.entries[i];
        if (entry.star->level != nullptr)  // else read in after the last frame
            walk_star(walk, entry.star, entry.position);
    }
    release_children(walk.stack, base);
}

void walk_galaxy(PickWalk &walk, Star *star, const Vec3 &v)
{
    const double r = star->viewScale;
    const double d = vec3_length(v);
    if (!galaxy_in_sight(v, d, r)) {
        walk_children(walk, star);
        return;
    }
    if (galaxy_anchored(v))
        test(walk, star, galaxy_circle(v, r, d, walk.view));
    if (contents_drawn(*star, r / d, walk.skip, walk.root))
        walk_children(walk, star);
}

void walk_star(PickWalk &walk, Star *star, const Vec3 &v)
{
    switch (star->kind) {
    case STAR_PLANET:
        if (in_view_cone(v))
            test(walk, star, leaf_circle(v, star->viewScale, walk.view));
        break;
    case STAR_GALAXY:
        walk_galaxy(walk, star, v);
        break;
    case STAR_WORMHOLE:
        if (in_view_cone(v) && star->viewScale > 0)
            test(walk, star, leaf_circle(v, star->viewScale, walk.view));
        break;
    default:
        break;
    }
}

}  // namespace

Star *pick_placed(const Viewpoint &vp, const Viewport &view, const Star *root, ChildStack &scratch, long long x,
                  long long y)
{
    PickWalk walk{vp, view, root, nullptr, scratch, x, y, nullptr};
    for (int i = 0; i <= vp.depth; ++i) {
        Star *galaxy = vp.levels[i].galaxy;
        if (galaxy == nullptr || galaxy->level == nullptr)
            continue;  // no frame has placed it yet
        Vec3 v = vp.levels[i].position;
        vec3_scale(v, -1);
        walk.skip = next_level_galaxy(vp, i);
        vec3_to_basis(v, v, vp.right, vp.up, vp.forward);
        walk_star(walk, galaxy, v);
    }
    return walk.picked;
}
