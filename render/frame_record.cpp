/*
 * Records the drawing requests made through the Canvas interface into flat lists, one per kind of
 * item, instead of sending them, so that a frame can later be compared, thinned and replayed. Each
 * call appends a Request that holds its op, its GC and four integer arguments. List and text
 * requests also copy their items into a shared vector and note where they start and how many there
 * are. Fill calls then report through may_cover the area they may paint over; this sets coverEnd_
 * and adds to coverArea_, which send_frame uses to decide whether thinning is worth doing. Line
 * widths and clips that a frame sets are tracked in gcs_ with the gcBits_ hint mask, and clear
 * snapshots them as the start state for the next frame.
 */
#include "render/frame_record.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "render/cover_map.h"
#include "render/paints.h"

namespace {

// The lists hold X's plain records of 16-bit fields, without padding, so two
// lists are equal when their bytes are.
template <typename T>
bool same_list(const std::vector<T> &a, const std::vector<T> &b)
{
    // Fails the build for any type whose equal values could differ in padding or representation
    // bytes, because memcmp below would then give false mismatches.
    static_assert(std::has_unique_object_representations_v<T>);
    // Sizes are compared first so memcmp reads only inside both buffers, and an empty pair skips
    // memcmp so it is never handed a possibly null data() pointer.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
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
    glyphs_.clear();
    inks_.clear();
    // The GC states left by the frame just recorded become the starting point that mark_gc_states
    // replays from; gcs_ itself is kept because the GCs keep those attributes between frames.
    gcsAtStart_ = gcs_;
    // With coverEnd_ at 0 the thinning walk visits nothing until a fill reports an area.
    coverEnd_ = 0;
    coverArea_ = 0;
}

// Does a linear search over the few GCs that a frame has set. A GC not yet seen gets its bit in
// gcBits_ so that clipped_now will look for it from then on.
FrameRecord::GcState &FrameRecord::state(GC gc)
{
    for (GcState &s : gcs_)
        if (s.gc == gc)
            return s;
    // A GC no frame has set draws as made: thin lines, no clip.
    gcBits_ |= gc_bit(gc);
    return gcs_.emplace_back(GcState{gc, 0, false});
}

// A clear bit in gcBits_ proves the GC is not listed. A set bit may belong to another GC with the
// same address bits 4 to 9, so the list is still searched; GCs at 0x1000 and 0x1400 both map to
// bit 0.
bool FrameRecord::clipped_now(GC gc) const
{
    // Only the GCs that a frame set are listed; most requests use others,
    // which their bit tells at once.
    if ((gcBits_ & gc_bit(gc)) != 0)
        for (const GcState &s : gcs_)
            if (s.gc == gc)
                return s.clipped;
    return false;
}

// The new request starts kept, unclipped and at line width 0 until mark_gc_states fills those
// fields in. first and count stay 0 for requests without a list.
FrameRecord::Request &FrameRecord::add(Op op, GC gc, int v0, int v1, int v2, int v3)
{
    // The GC's line width and clip are worked out only when the frame is
    // thinned (see mark_gc_states): most frames are not.
    return requests_.emplace_back(Request{op, true, false, 0, gc, {v0, v1, v2, v3}, 0, 0});
}

// Must be called right after add, because it reads requests_.back(). A fill whose GC is clipped
// may paint less than its box, so it moves nothing.
void FrameRecord::may_cover(double area)
{
    if (area > 0 && !clipped_now(requests_.back().gc)) {
        coverEnd_ = requests_.size();
        // coverEnd_ still includes the first request. For example, a frame made of an 800x600
        // background fill and then small draws ends with coverEnd_ 1 and coverArea_ 0, so
        // send_frame skips thinning.
        if (requests_.size() > 1)  // nothing lies under the first
            coverArea_ += area;
    }
}

void FrameRecord::fill_rectangle(GC gc, int x, int y, unsigned width, unsigned height)
{
    add(Op::FillRectangle, gc, x, y, static_cast<int>(width), static_cast<int>(height));
    // The product is taken in double so that sizes up to 65535 each cannot overflow.
    may_cover(static_cast<double>(width) * height);
}

void FrameRecord::fill_arc(GC gc, int x, int y, unsigned width, unsigned height)
{
    add(Op::FillArc, gc, x, y, static_cast<int>(width), static_cast<int>(height));
    // Only circles at least kCoveringSize wide count, matching what cover_circle maps during
    // thinning; ellipses report 0.
    may_cover(width == height && width >= kCoveringSize ? static_cast<double>(width) * height : 0);
}

void FrameRecord::draw_arc(GC gc, int x, int y, unsigned width, unsigned height)
{
    add(Op::DrawArc, gc, x, y, static_cast<int>(width), static_cast<int>(height));
}

void FrameRecord::fill_arcs(GC gc, XArc *arcs, int count)
{
    add_list(Op::FillArcs, gc, arcs, count, arcs_);
    // Each qualifying circle adds its whole box, whatever its angles, so the sum is only an
    // estimate for the worth-it test.
    double area = 0;
    for (int i = 0; i < count; ++i)
        if (arcs[i].width == arcs[i].height && arcs[i].width >= kCoveringSize)
            area += static_cast<double>(arcs[i].width) * arcs[i].height;
    may_cover(area);
}

void FrameRecord::draw_arcs(GC gc, XArc *arcs, int count)
{
    add_list(Op::DrawArcs, gc, arcs, count, arcs_);
}

void FrameRecord::draw_segments(GC gc, XSegment *segments, int count)
{
    add_list(Op::DrawSegments, gc, segments, count, segments_);
}

void FrameRecord::fill_rectangles(GC gc, XRectangle *rectangles, int count)
{
    add_list(Op::FillRectangles, gc, rectangles, count, rects_);
    // A rectangle counts only when both sides reach kCoveringSize, the same test the thinning pass
    // uses before mapping one.
    double area = 0;
    for (int i = 0; i < count; ++i)
        if (rectangles[i].width >= kCoveringSize && rectangles[i].height >= kCoveringSize)
            area += static_cast<double>(rectangles[i].width) * rectangles[i].height;
    may_cover(area);
}

void FrameRecord::draw_points(GC gc, XPoint *points, int count)
{
    add_list(Op::DrawPoints, gc, points, count, points_);
}

void FrameRecord::draw_line(GC gc, int x1, int y1, int x2, int y2)
{
    add(Op::DrawLine, gc, x1, y1, x2, y2);
}

void FrameRecord::set_line_attributes(GC gc, unsigned width, int style, int cap, int join)
{
    add(Op::LineAttributes, gc, static_cast<int>(width), style, cap, join);
    // The width is tracked here so that gcsAtStart_ gives the next frame the width this GC carries
    // into it.
    state(gc).lineWidth = static_cast<int>(width);
}

void FrameRecord::set_clip(GC gc, const XRectangle &area)
{
    add(Op::Clip, gc, area.x, area.y, area.width, area.height);
    // Nothing resets this flag, so from here on, including in later frames, may_cover ignores
    // fills made with this GC.
    state(gc).clipped = true;
}

FontText FrameRecord::text_form(XFontStruct *font, const char *text, int length)
{
    // Without a measuring canvas the text passes through as plain unconverted bytes.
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
    // Glyphs take precedence over wide characters and wide characters over bytes; text_of maps
    // each op back the same way.
    const Op op = text.glyphs != nullptr ? Op::Glyphs : text.wide != nullptr ? Op::Text16 : Op::Text;
    // v[2] indexes the ink box pushed just below and v[3] keeps the width that text_of hands back
    // for Glyphs.
    Request &r = add(op, gc, x, y, static_cast<int>(inks_.size()), text.width);
    r.count = text.count;
    inks_.push_back(text_ink(ink, text, x, y));
    if (text.glyphs != nullptr) {
        r.first = static_cast<int>(glyphs_.size());
        // The items are copied, so the caller's buffer need not outlive the frame.
        glyphs_.insert(glyphs_.end(), text.glyphs, text.glyphs + text.count);
    } else if (text.wide != nullptr) {
        r.first = static_cast<int>(wide_.size());
        wide_.insert(wide_.end(), text.wide, text.wide + text.count);
    } else {
        r.first = static_cast<int>(bytes_.size());
        bytes_.insert(bytes_.end(), text.bytes, text.bytes + text.count);
    }
}

// Rebuilds the FontText from the record's own vectors. Its pointers stay valid only until the next
// append, clear or swap.
FontText FrameRecord::text_of(const Request &r) const
{
    if (r.op == Op::Text16)
        return {nullptr, wide_.data() + r.first, r.count};
    if (r.op == Op::Glyphs)
        return {nullptr, nullptr, r.count, glyphs_.data() + r.first, r.v[3]};
    return {bytes_.data() + r.first, nullptr, r.count};
}

// first, kept, clipped and lineWidth are not compared: first follows from list order, since the
// lists are compared whole, and the others come from thinning.
bool FrameRecord::same_requests(const FrameRecord &other) const
{
    auto same = [](const Request &a, const Request &b) {
        // count is compared so that list boundaries between requests match as well as the
        // concatenated lists.
        return a.op == b.op && a.gc == b.gc && std::equal(a.v, a.v + 4, b.v) && a.count == b.count;
    };
    auto sameFaceGlyph = [](const FaceGlyph &a, const FaceGlyph &b) {
        return a.face == b.face && a.glyph == b.glyph && a.x == b.x && a.y == b.y;
    };
    // The lists and texts follow the requests in order, so equal requests
    // and equal lists mean equal frames.
    return std::equal(requests_.begin(), requests_.end(), other.requests_.begin(), other.requests_.end(), same) &&
           same_list(arcs_, other.arcs_) && same_list(segments_, other.segments_) && same_list(rects_, other.rects_) &&
           same_list(points_, other.points_) && same_list(bytes_, other.bytes_) && same_list(wide_, other.wide_) &&
           std::equal(glyphs_.begin(), glyphs_.end(), other.glyphs_.begin(), other.glyphs_.end(), sameFaceGlyph);
}
