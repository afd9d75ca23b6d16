#pragma once

#include "universe/star.h"

// Sets the target of every wormhole in the scanned tree below root by walking
// its link components through the galaxies that exist now; an absolute link
// starts from root.
void resolve_wormholes(Star *root);
