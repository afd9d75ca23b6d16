#pragma once

#include "universe/star.h"

struct RenderContext;

constexpr double kEnterRatio = 0.8;    // entered closer than this many radii
constexpr double kRequestSize = 0.05;  // apparent size that reads or forgets a directory

// Marks the galaxy for entry in rc when it is a child of rc's current galaxy
// and the viewer is closer than 0.8 of its radius. Runs before any culling,
// so a galaxy around the viewer is marked even when unseen.
void mark_for_entry(RenderContext &rc, Star *galaxy, double distance);

// Posts a scan or release request for the apparent size a, when none is
// pending; the universe's root, and a galaxy that still holds the next stack
// level's galaxy (deeper, or null), are never released. Returns whether the
// contents are to be drawn in this frame (not when a release was just asked
// for).
bool post_request(Star &galaxy, double apparentSize, const Star *deeper, const Star *root);
// Whether post_request would draw the contents, asking for nothing: a
// scanned galaxy that is not to be released.
bool contents_drawn(const Star &galaxy, double apparentSize, const Star *deeper, const Star *root);
