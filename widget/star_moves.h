#pragma once

struct StarMoves;

// The widget's pointers into the star tree (the galaxy stack, the picked
// star, the galaxy whose cut was told) follow a galaxy read again: holder is
// the widget's MainScreenPart.
void follow_star_moves(void *holder, const StarMoves &moves);
