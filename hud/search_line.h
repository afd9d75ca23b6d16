#pragma once

// The search line: a box along the bottom of the window with the best
// results over the query being typed, drawn over the scene and the
// instruments while the search is open.

#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "base/viewport.h"
#include "universe/search_walk.h"

class Canvas;

// What the line shows.
struct SearchLineView {
    const std::string *query;
    const std::vector<SearchHit> *hits;  // best first
    int chosen;                          // index into hits; Return flies there
    long found;
    bool walking;  // the walk has more to read
};

// What it is drawn with: the box's background, the text (in the font) and
// the frame round the chosen result.
struct SearchLinePens {
    GC background;
    GC text;
    GC chosen;
    XFontStruct *font;  // the text GC's; null only without a server font description
};

// Rows of text in the box: the results and the query.
constexpr int kSearchRows = kSearchShown + 1;

// Where the box lies on a view, for rows of text lineHeight pixels high: the whole
// width along the bottom, as high as the view allows. Anything drawn by
// others that should stay readable keeps off it.
XRectangle search_line_box(const Viewport &view, int lineHeight);
// The line height the box is laid out with in a font (a fallback without one).
int search_line_height(const XFontStruct *font);

// The texts of its rows.
std::string search_status_text(const std::string &query, long found, bool walking);
std::string search_hit_text(const SearchHit &hit, bool chosen);

void draw_search_line(Canvas &canvas, const SearchLinePens &pens, const Viewport &view, const SearchLineView &line);
