/*
 * Lays out and draws the search box along the bottom of the view. search_line_height picks the row
 * height from the font, and search_line_box sizes the box for kSearchRows rows plus margins.
 * draw_search_line fills the box, draws a rule on its top edge, draws the shown hits with a frame
 * round the chosen one, and puts the status row last. Code that keeps clear of the box can call
 * the same two layout functions to find where it lies.
 */
#include "hud/search_line.h"

#include <algorithm>

#include "base/numeric.h"
#include "hud/info.h"
#include "render/canvas.h"

namespace {

constexpr int kMargin = 4;           // between the box's edges and its text
constexpr int kFallbackHeight = 13;  // the server's usual default font
// Between two rows: the chosen row's frame runs there, clear of the ink of
// its neighbours.
constexpr int kLeading = 2;

void draw_row(Canvas &canvas, GC gc, XFontStruct *font, int x, int baseline, const std::string &text)
{
    const int length = drawable_length(text.size());
    if (length > 0)
        canvas.draw_text(gc, x, baseline, canvas.text_form(font, text.data(), length));
}

// A frame round the chosen result's row, in its own colour.
void outline_row(Canvas &canvas, GC gc, const XRectangle &box, int top, int height)
{
    const short x0 = box.x, x1 = clamp_to_short(box.x + box.width - 1);
    // The frame runs one pixel above the row's ink top and one below its bottom, inside the
    // leading between rows.
    const short y0 = clamp_to_short(top - 1), y1 = clamp_to_short(top + height);
    XSegment sides[4] = {{x0, y0, x1, y0}, {x1, y0, x1, y1}, {x1, y1, x0, y1}, {x0, y1, x0, y0}};
    canvas.draw_segments(gc, sides, 4);
}

}  // namespace

int search_line_height(const XFontStruct *font)
{
    const int h = font != nullptr ? font->ascent + font->descent : 0;
    // A font that reports a height of zero or less also falls back to 13.
    return h > 0 ? h : kFallbackHeight;
}

XRectangle search_line_box(const Viewport &view, int lineHeight)
{
    // Each row takes the line height (at least 1) plus the leading: a height of 13 gives a pitch
    // of 15, so the box wants 15 * kSearchRows + 8 pixels.
    const long long pitch = static_cast<long long>(std::max(lineHeight, 1)) + kLeading;
    const long long wanted = kSearchRows * pitch + 2LL * kMargin;
    // A view shorter than that gets a box as tall as the view, placed at y 0.
    const int height = static_cast<int>(std::min<long long>(wanted, std::max(view.height, 0)));
    const int width = std::max(view.width, 0);
    return XRectangle{0, clamp_to_short(view.height - height), static_cast<unsigned short>(std::min(width, 0xFFFF)),
                      static_cast<unsigned short>(std::min(height, 0xFFFF))};
}

std::string search_status_text(const std::string &query, long found, bool walking)
{
    std::string text = "Find: " + query + "_   " + std::to_string(found) + " found";
    text += walking ? ", searching..." : ", done";
    return text;
}

std::string search_hit_text(const SearchHit &hit, bool chosen)
{
    std::string text = (chosen ? "> " : "  ") + hit.path;
    if (hit.beyond)
        text += "   (beyond maxStars: not shown)";
    return text;
}

void draw_search_line(Canvas &canvas, const SearchLinePens &pens, const Viewport &view, const SearchLineView &line)
{
    const int height = search_line_height(pens.font);
    const XRectangle box = search_line_box(view, height);
    canvas.fill_rectangle(pens.background, box.x, box.y, box.width, box.height);
    canvas.draw_line(pens.text, box.x, box.y, box.x + box.width - 1, box.y);
    const int ascent = pens.font != nullptr ? pens.font->ascent : height;
    // The first baseline sits past the margin and half the leading, plus the ascent, so the first
    // row's ink starts below them.
    const int top = box.y + kMargin + kLeading / 2 + ascent;
    const int pitch = height + kLeading;
    const std::vector<SearchHit> &hits = *line.hits;
    // At most kSearchShown hits are drawn; the status row always sits at row kSearchShown, so
    // fewer hits leave empty rows above it.
    for (std::size_t i = 0; i < hits.size() && i < static_cast<std::size_t>(kSearchShown); ++i) {
        const bool chosen = static_cast<int>(i) == line.chosen;
        const int baseline = top + static_cast<int>(i) * pitch;
        draw_row(canvas, pens.text, pens.font, kMargin, baseline, search_hit_text(hits[i], chosen));
        if (chosen)
            outline_row(canvas, pens.chosen, box, baseline - ascent, height);
    }
    draw_row(canvas, pens.text, pens.font, kMargin, top + kSearchShown * pitch,
             search_status_text(*line.query, line.found, line.walking));
}
