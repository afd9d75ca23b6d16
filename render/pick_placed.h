#pragma once

struct ChildStack;
struct Star;
struct Viewpoint;
struct Viewport;

// The star the drawing would pick with the cursor at (x, y) on the pixmap,
// worked out again from the last frame's placement (the stars' viewPosition
// and viewScale) without drawing or asking for anything: the same circles in
// the same order, the last star that holds the point wins. For an action that
// takes the star under the pointer where its event happened, which may have
// moved since the last frame. Stars read in since that frame are no
// candidates; null when nothing holds the point. scratch is the scene's
// child stack, empty between frames, and is left empty.
Star *pick_placed(const Viewpoint &vp, const Viewport &view, const Star *root, ChildStack &scratch, long long x,
                  long long y);
