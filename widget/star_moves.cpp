#include "widget/star_moves.h"

#include "navigation/restack.h"
#include "universe/rescan.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"

void follow_star_moves(void *client, const StarMoves &moves)
{
    MainScreenPart &ms = screen_part(static_cast<Widget>(client));
    ms.pickedStar = follow_move(moves, ms.pickedStar);
    ms.noticedGalaxy = follow_move(moves, ms.noticedGalaxy);
    viewpoint_follow_moves(ms.flight.viewpoint, moves);
}

void refit_after_rescan(MainScreenPart &ms, const UniverseHook &hook)
{
    if (hook.replaced)
        viewpoint_refit(ms.flight.viewpoint);
}
