#pragma once

constexpr int kRingSteps = 120;  // one entry every 3 degrees

// The cosine and sine of every step round a ring: galaxy rings never call sin
// or cos while drawing.
struct RingTrig {
    double cos[kRingSteps];
    double sin[kRingSteps];
};

// Read-only data, the library's values written out by scripts/ring-trig:
// nothing fills it, and no frame pays for it.
const RingTrig &ring_trig();
