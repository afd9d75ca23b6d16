#pragma once

#include <cstddef>

struct Viewpoint;

// Enters, from the root level, every galaxy on the way to target (a
// normalised absolute path), scanning each that is not scanned yet, and
// leaves the viewer inside the last one as if it had just flown in: 0.8 of
// its radius in front of its centre, looking at it.
struct StartResult {
    std::size_t unreachedLength;  // 0: reached; else the target's first bytes that could not be reached
};
StartResult enter_path(Viewpoint &vp, const char *target);
