#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

#include "render/canvas.h"

// A frame's drawing requests, kept instead of sent, so that the frame can be
// compared with the last one sent and thinned before it goes to the server.
// Texts are measured (and converted) by the canvas given as `measure`.
//
// Thinning walks the frame from its last request back to its first, keeping
// a map of the pixels that the requests after the current one paint for
// certain: filled rectangles and the inside of filled circles drawn with a
// GC that the frame has not clipped (the scene's and instruments' GCs are
// solid, copy every plane and start unclipped). A drawing request all of
// whose pixels may lie only in that map, or off the drawable, is left out:
// whatever it drew would be painted over. A text drawn with
// draw_text_within is judged by the box it gives for its ink, one drawn with
// draw_text by the whole drawable; GC changes always stay.
class FrameRecord final : public Canvas {
public:
    Canvas *measure = nullptr;  // null: texts as given, 0 wide

    // Empties the frame; what the GCs were set to stays known.
    void clear();

    void fill_rectangle(GC gc, int x, int y, unsigned width, unsigned height) override;
    void fill_arc(GC gc, int x, int y, unsigned width, unsigned height) override;
    void draw_arc(GC gc, int x, int y, unsigned width, unsigned height) override;
    void fill_arcs(GC gc, XArc *arcs, int count) override;
    void draw_arcs(GC gc, XArc *arcs, int count) override;
    void draw_segments(GC gc, XSegment *segments, int count) override;
    void fill_rectangles(GC gc, XRectangle *rectangles, int count) override;
    void draw_points(GC gc, XPoint *points, int count) override;
    void draw_line(GC gc, int x1, int y1, int x2, int y2) override;
    void set_line_attributes(GC gc, unsigned width, int style, int cap, int join) override;
    void set_clip(GC gc, const XRectangle &area) override;
    FontText text_form(XFontStruct *font, const char *text, int length) override;
    int text_width(const XFontStruct *font, const FontText &text) override;
    void draw_text(GC gc, int x, int y, const FontText &text) override;
    void draw_text_within(GC gc, int x, int y, const FontText &text, const PixelBox &ink) override;

    // The same requests with the same arguments, in the same order.
    bool same_requests(const FrameRecord &other) const;

    // Leaves out the requests that later ones paint over on a width x height
    // drawable, until the next clear; returns how many it left out whole.
    std::size_t leave_out_hidden(int width, int height);

    // Sends the requests kept, in order.
    void send(Canvas &to);

    // Trades the recorded requests with another record's; what each knows of
    // the GCs stays.
    void swap_requests(FrameRecord &other);

    // The pixels that the large fills after the first request may cover,
    // counted once for each.
    double covering_area() const { return coverArea_; }

    // Drawing requests (list items counted one by one) recorded and kept.
    std::size_t items() const;
    std::size_t items_kept() const;

private:
    enum class Op : std::uint8_t {
        FillRectangle,
        FillArc,
        DrawArc,
        FillArcs,
        DrawArcs,
        DrawSegments,
        FillRectangles,
        DrawPoints,
        DrawLine,
        LineAttributes,
        Clip,
        Text,
        Text16,
        Glyphs,  // a text in faces: v[3] holds its width, its ink box is in inks_
    };
    struct Request {
        Op op;
        bool kept;
        bool clipped;   // the GC was clipped when the request was made (once marked)
        int lineWidth;  // the GC's line width when the request was made (once marked)
        GC gc;
        int v[4];   // coordinates, sizes, or the line attributes; a text's ink in inks_ at v[2]
        int first;  // into arcs, segments, rects, points, bytes or wide
        int count;
    };
    struct GcState {
        GC gc;
        int lineWidth;
        bool clipped;
    };

    Request &add(Op op, GC gc, int v0, int v1, int v2, int v3);
    // A request that takes a list: its items go to the list kept for them.
    template <typename T>
    void add_list(Op op, GC gc, const T *items, int count, std::vector<T> &into)
    {
        Request &r = add(op, gc, 0, 0, 0, 0);
        r.first = static_cast<int>(into.size());
        r.count = count;
        into.insert(into.end(), items, items + count);
    }
    // Notes that the request just added may cover that many pixels of what
    // came before it (0: none).
    void may_cover(double area);
    GcState &state(GC gc);
    bool clipped_now(GC gc) const;
    // Notes on every request the line width and clip its GC had when it was
    // made, from what the GCs were at the frame's start.
    void mark_gc_states();
    FontText text_of(const Request &r) const;

    std::vector<Request> requests_;
    std::vector<XArc> arcs_;
    std::vector<std::uint8_t> arcKept_;
    std::vector<XSegment> segments_;
    std::vector<XRectangle> rects_;
    std::vector<XPoint> points_;
    std::vector<char> bytes_;
    std::vector<XChar2b> wide_;
    std::vector<FaceGlyph> glyphs_;
    std::vector<PixelBox> inks_;       // where each text's ink may lie
    std::vector<GcState> gcs_;         // the GCs whose line width or clip a frame set
    std::vector<GcState> gcsAtStart_;  // gcs_ as the frame being kept found them
    std::uint64_t gcBits_ = 0;         // gc_bit of each of them
    static std::uint64_t gc_bit(GC gc)
    {
        return std::uint64_t{1} << ((reinterpret_cast<std::uintptr_t>(gc) >> 4) & 63);
    }
    std::vector<std::uint64_t> cover_;  // the pixels painted for certain, a bit each
    std::vector<std::uint8_t> coveredRows_;
    std::vector<XArc> scratch_;
    std::vector<GcState> scratchGcs_;
    // One past the last request that may cover others: the ones after it
    // have nothing over them.
    std::size_t coverEnd_ = 0;
    double coverArea_ = 0;  // the boxes of those requests, added up
};

// The frame being drawn and the last one sent, owned by whoever draws frames
// (the widget holds one for its whole life).
struct FrameRecords {
    FrameRecord now;
    FrameRecord last;
    unsigned long lastGeneration;  // of the drawable and GCs it was sent to
    bool lastSent;
};

// Sends the frame recorded in `now` to `to`, a width x height drawable whose
// surfaces (pixmap and GCs) are of the given generation, leaving out the
// requests later ones paint over; unless it repeats the last frame sent to
// those surfaces, which the drawable still shows. True when it was sent.
// A frame whose large fills (after the first request) add up to less than
// a quarter of the drawable hides too little to be worth the search, and
// goes unthinned: the pixels are the same either way.
bool send_frame(FrameRecords &frames, Canvas &to, int width, int height, unsigned long generation);
