// Thinning a kept frame: the requests whose every pixel a later request of
// the same frame certainly paints over are left out before it is sent.

#include "render/frame_record.h"

#include <algorithm>

#include "render/cover_map.h"
#include "render/paints.h"

namespace {

// A line of this width reaches this far beside what it is drawn along.
long line_margin(int lineWidth)
{
    // Gives half the line width plus two pixels of slack: a thin line (width 0) reaches 2 and a
    // width of 10 reaches 7.
    return lineWidth / 2 + 2;
}

}  // namespace

// Replays from gcsAtStart_, so each request gets the state its GC had just before it. A
// LineAttributes or Clip request records the state from before its own change.
void FrameRecord::mark_gc_states()
{
    std::vector<GcState> &gcs = scratchGcs_;
    gcs = gcsAtStart_;
    std::uint64_t bits = 0;
    for (const GcState &s : gcs)
        bits |= gc_bit(s.gc);
    auto at = [&](GC gc) -> GcState * {
        if ((bits & gc_bit(gc)) != 0)
            for (GcState &s : gcs)
                if (s.gc == gc)
                    return &s;
        return nullptr;
    };
    auto made = [&](GC gc) -> GcState & {
        if (GcState *s = at(gc))
            return *s;
        bits |= gc_bit(gc);
        // A GC not known yet starts thin and unclipped, as in state().
        return gcs.emplace_back(GcState{gc, 0, false});
    };
    for (Request &r : requests_) {
        const GcState *s = at(r.gc);
        r.lineWidth = s != nullptr ? s->lineWidth : 0;
        r.clipped = s != nullptr && s->clipped;
        if (r.op == Op::LineAttributes)
            made(r.gc).lineWidth = r.v[0];
        else if (r.op == Op::Clip)
            made(r.gc).clipped = true;
    }
}

// Only requests before coverEnd_ are visited, starting at coverEnd_ - 1; later ones have no
// covering fill after them and stay kept. With 10 requests and coverEnd_ 4, the walk starts at
// index 3.
std::size_t FrameRecord::leave_out_hidden(int width, int height)
{
    mark_gc_states();
    CoverMap cover(cover_, coveredRows_, width, height);
    // Sizing arcKept_ to arcs_ also marks the frame as thinned for send and items_kept.
    arcKept_.assign(arcs_.size(), 1);
    // The boxes a request's pixels may lie in: an arc's box, a pixel more
    // for a thin outline (half the width and more for a wide one).
    auto arc_hidden = [&](const XArc &a, bool filled, int lineWidth) {
        // A filled arc's pixels stay inside its box, while an outline can reach line_margin beyond
        // it.
        const long m = filled ? 0 : line_margin(lineWidth);
        return cover.covers(a.x - m, a.y - m, long{a.x} + a.width + m, long{a.y} + a.height + m);
    };
    auto cover_circle = [&](int x, int y, int w, int h) {
        // Only circles are worked out, and only those with an inside worth
        // the work: a small planet paints a few pixels for certain at most.
        if (w != h || w < kCoveringSize)
            return;
        // Rows are clamped to the drawable; a row for which filled_circle_row returns false adds
        // nothing.
        const int top = std::max(y, 0), bottom = std::min(y + h, height - 1);
        for (int py = top; py <= bottom; ++py) {
            int from, to;
            if (filled_circle_row(x, y, static_cast<unsigned>(w), py, from, to))
                cover.cover_row(py, from, to);
        }
    };
    // When this is false the first request's fills are not mapped, since nothing before them is
    // left to hide.
    bool coverOn = true;
    for (auto it = requests_.rbegin() + static_cast<long>(requests_.size() - coverEnd_); it != requests_.rend(); ++it) {
        Request &r = *it;
        const int *v = r.v;
        if (it + 1 == requests_.rend())
            coverOn = false;  // nothing before the first request to hide
        // Once the map covers the whole drawable, every earlier drawing request is dropped without
        // further tests. GC changes stay, so the server's GCs still end in the recorded state.
        if (cover.all() && r.op != Op::LineAttributes && r.op != Op::Clip) {
            r.kept = false;
            if (r.op == Op::FillArcs || r.op == Op::DrawArcs)
                std::fill_n(arcKept_.begin() + r.first, r.count, 0);
            continue;
        }
        switch (r.op) {
        case Op::FillRectangle:
            // A rectangle of zero or negative size paints nothing and is dropped as well.
            r.kept = !(v[2] <= 0 || v[3] <= 0 ||
                       cover.covers(v[0], v[1], long{v[0]} + v[2] - 1, long{v[1]} + v[3] - 1));
            // Only a kept rectangle is mapped, because a hidden one would add nothing new; a
            // clipped GC may paint less than the box.
            if (r.kept && !r.clipped && coverOn)
                for (int y = std::max(v[1], 0); y < height && long{y} < long{v[1]} + v[3]; ++y)
                    cover.cover_row(y, v[0], long{v[0]} + v[2] - 1);
            break;
        case Op::FillArc:
        case Op::DrawArc: {
            const bool filled = r.op == Op::FillArc;
            // Rebuilt as a full circle only so that arc_hidden can test it, and that test looks
            // only at the box.
            const XArc a{static_cast<short>(v[0]),
                         static_cast<short>(v[1]),
                         static_cast<unsigned short>(v[2]),
                         static_cast<unsigned short>(v[3]),
                         0,
                         kFullCircle};
            r.kept = !arc_hidden(a, filled, r.lineWidth);
            if (r.kept && filled && !r.clipped && coverOn)
                cover_circle(v[0], v[1], v[2], v[3]);
            break;
        }
        case Op::FillArcs:
        case Op::DrawArcs: {
            const bool filled = r.op == Op::FillArcs;
            int kept = 0;
            // Walks backwards because later arcs of one request are drawn over earlier ones, so
            // they must be mapped first.
            for (int i = r.count - 1; i >= 0; --i) {
                const XArc &a = arcs_[static_cast<std::size_t>(r.first) + static_cast<std::size_t>(i)];
                const bool keep = !arc_hidden(a, filled, r.lineWidth);
                arcKept_[static_cast<std::size_t>(r.first) + static_cast<std::size_t>(i)] = keep;
                kept += keep;
                // Only full circles are mapped; partial fills are tested but never cover anything.
                if (keep && filled && !r.clipped && coverOn && a.angle1 == 0 && a.angle2 == kFullCircle)
                    cover_circle(a.x, a.y, a.width, a.height);
            }
            // The request is dropped only when all of its arcs are hidden; otherwise send passes
            // only the arcs that are kept.
            r.kept = kept > 0;
            break;
        }
        case Op::DrawSegments: {
            const long m = line_margin(r.lineWidth);
            // The list is kept whole as soon as one segment's box shows, and the loop stops there.
            r.kept = false;
            for (int i = 0; i < r.count && !r.kept; ++i) {
                const XSegment &s = segments_[static_cast<std::size_t>(r.first) + static_cast<std::size_t>(i)];
                r.kept = !cover.covers(std::min(s.x1, s.x2) - m, std::min(s.y1, s.y2) - m, std::max(s.x1, s.x2) + m,
                                       std::max(s.y1, s.y2) + m);
            }
            break;
        }
        case Op::FillRectangles: {
            // Kept whole when any of them shows; each covers what it fills.
            bool shows = false;
            // Walks backwards for the same reason as arc lists: a later rectangle in the list
            // paints over earlier ones.
            for (int i = r.count - 1; i >= 0; --i) {
                const XRectangle &q = rects_[static_cast<std::size_t>(r.first) + static_cast<std::size_t>(i)];
                if (q.width == 0 || q.height == 0 ||
                    cover.covers(q.x, q.y, long{q.x} + q.width - 1, long{q.y} + q.height - 1))
                    continue;
                shows = true;
                // A small planet's few pixels are not worth mapping.
                if (!r.clipped && coverOn && q.width >= kCoveringSize && q.height >= kCoveringSize)
                    for (int y = std::max(int{q.y}, 0); y < height && y < q.y + q.height; ++y)
                        cover.cover_row(y, q.x, long{q.x} + q.width - 1);
            }
            r.kept = shows;
            break;
        }
        case Op::DrawPoints: {
            // The points are kept as soon as one of them shows.
            r.kept = false;
            for (int i = 0; i < r.count && !r.kept; ++i) {
                const XPoint &p = points_[static_cast<std::size_t>(r.first) + static_cast<std::size_t>(i)];
                r.kept = !cover.covers(p.x, p.y, p.x, p.y);
            }
            break;
        }
        case Op::DrawLine: {
            const long m = line_margin(r.lineWidth);
            r.kept = !cover.covers(std::min(v[0], v[2]) - m, std::min(v[1], v[3]) - m, std::max(v[0], v[2]) + m,
                                   std::max(v[1], v[3]) + m);
            break;
        }
        case Op::Text:
        case Op::Text16:
        case Op::Glyphs: {
            const PixelBox &ink = inks_[static_cast<std::size_t>(v[2])];
            // The text is judged only by its recorded ink box.
            r.kept = !cover.covers(ink.x0, ink.y0, ink.x1, ink.y1);
            break;
        }
        case Op::LineAttributes:
        case Op::Clip:
            break;  // the GC's state for the requests after it
        }
    }
    // Counts only whole requests, so an arc list that lost some but not all of its arcs is not
    // counted.
    return static_cast<std::size_t>(
        std::count_if(requests_.begin(), requests_.end(), [](const Request &r) { return !r.kept; }));
}
