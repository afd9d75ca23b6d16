/*
 * Draws a wormhole star: a distance-scaled circle, a label once the circle is big enough, and a
 * pick test when its view position lies in the view cone, then the curve to its target when it has
 * one. Every step reads the global renderContext, so its viewpoint, part, pixmap and size must
 * already be set for the frame. The curve path turns both ends and tangents into the viewer's
 * basis and puts the ends in one unit. It then drops the curve when its bounding box misses the
 * pixmap, and otherwise clips and projects its steps.
 */
#include "navigation/render_context.h"
#include "navigation/viewpoint.h"
#include "render/colors.h"
#include "render/draw.h"
#include "render/paints.h"
#include "render/pick.h"
#include "render/projection.h"
#include "render/wormhole_curve.h"
#include "universe/star.h"
#include "widget/MainScreenP.h"

namespace {

// XDrawArc takes angles in 64ths of a degree.
constexpr int kFullCircle = 360 * 64;
// Smallest radius in pixels that gets a label; the height passed is R / 4, so at least 1.
constexpr int kLabelRadius = 4;
constexpr double kTangentFactor = 0.2;  // tangent length in span-galaxy radii

void draw_curve(const Star *star, GC gc)
{
    const Star *target = star->target;
    if (star->level == nullptr || target->level == nullptr)
        return;  // not placed yet: a star scanned after the last placement
    const Viewpoint &vp = *renderContext.viewpoint;
    Vec3 a, b, ta, tb;
    vec3_to_basis(a, star->viewPosition, vp.right, vp.up, vp.forward);
    vec3_to_basis(b, target->viewPosition, vp.right, vp.up, vp.forward);
    // The ends must share a unit before the tangents and the curve are built on them.
    restate_units(a, b, star->level->cumulativeScale, target->level->cumulativeScale);
    // Without a span galaxy both tangents scale to zero, and the curve becomes the straight
    // segment from a to b.
    const double k = star->spanGalaxy != nullptr ? kTangentFactor * star->spanGalaxy->viewScale : 0.0;
    vec3_to_basis(ta, star->startTangent, vp.right, vp.up, vp.forward);
    vec3_scale(ta, k);
    vec3_to_basis(tb, star->endTangent, vp.right, vp.up, vp.forward);
    vec3_scale(tb, k);

    Vec3 lo, hi;
    curve_bounds(a, b, ta, tb, lo, hi);
    if (box_off_pixmap(lo, hi, 0, renderContext.width, renderContext.height, renderContext.centerX,
                       renderContext.centerY))
        return;  // nothing of it would reach the pixmap
    Vec3 points[kCurvePoints];
    curve_points(a, b, ta, tb, points);
    XSegment segments[kCurvePoints - 1];
    const int n = curve_segments(points, segments);
    // The request is sent only when segments_paint reports that some segment paints on the pixmap.
    if (segments_paint(segments, n, 0, renderContext.width, renderContext.height))
        XDrawSegments(renderContext.display, renderContext.pixmap, gc, segments, n);
}

}  // namespace

void draw_wormhole(Star *star, const Vec3 &v, int side)
{
    MainScreenPart &part = *renderContext.part;
    // A null GC skips both the circle and the curve.
    const GC gc = color_gc(part.wormholeGCSets[side], star->colorSeed);
    if (in_view_cone(v) && star->viewScale > 0) {
        const ScreenPoint s = project_to_screen(v);
        // Width 800, scale 1 and distance 100 give R 8, a 16-pixel box whose corner lies at s - 8.
        const int R = draw_radius(renderContext.width, star->viewScale, vec3_length(v));
        const unsigned size = 2u * static_cast<unsigned>(R);
        const int x = s.x - R, y = s.y - R;
        if (gc != nullptr && thin_arc_paints(x, y, size, size, renderContext.width, renderContext.height))
            XDrawArc(renderContext.display, renderContext.pixmap, gc, x, y, size, size, 0,
                     kFullCircle);
        if (R >= kLabelRadius)
            draw_label(star, part.labelFontSets[side], R / 4, s.x, s.y);
        // Reached whether or not the arc was drawn.
        pick_test(star, s.x, s.y, R);
    }
    if (star->target != nullptr && gc != nullptr)
        draw_curve(star, gc);
}
