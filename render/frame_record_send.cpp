// Sending a kept frame: its requests in order, less those thinning left
// out, and the test that tells a frame which repeats the last one sent.

#include "render/frame_record.h"

#include <algorithm>

// Replays the kept requests in recorded order, so that line attribute and clip changes reach `to`
// before the requests that rely on them.
void FrameRecord::send(Canvas &to)
{
    // Only leave_out_hidden sizes arcKept_ to match arcs_, and clear empties both, so equal sizes
    // mean this frame was thinned. A frame with no arcs also reads as thinned, but it has no arc
    // requests to filter.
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
            XArc *arcs = arcs_.data() + r.first;
            int n = r.count;
            if (thinned) {
                // Only the arcs kept, gathered.
                scratch_.clear();
                for (int i = 0; i < r.count; ++i)
                    if (arcKept_[static_cast<std::size_t>(r.first) + static_cast<std::size_t>(i)])
                        scratch_.push_back(arcs[i]);
                arcs = scratch_.data();
                n = static_cast<int>(scratch_.size());
            }
            if (r.op == Op::FillArcs)
                to.fill_arcs(r.gc, arcs, n);
            else
                to.draw_arcs(r.gc, arcs, n);
            break;
        }
        case Op::DrawSegments:
            // Segments, rectangles and points are sent whole, because thinning keeps or drops
            // these requests as a unit.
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
            // Narrowed back to the XRectangle field types that set_clip widened from, so the
            // values round-trip.
            to.set_clip(r.gc, {static_cast<short>(v[0]), static_cast<short>(v[1]), static_cast<unsigned short>(v[2]),
                               static_cast<unsigned short>(v[3])});
            break;
        case Op::Text:
        case Op::Text16:
        case Op::Glyphs:
            // Every text goes through draw_text_within with its stored ink box, even one recorded
            // by draw_text, so a receiving record judges it by that box.
            to.draw_text_within(r.gc, v[0], v[1], text_of(r), inks_[static_cast<std::size_t>(v[2])]);
            break;
        }
    }
}

// Counts items as recorded. Arc, rectangle and point lists count each item, GC changes count zero,
// and anything else, segment lists included, counts one; a FillArcs of 5, a DrawLine and a Clip
// give 6.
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
    // Before thinning every arc counts; after thinning only those marked in arcKept_ count.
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

// Swapping vectors exchanges their buffers, so the record that next takes new requests reuses the
// old frame's capacity.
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
    glyphs_.swap(other.glyphs_);
    inks_.swap(other.inks_);
    std::swap(coverEnd_, other.coverEnd_);
    std::swap(coverArea_, other.coverArea_);
}

bool send_frame(FrameRecords &frames, Canvas &to, int width, int height, unsigned long generation)
{
    // A repeat is skipped only for surfaces of the same generation; a new pixmap or new GCs force
    // a full send.
    if (frames.lastSent && frames.lastGeneration == generation && frames.now.same_requests(frames.last))
        return false;
    constexpr double kWorthIt = 0.25;  // of the drawable, covered by large fills
    // On an 800x600 drawable the threshold is 120000 pixels, so a single 400x400 fill after the
    // first request, 160000, triggers thinning.
    if (frames.now.covering_area() >= kWorthIt * width * height)
        frames.now.leave_out_hidden(width, height);
    frames.now.send(to);
    // After the swap, `last` holds the frame just sent and `now` holds the older frame's requests
    // until cleared.
    frames.now.swap_requests(frames.last);
    frames.lastGeneration = generation;
    frames.lastSent = true;
    return true;
}
