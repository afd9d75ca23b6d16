// Drawing the placed star tree: a galaxy draws its ring around its children,
// which may be galaxies again, so the whole recursion lives in this file.

#include <algorithm>

#include "navigation/view_placement.h"
#include "render/children_order.h"
#include "render/colors.h"
#include "render/draw_tree.h"
#include "render/galaxy_rules.h"
#include "render/leaf_draw.h"
#include "render/pick.h"
#include "render/projection.h"
#include "render/ring.h"
#include "render/scene.h"
#include "render/wormhole_curve.h"
#include "universe/star.h"

namespace {

constexpr double kLabelFactor = 100.0;  // a galaxy's label height per unit of apparent size
constexpr int kMaxLineWidth = 255;
constexpr double kTangentFactor = 0.2;  // a wormhole's tangent length in span-galaxy radii
constexpr long kFetchAhead = 8;         // children fetched ahead of their drawing

void draw_star(Scene &scene, Star *star, const Vec3 &v, int side);

// A galaxy's children, farthest first; planets inline with one pen.
void draw_children(Scene &scene, Star *galaxy, int side)
{
    ChildStack &stack = scene.children;
    const long base = order_children(stack, *galaxy, scene.context.skipGalaxy, *scene.context.viewpoint);
    if (base < 0)
        return;  // no room this frame; the next one tries again
    const PlanetPen pen = planet_pen(scene, side);
    const long end = static_cast<long>(stack.size);
    for (long i = base; i < end; ++i) {
        // The children lie in depth order, not in memory order: each star and
        // its name are fetched ahead of their turn, or a big galaxy's drawing
        // waits on memory most of its time.
        if (i + kFetchAhead < end)
            __builtin_prefetch(stack.entries[i + kFetchAhead].star);
        if (i + kFetchAhead / 2 < end)
            __builtin_prefetch(stack.entries[i + kFetchAhead / 2].star->name);
        // Copied out: a nested galaxy may grow, and so move, the stack.
        const ChildEntry entry = stack.entries[i];
        if (entry.star->kind == STAR_PLANET) {
            draw_planet(pen, entry.star, entry.position);
        } else {
            flush_planets(pen);
            draw_star(scene, entry.star, entry.position, side);
        }
    }
    flush_planets(pen);
    release_children(stack, base);
}

GC galaxy_gc(const RenderContext &rc, const Star *star, int side)
{
    const ScenePens &pens = *rc.pens;
    if (star == rc.root)
        return pens.rootGCs[side];
    return color_gc(pens.galaxyGCSets[side][readable_index(star->readable)], star->colorSeed);
}

void draw_half(const RenderContext &rc, GC gc, int lineWidth, XSegment *segments, int count)
{
    if (gc == nullptr || !sends(rc, segments_paint(segments, count, lineWidth, rc.view.width, rc.view.height)))
        return;
    rc.canvas->set_line_attributes(gc, static_cast<unsigned>(lineWidth), LineSolid, CapNotLast, JoinMiter);
    rc.canvas->draw_segments(gc, segments, count);
}

// The ring in two halves around the contents, the pick test and the label.
void draw_galaxy(Scene &scene, Star *star, const Vec3 &v, int side)
{
    RenderContext &rc = scene.context;
    const double r = star->viewScale;
    const double d = vec3_length(v);
    mark_for_entry(rc, star, d);
    if (!galaxy_in_sight(v, d, r)) {
        draw_children(scene, star, side);
        return;
    }

    // A centre exactly at depth 0 has no place on the screen: no pick, no label.
    const bool anchored = galaxy_anchored(v);
    const Viewport &view = rc.view;
    const PickCircle circle = galaxy_circle(v, r, d, view);
    const ScreenPoint c = circle.centre;
    const double a = r / d;
    if (anchored)
        pick_test(rc, star, c.x, c.y, circle.radius);

    const bool current = star == rc.topLevel->galaxy;
    if (current)
        side = 1;
    const GC gc = galaxy_gc(rc, star, side);

    int lineWidth = 0;
    if (current) {
        const int w = rc.currentGalaxyLineWidth;
        lineWidth = w < 0 ? 0 : (w > kMaxLineWidth ? kMaxLineWidth : w);
    }
    RingSegments ring;
    if (!rc.sendEveryRequest && ball_off_pixmap(v, r, lineWidth, view)) {
        ring.backCount = 0;  // nothing of it would reach the pixmap
        ring.frontCount = 0;
    } else {
        const Viewpoint &vp = *rc.viewpoint;
        Vec3 axisA, axisB;
        vec3_to_basis(axisA, star->axis1, vp.right, vp.up, vp.forward);
        vec3_scale(axisA, r);
        vec3_to_basis(axisB, star->axis2, vp.right, vp.up, vp.forward);
        vec3_scale(axisB, r);
        ring_walk(v, axisA, axisB, ring_step(d, r), view, ring);
    }
    if (post_request(*star, a, rc.skipGalaxy, rc.root)) {
        draw_half(rc, gc, lineWidth, ring.back, ring.backCount);
        draw_children(scene, star, side);
        // The contents may share this GC and have set other attributes.
        draw_half(rc, gc, lineWidth, ring.front, ring.frontCount);
    } else if (rc.sendEveryRequest) {
        draw_half(rc, gc, lineWidth, ring.back, ring.backCount);
        draw_half(rc, gc, lineWidth, ring.front, ring.frontCount);
    } else {
        // Nothing comes between the halves: one request draws the same
        // pixels, each segment of a list being drawn on its own.
        XSegment whole[kRingSteps];
        std::copy(ring.back, ring.back + ring.backCount, whole);
        std::copy(ring.front, ring.front + ring.frontCount, whole + ring.backCount);
        draw_half(rc, gc, lineWidth, whole, ring.backCount + ring.frontCount);
    }

    const int h = trunc_to_int(kLabelFactor * a);
    if (h > 0 && anchored)
        draw_label(rc, star, rc.pens->labelFontSets[side], h, c.x, c.y);
}

void draw_curve(const RenderContext &rc, const Star *star, GC gc)
{
    const Star *target = star->target;
    if (star->level == nullptr || target->level == nullptr)
        return;  // not placed yet: a star scanned after the last placement
    const Viewpoint &vp = *rc.viewpoint;
    Vec3 a, b, ta, tb;
    vec3_to_basis(a, star->viewPosition, vp.right, vp.up, vp.forward);
    vec3_to_basis(b, target->viewPosition, vp.right, vp.up, vp.forward);
    restate_units(a, b, star->level->cumulativeScale, target->level->cumulativeScale);
    const double k = star->spanGalaxy != nullptr ? kTangentFactor * star->spanGalaxy->viewScale : 0.0;
    vec3_to_basis(ta, star->startTangent, vp.right, vp.up, vp.forward);
    vec3_scale(ta, k);
    vec3_to_basis(tb, star->endTangent, vp.right, vp.up, vp.forward);
    vec3_scale(tb, k);

    const Viewport &view = rc.view;
    Vec3 lo, hi;
    curve_bounds(a, b, ta, tb, lo, hi);
    if (!rc.sendEveryRequest && box_off_pixmap(lo, hi, 0, view))
        return;  // nothing of it would reach the pixmap
    Vec3 points[kCurvePoints];
    curve_points(a, b, ta, tb, points);
    XSegment segments[kCurvePoints - 1];
    const int n = curve_segments(points, view, segments);
    if (sends(rc, segments_paint(segments, n, 0, view.width, view.height)))
        rc.canvas->draw_segments(gc, segments, n);
}

// A circle with its label and pick test, and the curve to its target.
void draw_wormhole(RenderContext &rc, Star *star, const Vec3 &v, int side)
{
    const ScenePens &pens = *rc.pens;
    const GC gc = color_gc(pens.wormholeGCSets[side], star->colorSeed);
    if (in_view_cone(v) && star->viewScale > 0) {
        const Viewport &view = rc.view;
        const PickCircle circle = leaf_circle(v, star->viewScale, view);
        const ScreenPoint s = circle.centre;
        const int R = circle.radius;
        const unsigned size = 2u * static_cast<unsigned>(R);
        const int x = s.x - R, y = s.y - R;
        if (gc != nullptr && sends(rc, thin_arc_paints(x, y, size, size, view.width, view.height)))
            rc.canvas->draw_arc(gc, x, y, size, size);
        if (R >= kLabelRadius)
            draw_label(rc, star, pens.labelFontSets[side], R / 4, s.x, s.y);
        pick_test(rc, star, s.x, s.y, R);
    }
    if (star->target != nullptr && gc != nullptr)
        draw_curve(rc, star, gc);
}

// v is the star's centre in view coordinates; side 0 draws with the outer
// colours, side 1 with the inner ones.
void draw_star(Scene &scene, Star *star, const Vec3 &v, int side)
{
    switch (star->kind) {
    case STAR_PLANET: {
        const PlanetPen pen = planet_pen(scene, side);
        draw_planet(pen, star, v);
        flush_planets(pen);
        break;
    }
    case STAR_GALAXY:
        draw_galaxy(scene, star, v, side);
        break;
    case STAR_WORMHOLE:
        draw_wormhole(scene.context, star, v, side);
        break;
    default:
        break;
    }
}

}  // namespace

SceneFound draw_levels(Scene &scene, const Viewpoint &vp)
{
    RenderContext &rc = scene.context;
    rc.pickedStar = nullptr;
    rc.enterGalaxy = nullptr;
    rc.viewpoint = &vp;
    rc.topLevel = &vp.levels[vp.depth];
    for (int i = 0; i <= vp.depth; ++i) {
        Vec3 v = vp.levels[i].position;
        vec3_scale(v, -1);
        rc.skipGalaxy = next_level_galaxy(vp, i);
        vec3_to_basis(v, v, vp.right, vp.up, vp.forward);
        draw_star(scene, vp.levels[i].galaxy, v, 0);
    }
    if (rc.heldLabels != nullptr)
        draw_held_labels(*rc.heldLabels, *rc.canvas, rc.reserved, rc.view.width, rc.view.height);
    return {rc.pickedStar, {rc.enterGalaxy, rc.enterScale, rc.enterPosition}};
}
