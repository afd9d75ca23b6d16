#pragma once

struct StarMoves;
struct UniverseHook;

// The widget's pointers into the star tree (the galaxy stack, the picked
// star, the galaxy whose cut was told) follow a galaxy read again: client is
// the widget.
void follow_star_moves(void *client, const StarMoves &moves);

// After the request pass: a galaxy on the stack that was placed anew takes
// the viewer with it.
struct MainScreenPart;
void refit_after_rescan(MainScreenPart &ms, const UniverseHook &hook);
