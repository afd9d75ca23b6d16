#pragma once

#include "universe/star.h"

// The most stars one galaxy holds: 256 unless set otherwise, at most 65,536.
constexpr int kDefaultMaxStars = 256;
constexpr int kMostStars = 65536;
// The limit a requested number of stars stands for: below 1 the default,
// above the most the most.
int star_limit(int requested);

// Reads g's directory once and gives g one star per shown entry, placed and
// sized from names, types, sizes and permissions alone, at most maxStars of
// them (a limit as star_limit gives it): a directory with more says so on
// standard error. g must have its path, readable flag and parent chain set
// and no children. Afterwards g is scanned (with no children if the directory
// could not be read), and a hook that is given has shown the notice and
// counts the change.
struct UniverseHook;
void scan_dir(Star *g, int maxStars, UniverseHook *hook = nullptr);
