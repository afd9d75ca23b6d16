/*
 * Keeps the galaxy stack in step with galaxies that were read again: each level takes its galaxy's
 * new record or is left with all levels inside it, and refitting then takes sizes anew and works
 * each outer place out from the innermost one.
 */
#include "navigation/restack.h"

#include "navigation/viewpoint.h"
#include "universe/rescan.h"

void viewpoint_follow_moves(Viewpoint &vp, const StarMoves &moves)
{
    // Level 0 is the root and follows nothing.
    for (int i = 1; i <= vp.depth; ++i) {
        GalaxyLevel &level = vp.levels[i];
        level.galaxy = follow_move(moves, level.galaxy);
        if (level.galaxy != nullptr)
            continue;
        // The outer levels' places are kept up to date by every flight step.
        while (vp.depth >= i)
            leave_galaxy(vp);
        return;
    }
}

void viewpoint_refit(Viewpoint &vp)
{
    for (int i = 1; i <= vp.depth; ++i) {
        GalaxyLevel &level = vp.levels[i];
        level.scale = level.galaxy->size;
        level.cumulativeScale = vp.levels[i - 1].cumulativeScale * level.scale;
    }
    // Runs innermost outwards so that each outer place comes from the one just computed: a galaxy
    // at (1, 0, 0) of size 0.1 with the viewer at (0, 0, -0.8) inside puts the viewer at (1, 0,
    // -0.08) outside.
    for (int i = vp.depth; i >= 1; --i) {
        const Star &g = *vp.levels[i].galaxy;
        const Vec3 &inner = vp.levels[i].position;
        vp.levels[i - 1].position = Vec3{g.position.x + g.size * inner.x, g.position.y + g.size * inner.y,
                                         g.position.z + g.size * inner.z};
    }
}
