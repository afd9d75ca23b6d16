#include "render/frame_record.h"

#include <algorithm>

#include "render/cover_map.h"
#include "render/paints.h"

namespace {

constexpr int kCoveringSize = 12;  // the smallest circle whose inside is mapped

// A line of this width reaches this far beside what it is drawn along.
long line_margin(int lineWidth)
{
    return lineWidth / 2 + 2;
}

bool same_arc(const XArc &a, const XArc &b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.angle1 == b.angle1 &&
           a.angle2 == b.angle2;
}

bool same_segment(const XSegment &a, const XSegment &b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

bool same_rect(const XRectangle &a, const XRectangle &b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool same_point(const XPoint &a, const XPoint &b)
{
    return a.x == b.x && a.y == b.y;
}

}  // namespace

void FrameRecord::clear()
{
    requests_.clear();
    arcs_.clear();
    arcKept_.clear();
    segments_.clear();
    rects_.clear();
    points_.clear();
    bytes_.clear();
    wide_.clear();
    inks_.clear();
    coverEnd_ = 0;
    coverArea_ = 0;
}

FrameRecord::GcState &FrameRecord::state(GC gc)
{
    for (GcState &s : gcs_)
        if (s.gc == gc)
            return s;
    // A GC no frame has set draws as made: thin lines, no clip.
    gcBits_ |= gc_bit(gc);
    return gcs_.emplace_back(GcState{gc, 0, false});
}

FrameRecord::Request &FrameRecord::add(Op op, GC gc, int v0, int v1, int v2, int v3)
{
    int lineWidth = 0;
    bool clipped = false;
    // Only the GCs that a frame set are listed; most requests use others,
    // which their bit tells at once.
    if ((gcBits_ & gc_bit(gc)) != 0)
        for (const GcState &s : gcs_)
            if (s.gc == gc) {
                lineWidth = s.lineWidth;
                clipped = s.clipped;
                break;
            }
    return requests_.emplace_back(Request{op, true, clipped, lineWidth, gc, {v0, v1, v2, v3}, 0, 0});
}

void FrameRecord::may_cover(double area)
{
    if (area > 0 && !requests_.back().clipped) {
        coverEnd_ = requests_.size();
        if (requests_.size() > 1)  // nothing lies under the first
            coverArea_ += area;
    }
}

void FrameRecord::fill_rectangle(GC gc, int x, int y, unsigned width, unsigned height)
{
    add(Op::FillRectangle, gc, x, y, static_cast<int>(width), static_cast<int>(height));
    may_cover(static_cast<double>(width) * height);
}

void FrameRecord::fill_arc(GC gc, int x, int y, unsigned width, unsigned height)
{
    add(Op::FillArc, gc, x, y, static_cast<int>(width), static_cast<int>(height));
    may_cover(width == height && width >= kCoveringSize ? static_cast<double>(width) * height : 0);
}

void FrameRecord::draw_arc(GC gc, int x, int y, unsigned width, unsigned height)
{
    add(Op::DrawArc, gc, x, y, static_cast<int>(width), static_cast<int>(height));
}

void FrameRecord::fill_arcs(GC gc, XArc *arcs, int count)
{
    Request &r = add(Op::FillArcs, gc, 0, 0, 0, 0);
    r.first = static_cast<int>(arcs_.size());
    r.count = count;
    arcs_.insert(arcs_.end(), arcs, arcs + count);
    double area = 0;
    for (int i = 0; i < count; ++i)
        if (arcs[i].width == arcs[i].height && arcs[i].width >= kCoveringSize)
            area += static_cast<double>(arcs[i].width) * arcs[i].height;
    may_cover(area);
}

void FrameRecord::draw_arcs(GC gc, XArc *arcs, int count)
{
    Request &r = add(Op::DrawArcs, gc, 0, 0, 0, 0);
    r.first = static_cast<int>(arcs_.size());
    r.count = count;
    arcs_.insert(arcs_.end(), arcs, arcs + count);
}

void FrameRecord::draw_segments(GC gc, XSegment *segments, int count)
{
    Request &r = add(Op::DrawSegments, gc, 0, 0, 0, 0);
    r.first = static_cast<int>(segments_.size());
    r.count = count;
    segments_.insert(segments_.end(), segments, segments + count);
}

void FrameRecord::fill_rectangles(GC gc, XRectangle *rectangles, int count)
{
    Request &r = add(Op::FillRectangles, gc, 0, 0, 0, 0);
    r.first = static_cast<int>(rects_.size());
    r.count = count;
    rects_.insert(rects_.end(), rectangles, rectangles + count);
    double area = 0;
    for (int i = 0; i < count; ++i)
        if (rectangles[i].width >= kCoveringSize && rectangles[i].height >= kCoveringSize)
            area += static_cast<double>(rectangles[i].width) * rectangles[i].height;
    may_cover(area);
}

void FrameRecord::draw_points(GC gc, XPoint *points, int count)
{
    Request &r = add(Op::DrawPoints, gc, 0, 0, 0, 0);
    r.first = static_cast<int>(points_.size());
    r.count = count;
    points_.insert(points_.end(), points, points + count);
}

void FrameRecord::draw_line(GC gc, int x1, int y1, int x2, int y2)
{
    add(Op::DrawLine, gc, x1, y1, x2, y2);
}

void FrameRecord::set_line_attributes(GC gc, unsigned width, int style, int cap, int join)
{
    add(Op::LineAttributes, gc, static_cast<int>(width), style, cap, join);
    state(gc).lineWidth = static_cast<int>(width);
}

void FrameRecord::set_clip(GC gc, const XRectangle &area)
{
    add(Op::Clip, gc, area.x, area.y, area.width, area.height);
    state(gc).clipped = true;
}

FontText FrameRecord::text_form(XFontStruct *font, const char *text, int length)
{
    return measure != nullptr ? measure->text_form(font, text, length) : FontText{text, nullptr, length};
}

int FrameRecord::text_width(const XFontStruct *font, const FontText &text)
{
    return measure != nullptr ? measure->text_width(font, text) : 0;
}

void FrameRecord::draw_text(GC gc, int x, int y, const FontText &text)
{
    // Ink anywhere: never left out.
    draw_text_within(gc, x, y, text, {-1 << 30, -1 << 30, 1 << 30, 1 << 30});
}

void FrameRecord::draw_text_within(GC gc, int x, int y, const FontText &text, const PixelBox &ink)
{
    Request &r = add(text.wide != nullptr ? Op::Text16 : Op::Text, gc, x, y, static_cast<int>(inks_.size()), 0);
    r.count = text.count;
    inks_.push_back(ink);
    if (text.wide != nullptr) {
        r.first = static_cast<int>(wide_.size());
        wide_.insert(wide_.end(), text.wide, text.wide + text.count);
    } else {
        r.first = static_cast<int>(bytes_.size());
        bytes_.insert(bytes_.end(), text.bytes, text.bytes + text.count);
    }
}

FontText FrameRecord::text_of(const Request &r) const
{
    if (r.op == Op::Text16)
        return {nullptr, wide_.data() + r.first, r.count};
    return {bytes_.data() + r.first, nullptr, r.count};
}

bool FrameRecord::same_requests(const FrameRecord &other) const
{
    auto same = [](const Request &a, const Request &b) {
        return a.op == b.op && a.gc == b.gc && std::equal(a.v, a.v + 4, b.v) && a.count == b.count;
    };
    auto sameByte = [](char a, char b) { return a == b; };
    auto sameGlyph = [](const XChar2b &a, const XChar2b &b) { return a.byte1 == b.byte1 && a.byte2 == b.byte2; };
    // The lists and texts follow the requests in order, so equal requests
    // and equal lists mean equal frames.
    return std::equal(requests_.begin(), requests_.end(), other.requests_.begin(), other.requests_.end(), same) &&
           std::equal(arcs_.begin(), arcs_.end(), other.arcs_.begin(), other.arcs_.end(), same_arc) &&
           std::equal(segments_.begin(), segments_.end(), other.segments_.begin(), other.segments_.end(),
                      same_segment) &&
           std::equal(rects_.begin(), rects_.end(), other.rects_.begin(), other.rects_.end(), same_rect) &&
           std::equal(points_.begin(), points_.end(), other.points_.begin(), other.points_.end(), same_point) &&
           std::equal(bytes_.begin(), bytes_.end(), other.bytes_.begin(), other.bytes_.end(), sameByte) &&
           std::equal(wide_.begin(), wide_.end(), other.wide_.begin(), other.wide_.end(), sameGlyph);
}

std::size_t FrameRecord::leave_out_hidden(int width, int height)
{
    CoverMap cover(cover_, coveredRows_, width, height);
    arcKept_.assign(arcs_.size(), 1);
    // The boxes a request's pixels may lie in: an arc's box, a pixel more
    // for a thin outline (half the width and more for a wide one).
    auto arc_hidden = [&](const XArc &a, bool filled, int lineWidth) {
        const long m = filled ? 0 : line_margin(lineWidth);
        return cover.covers(a.x - m, a.y - m, long{a.x} + a.width + m, long{a.y} + a.height + m);
    };
    auto cover_circle = [&](int x, int y, int w, int h) {
        // Only circles are worked out, and only those with an inside worth
        // the work: a small planet paints a few pixels for certain at most.
        if (w != h || w < kCoveringSize)
            return;
        const int top = std::max(y, 0), bottom = std::min(y + h, height - 1);
        for (int py = top; py <= bottom; ++py) {
            int from, to;
            if (filled_circle_row(x, y, static_cast<unsigned>(w), py, from, to))
                cover.cover_row(py, from, to);
        }
    };
    bool coverOn = true;
    for (auto it = requests_.rbegin() + static_cast<long>(requests_.size() - coverEnd_); it != requests_.rend(); ++it) {
        Request &r = *it;
        const int *v = r.v;
        if (it + 1 == requests_.rend())
            coverOn = false;  // nothing before the first request to hide
        if (cover.all() && r.op != Op::LineAttributes && r.op != Op::Clip) {
            r.kept = false;
            if (r.op == Op::FillArcs || r.op == Op::DrawArcs)
                std::fill_n(arcKept_.begin() + r.first, r.count, 0);
            continue;
        }
        switch (r.op) {
        case Op::FillRectangle:
            r.kept = !(v[2] <= 0 || v[3] <= 0 ||
                       cover.covers(v[0], v[1], long{v[0]} + v[2] - 1, long{v[1]} + v[3] - 1));
            if (r.kept && !r.clipped && coverOn)
                for (int y = std::max(v[1], 0); y < height && long{y} < long{v[1]} + v[3]; ++y)
                    cover.cover_row(y, v[0], long{v[0]} + v[2] - 1);
            break;
        case Op::FillArc:
        case Op::DrawArc: {
            const bool filled = r.op == Op::FillArc;
            const XArc a{static_cast<short>(v[0]), static_cast<short>(v[1]), static_cast<unsigned short>(v[2]),
                         static_cast<unsigned short>(v[3]), 0, kFullCircle};
            r.kept = !arc_hidden(a, filled, r.lineWidth);
            if (r.kept && filled && !r.clipped && coverOn)
                cover_circle(v[0], v[1], v[2], v[3]);
            break;
        }
        case Op::FillArcs:
        case Op::DrawArcs: {
            const bool filled = r.op == Op::FillArcs;
            int kept = 0;
            for (int i = r.count - 1; i >= 0; --i) {
                const XArc &a = arcs_[static_cast<std::size_t>(r.first) + static_cast<std::size_t>(i)];
                const bool keep = !arc_hidden(a, filled, r.lineWidth);
                arcKept_[static_cast<std::size_t>(r.first) + static_cast<std::size_t>(i)] = keep;
                kept += keep;
                if (keep && filled && !r.clipped && coverOn && a.angle1 == 0 && a.angle2 == kFullCircle)
                    cover_circle(a.x, a.y, a.width, a.height);
            }
            r.kept = kept > 0;
            break;
        }
        case Op::DrawSegments: {
            const long m = line_margin(r.lineWidth);
            r.kept = false;
            for (int i = 0; i < r.count && !r.kept; ++i) {
                const XSegment &s = segments_[static_cast<std::size_t>(r.first) + static_cast<std::size_t>(i)];
                r.kept = !cover.covers(std::min(s.x1, s.x2) - m, std::min(s.y1, s.y2) - m,
                                       std::max(s.x1, s.x2) + m, std::max(s.y1, s.y2) + m);
            }
            break;
        }
        case Op::FillRectangles: {
            // Kept whole when any of them shows; each covers what it fills.
            bool shows = false;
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
        case Op::Text16: {
            const PixelBox &ink = inks_[static_cast<std::size_t>(v[2])];
            r.kept = !cover.covers(ink.x0, ink.y0, ink.x1, ink.y1);
            break;
        }
        case Op::LineAttributes:
        case Op::Clip:
            break;  // the GC's state for the requests after it
        }
    }
    return static_cast<std::size_t>(
        std::count_if(requests_.begin(), requests_.end(), [](const Request &r) { return !r.kept; }));
}

void FrameRecord::send(Canvas &to)
{
    const bool thinned = arcKept_.size() == arcs_.size();
    for (const Request &r : requests_) {
        if (!r.kept)
            continue;
        const int *v = r.v;
        const auto u = [](int n) { return static_cast<unsigned>(n); };
        switch (r.op) {
        case Op::FillRectangle:
            to.fill_rectangle(r.gc, v[0], v[1], u(v[2]), u(v[3]));
            break;
        case Op::FillArc:
            to.fill_arc(r.gc, v[0], v[1], u(v[2]), u(v[3]));
            break;
        case Op::DrawArc:
            to.draw_arc(r.gc, v[0], v[1], u(v[2]), u(v[3]));
            break;
        case Op::FillArcs:
        case Op::DrawArcs: {
            scratch_.clear();
            for (int i = 0; i < r.count; ++i) {
                const auto k = static_cast<std::size_t>(r.first) + static_cast<std::size_t>(i);
                if (!thinned || arcKept_[k])
                    scratch_.push_back(arcs_[k]);
            }
            const int n = static_cast<int>(scratch_.size());
            if (r.op == Op::FillArcs)
                to.fill_arcs(r.gc, scratch_.data(), n);
            else
                to.draw_arcs(r.gc, scratch_.data(), n);
            break;
        }
        case Op::DrawSegments:
            to.draw_segments(r.gc, &segments_[static_cast<std::size_t>(r.first)], r.count);
            break;
        case Op::FillRectangles:
            to.fill_rectangles(r.gc, &rects_[static_cast<std::size_t>(r.first)], r.count);
            break;
        case Op::DrawPoints:
            to.draw_points(r.gc, &points_[static_cast<std::size_t>(r.first)], r.count);
            break;
        case Op::DrawLine:
            to.draw_line(r.gc, v[0], v[1], v[2], v[3]);
            break;
        case Op::LineAttributes:
            to.set_line_attributes(r.gc, u(v[0]), v[1], v[2], v[3]);
            break;
        case Op::Clip:
            to.set_clip(r.gc, {static_cast<short>(v[0]), static_cast<short>(v[1]), static_cast<unsigned short>(v[2]),
                               static_cast<unsigned short>(v[3])});
            break;
        case Op::Text:
        case Op::Text16:
            to.draw_text_within(r.gc, v[0], v[1], text_of(r), inks_[static_cast<std::size_t>(v[2])]);
            break;
        }
    }
}

std::size_t FrameRecord::items() const
{
    std::size_t n = 0;
    for (const Request &r : requests_)
        n += r.op == Op::FillArcs || r.op == Op::DrawArcs || r.op == Op::FillRectangles || r.op == Op::DrawPoints
                 ? static_cast<std::size_t>(r.count)
             : r.op == Op::LineAttributes || r.op == Op::Clip ? 0
                                                              : 1;
    return n;
}

std::size_t FrameRecord::items_kept() const
{
    const bool thinned = arcKept_.size() == arcs_.size();
    std::size_t n = 0;
    for (const Request &r : requests_) {
        if (!r.kept || r.op == Op::LineAttributes || r.op == Op::Clip)
            continue;
        if (r.op == Op::FillArcs || r.op == Op::DrawArcs)
            for (int i = 0; i < r.count; ++i)
                n += !thinned || arcKept_[static_cast<std::size_t>(r.first) + static_cast<std::size_t>(i)];
        else if (r.op == Op::FillRectangles || r.op == Op::DrawPoints)
            n += static_cast<std::size_t>(r.count);
        else
            ++n;
    }
    return n;
}

void FrameRecord::swap_requests(FrameRecord &other)
{
    requests_.swap(other.requests_);
    arcs_.swap(other.arcs_);
    arcKept_.swap(other.arcKept_);
    segments_.swap(other.segments_);
    rects_.swap(other.rects_);
    points_.swap(other.points_);
    bytes_.swap(other.bytes_);
    wide_.swap(other.wide_);
    inks_.swap(other.inks_);
    std::swap(coverEnd_, other.coverEnd_);
    std::swap(coverArea_, other.coverArea_);
}

bool send_frame(FrameRecords &frames, Canvas &to, int width, int height, unsigned long generation)
{
    if (frames.lastSent && frames.lastGeneration == generation && frames.now.same_requests(frames.last))
        return false;
    constexpr double kWorthIt = 0.25;  // of the drawable, covered by large fills
    if (frames.now.covering_area() >= kWorthIt * width * height)
        frames.now.leave_out_hidden(width, height);
    frames.now.send(to);
    frames.now.swap_requests(frames.last);
    frames.lastGeneration = generation;
    frames.lastSent = true;
    return true;
}
