/*
 * Gives every star its position and scale in view coordinates. place_levels starts each level's
 * galaxy at the negated viewer position with scale 1. place_in_view then recurses through scanned
 * galaxies, placing each child at its own position times the parent's scale plus the parent's
 * place. The next level's galaxy is skipped there, so its own level places it.
 */
#include "navigation/view_placement.h"

#include "navigation/viewpoint.h"
#include "universe/star.h"

void place_in_view(GalaxyLevel *level, Star *star, const Vec3 &p, double s, const Star *skip)
{
    star->level = level;
    star->viewPosition = p;
    star->viewScale = s;
    if (star->kind != STAR_GALAXY || !star->scanned || star == skip)
        return;
    for (int i = 0; i < star->childCount; ++i) {
        Star &child = star->children[i];
        // Example: s = 0.5, p = (0, 0, -2) and a child at (1, 0, 0) give q = (0.5, 0, -2).
        const Vec3 q{child.position.x * s + p.x, child.position.y * s + p.y, child.position.z * s + p.z};
        const double cs = child.size * s;
        if (child.kind == STAR_GALAXY && child.scanned && &child != skip) {
            place_in_view(level, &child, q, cs, skip);
            continue;
        }
        // A leaf, placed here: most children are, and this runs for every star.
        child.level = level;
        child.viewPosition = q;
        child.viewScale = cs;
    }
}

Star *next_level_galaxy(const Viewpoint &vp, int i)
{
    return i < vp.depth ? vp.levels[i + 1].galaxy : nullptr;
}

void place_levels(const Viewpoint &vp)
{
    for (int i = 0; i <= vp.depth; ++i) {
        GalaxyLevel &level = vp.levels[i];
        Vec3 v = level.position;
        vec3_scale(v, -1);
        place_in_view(&level, level.galaxy, v, 1, next_level_galaxy(vp, i));
    }
}
