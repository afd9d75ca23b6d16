#pragma once

constexpr int kRingSteps = 120;  // one entry every 3 degrees

// The cosine and sine of every step round a ring: galaxy rings never call sin
// or cos while drawing.
struct RingTrig {
    double cos[kRingSteps];
    double sin[kRingSteps];
};

// Worked out on the first call and the same table ever after; nothing has to
// fill it first.
const RingTrig &ring_trig();
