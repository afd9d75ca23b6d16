#pragma once

struct StarMoves;
struct Viewpoint;

// The galaxy stack after a galaxy was read again.

// Each level follows its galaxy to the record it became. A level whose
// galaxy went away is left, with every level inside it: the viewer stays
// where it was, now in the galaxy that held the one that went.
void viewpoint_follow_moves(Viewpoint &vp, const StarMoves &moves);

// A listing read again places every entry anew (the largest entry sets the
// scale of all), so a galaxy on the stack may have moved or changed size in
// its parent. The levels take their galaxies' sizes again, and the viewer's
// place in each outer level is worked out from its place in the innermost,
// which stays as it was.
void viewpoint_refit(Viewpoint &vp);
