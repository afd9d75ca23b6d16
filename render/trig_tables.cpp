#include "render/trig_tables.h"

#include <cmath>

namespace {

RingTrig make_ring_trig()
{
    constexpr double kStep = 0.05235987755982988;  // 3 degrees in radians
    RingTrig t{};
    for (int k = 0; k < kRingSteps; ++k) {
        t.cos[k] = std::cos(k * kStep);
        t.sin[k] = std::sin(k * kStep);
    }
    return t;
}

}  // namespace

const RingTrig &ring_trig()
{
    static const RingTrig table = make_ring_trig();
    return table;
}
