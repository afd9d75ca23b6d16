#pragma once

#include "universe/star.h"

struct UniverseHook;

// Frees what one record owns: everything below a galaxy, a wormhole's link
// components. The record and its name and path belong to its parent's
// children block.
void free_star_contents(Star &s);

// Frees every record below g and marks it unscanned; always counts as a
// change to a hook that is given. g's own name, path, placement and axes stay.
void release_galaxy(Star *g, UniverseHook *hook = nullptr);
