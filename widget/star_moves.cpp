/*
 * Hook called when a galaxy is read again: the picked star, the noticed galaxy and the viewpoint's
 * stack are remapped through the moves.
 */
#include "widget/star_moves.h"

#include "navigation/restack.h"
#include "universe/rescan.h"
#include "widget/MainScreenP.h"

void follow_star_moves(void *holder, const StarMoves &moves)
{
    MainScreenPart &ms = *static_cast<MainScreenPart *>(holder);
    ms.pickedStar = follow_move(moves, ms.pickedStar);
    ms.noticedGalaxy = follow_move(moves, ms.noticedGalaxy);
    viewpoint_follow_moves(ms.flight.viewpoint, moves);
}
