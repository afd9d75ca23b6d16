/*
 * Samples a galaxy ring from the shared cos/sin table, step entries apart, and sorts its clipped,
 * projected segments into a back list and a front list by their depth against the centre.
 */
#include "render/ring.h"

#include "base/numeric.h"
#include "render/projection.h"

int ring_step(double distance, double radius)
{
    // Truncates distance / radius + 1, so distance 4.5 at radius 1 gives 5, and anything nearer
    // than one radius gives 1.
    const int step = trunc_to_int(distance / radius + 1);
    if (step < 1)
        return 1;  // NaN (0 / 0) lands here
    return step > 10 ? 10 : step;
}

namespace {

Vec3 ring_point(const RingTrig &t, const Vec3 &v, const Vec3 &a, const Vec3 &b, int k)
{
    return {v.x + a.x * t.cos[k] + b.x * t.sin[k], v.y + a.y * t.cos[k] + b.y * t.sin[k],
            v.z + a.z * t.cos[k] + b.z * t.sin[k]};
}

}  // namespace

void ring_walk(const Vec3 &v, const Vec3 &a, const Vec3 &b, int step, const Viewport &view, RingSegments &out)
{
    out.backCount = 0;
    out.frontCount = 0;
    // Clamping keeps the loop advancing and keeps kRingSteps - step a valid index.
    if (step < 1 || step > kRingSteps)
        step = step < 1 ? 1 : kRingSteps;
    const RingTrig &trig = ring_trig();
    // For step 10 the walk starts at entry 110, so the first segment, 110 to 0, closes the ring.
    Vec3 p0 = ring_point(trig, v, a, b, kRingSteps - step);
    double e0 = v.z - p0.z;
    SegmentProjector projector{view};
    for (int k = 0; k < kRingSteps; k += step) {
        Vec3 p1 = ring_point(trig, v, a, b, k);
        const double e1 = v.z - p1.z;  // measured before clipping
        XSegment s;
        if (projector.clip_and_project(p0, p1, s)) {
            // A segment goes to the back list only when both ends lie deeper than the centre.
            if (e0 < 0 && e1 < 0)
                out.back[out.backCount++] = s;
            else
                out.front[out.frontCount++] = s;
        }
        // p1 as the clip left it, which matches the end the projector cached.
        p0 = p1;
        e0 = e1;
    }
}
