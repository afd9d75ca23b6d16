#pragma once

#include "universe/star.h"

// The most stars one galaxy holds: 256 unless set otherwise, at most 65,536.
constexpr int kDefaultMaxStars = 256;
constexpr int kMostStars = 65536;
// Sets the limit for the scans that follow (below 1: the default; above the
// most: the most); returns whether it changed.
bool set_max_stars(int n);
int max_stars();

// Reads g's directory once and gives g one star per shown entry, placed and
// sized from names, types, sizes and permissions alone. g must have its path,
// readable flag and parent chain set and no children. Afterwards g is scanned
// (with no children if the directory could not be read), and a hook that is
// given has shown the notice and counts the change.
struct UniverseHook;
void scan_dir(Star *g, UniverseHook *hook = nullptr);
