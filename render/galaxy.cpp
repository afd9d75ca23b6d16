/*
 * Draws one galaxy: its ring outline as a back and a front half of segments, its pick region and
 * its label. First it marks the galaxy for entry. When the centre is outside the view cone and the
 * viewer is not within its radius, it draws only the children. Otherwise it projects the centre,
 * builds the ring from the star's two axes turned into the view basis and scaled by the radius,
 * and orders the halves around the children according to whether the contents are drawn. Segments
 * go straight to the context's pixmap through Xlib, with line attributes set before each half.
 */
#include <algorithm>

#include "navigation/render_context.h"
#include "render/colors.h"
#include "render/draw.h"
#include "render/galaxy_rules.h"
#include "render/paints.h"
#include "render/pick.h"
#include "render/projection.h"
#include "render/ring.h"
#include "shell/numeric.h"
#include "universe/star.h"
#include "widget/MainScreenP.h"

namespace {

constexpr double kLabelFactor = 100.0;  // label height per unit of apparent size
constexpr int kMaxLineWidth = 255;

GC galaxy_gc(const Star *star, int side)
{
    // The root galaxy has its own GC for each side; others pick a GC set by readable index, then a
    // colour by seed.
    MainScreenPart &part = *renderContext.part;
    if (star == &rootGalaxy)
        return part.rootGCs[side];
    return color_gc(part.galaxyGCSets[side][readable_index(star->readable)], star->colorSeed);
}

void draw_half(GC gc, int lineWidth, XSegment *segments, int count)
{
    // With no GC, or no segment reaching the pixmap, nothing is sent, not even the line attribute
    // change.
    if (gc == nullptr || !segments_paint(segments, count, lineWidth, renderContext.width, renderContext.height))
        return;
    XSetLineAttributes(renderContext.display, gc, static_cast<unsigned>(lineWidth), LineSolid, CapNotLast,
                       JoinMiter);
    XDrawSegments(renderContext.display, renderContext.pixmap, gc, segments, count);
}

}  // namespace

void draw_galaxy(Star *star, const Vec3 &v, int side)
{
    const double r = star->viewScale;
    const double d = vec3_length(v);
    mark_for_entry(star, d);
    // This also holds when d is NaN, since !(d < r) is then true.
    if (!in_view_cone(v) && !(d < r)) {
        draw_children(star, side);
        return;
    }

    // A centre exactly at depth 0 has no place on the screen: no pick, no label.
    const bool anchored = v.z != 0;
    const ScreenPoint c = project_to_screen(v);
    // a is the apparent size. With r 2 and d 10 it is 0.2, which gives a pick radius of 0.2 ×
    // width pixels and a label height of trunc(100 × 0.2) = 20.
    const double a = r / d;
    if (anchored)
        pick_test(star, c.x, c.y, trunc_to_int(renderContext.width * a));

    const bool current = star == renderContext.topLevel->galaxy;
    // The galaxy the viewer is in always uses the side 1 GCs.
    if (current)
        side = 1;
    const GC gc = galaxy_gc(star, side);

    int lineWidth = 0;
    if (current) {
        const int w = renderContext.part->currentGalaxyLineWidth;
        // Negative widths become 0 and larger ones are capped at kMaxLineWidth.
        lineWidth = w < 0 ? 0 : (w > kMaxLineWidth ? kMaxLineWidth : w);
    }
    RingSegments ring;
    if (ball_off_pixmap(v, r, lineWidth, renderContext.width, renderContext.height, renderContext.centerX,
                        renderContext.centerY)) {
        // With both counts at 0, draw_half sends nothing and ring_walk is skipped.
        ring.backCount = 0;  // nothing of it would reach the pixmap
        ring.frontCount = 0;
    } else {
        const Vec3 &right = renderContext.viewpoint->right;
        const Vec3 &up = renderContext.viewpoint->up;
        const Vec3 &forward = renderContext.viewpoint->forward;
        Vec3 axisA, axisB;
        vec3_to_basis(axisA, star->axis1, right, up, forward);
        vec3_scale(axisA, r);
        vec3_to_basis(axisB, star->axis2, right, up, forward);
        vec3_scale(axisB, r);
        ring_walk(v, axisA, axisB, ring_step(d, r), ring);
    }
    // When post_request says the contents are drawn, the back half goes first, then the children,
    // then the front half, so the contents appear between the two halves.
    if (post_request(*star, a)) {
        draw_half(gc, lineWidth, ring.back, ring.backCount);
        draw_children(star, side);
        // The contents may share this GC and have set other attributes.
        draw_half(gc, lineWidth, ring.front, ring.frontCount);
    } else if (sendEveryRequest) {
        draw_half(gc, lineWidth, ring.back, ring.backCount);
        draw_half(gc, lineWidth, ring.front, ring.frontCount);
    } else {
        // Nothing comes between the halves: one request draws the same
        // pixels, each segment of a list being drawn on its own.
        XSegment whole[kRingSteps];
        std::copy(ring.back, ring.back + ring.backCount, whole);
        std::copy(ring.front, ring.front + ring.frontCount, whole + ring.backCount);
        draw_half(gc, lineWidth, whole, ring.backCount + ring.frontCount);
    }

    const int h = trunc_to_int(kLabelFactor * a);
    // A label is drawn only when it is at least one pixel high and the centre could be projected.
    if (h > 0 && anchored)
        draw_label(star, renderContext.part->labelFontSets[side], h, c.x, c.y);
}
