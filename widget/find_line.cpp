/*
 * Runs the search line. find_open creates the FindLine on first use, puts a key handler at the
 * head of the widget's handlers and opens an input method. Each key then edits the query, moves
 * the choice or flies to a result, and every change to the query restarts the search worker from
 * the galaxy the viewer is in. find_frame polls the worker each frame until it reports done. Every
 * change the line shows bumps generation, which the frame watches to redraw. find_destroy releases
 * the input context, the input method and the line.
 */
#include "widget/find_line.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <langinfo.h>
#include <unistd.h>

#include <cstring>

#include <new>

#include "base/guarded.h"
#include "base/query_edit.h"
#include "hud/search_line.h"
#include "universe/scan_dir.h"
#include "universe/star.h"
#include "widget/MainScreenP.h"
#include "widget/fly_to.h"

namespace {

const char *current_galaxy_path(const MainScreenPart &ms)
{
    const Viewpoint &vp = ms.flight.viewpoint;
    const Star *g = vp.levels != nullptr ? vp.levels[vp.depth].galaxy : nullptr;
    // Without a galaxy or a galaxy path the search starts at the root, "/".
    return g != nullptr && g->path != nullptr ? g->path : "/";
}

// A new query walks anew from the galaxy the viewer is in.
void restart(MainScreenPart &ms, FindLine &line)
{
    line.search.start(current_galaxy_path(ms), line.query, star_limit(ms.maxStars), getuid());
    line.shown = SearchProgress{};
    // Done is cleared so find_frame keeps polling the new search.
    line.shown.done = false;
    line.chosen = 0;
    ++line.generation;
}

void close_line(FindLine &line)
{
    line.open = false;
    // Closing stops the worker, so no walk goes on behind a closed line.
    line.search.stop();
    line.shown = SearchProgress{};
    ++line.generation;
}

// Flies to the chosen result, unless the universe cannot show it; false
// when nothing was flown to.
bool fly_to_chosen(MainScreenPart &ms, const FindLine &line)
{
    const auto &best = line.shown.best;
    // The bounds check covers an empty result list, where any choice fails.
    if (line.chosen < 0 || static_cast<std::size_t>(line.chosen) >= best.size())
        return false;
    const SearchHit &hit = best[static_cast<std::size_t>(line.chosen)];
    // A hit marked beyond returns false, so Return leaves the line open.
    if (hit.beyond)
        return false;
    fly_to(ms, hit.path.c_str(), nullptr);
    return true;
}

// What one key press gives: its keysym and the characters it types, in
// UTF-8 through the input method when there is one, else as the keyboard
// mapping's Latin-1 bytes.
struct Typed {
    KeySym sym;
    int length;
    char bytes[64];
};

// Without an input method the keyboard mapping gives Latin-1; in a UTF-8
// locale file names are UTF-8, so the query must be too.
void latin1_to_utf8(Typed &t)
{
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        return;
    char out[sizeof t.bytes];
    int n = 0;
    // Each input byte takes at most two output bytes, so the loop stops before out would overflow;
    // for example 0xE9 becomes 0xC3 0xA9.
    for (int i = 0; i < t.length && n + 2 <= static_cast<int>(sizeof out); ++i) {
        const auto c = static_cast<unsigned char>(t.bytes[i]);
        if (c < 0x80) {
            out[n++] = static_cast<char>(c);
        } else {
            out[n++] = static_cast<char>(0xC0 | (c >> 6));
            out[n++] = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    std::memcpy(t.bytes, out, static_cast<std::size_t>(n));
    t.length = n;
}

Typed look_up(FindLine &line, XKeyEvent &event)
{
    Typed t{NoSymbol, 0, {}};
    if (line.ic != nullptr) {
        Status status;
        t.length = Xutf8LookupString(line.ic, &event, t.bytes, sizeof t.bytes, &t.sym, &status);
        // An overflow, or a lookup that gives only a keysym or nothing, counts as no text; the
        // keysym itself still drives the switch below.
        if (status == XBufferOverflow || status == XLookupNone || status == XLookupKeySym)
            t.length = 0;
    } else {
        t.length = XLookupString(&event, t.bytes, sizeof t.bytes, &t.sym, nullptr);
    }
    // A negative or overlong count from either lookup is taken as no text.
    if (t.length < 0 || t.length > static_cast<int>(sizeof t.bytes))
        t.length = 0;
    if (line.ic == nullptr)
        latin1_to_utf8(t);
    return t;
}

void key_press(MainScreenPart &ms, FindLine &line, XKeyEvent &event)
{
    const Typed t = look_up(line, event);
    switch (t.sym) {
    case XK_Escape:
        close_line(line);
        return;
    case XK_Return:
    case XK_KP_Enter:
        if (fly_to_chosen(ms, line))
            close_line(line);
        return;
    case XK_BackSpace:
        query_erase(line.query);
        restart(ms, line);
        return;
    case XK_Up:
    case XK_KP_Up:
        // Up stops at the first result; Down below stops at the last one. Both bump generation
        // even when the choice stays put.
        line.chosen = line.chosen > 0 ? line.chosen - 1 : 0;
        ++line.generation;
        return;
    case XK_Down:
    case XK_KP_Down:
        if (static_cast<std::size_t>(line.chosen) + 1 < line.shown.best.size())
            ++line.chosen;
        ++line.generation;
        return;
    default:
        break;
    }
    // Keys that type nothing, such as a lone Shift, change neither the query nor the search.
    if (t.length == 0)
        return;
    const std::size_t before = line.query.size();
    query_type(line.query, t.bytes, static_cast<std::size_t>(t.length));
    // The search restarts only when query_type actually changed the query.
    if (line.query.size() != before)
        restart(ms, line);
}

// At the head of the widget's event handlers: while the line is open, key
// events stop here and never reach the translations.
void take_keys(Widget w, XtPointer, XEvent *event, Boolean *continueToDispatch)
{
    MainScreenPart &ms = screen_part(w);
    FindLine *line = ms.find;
    if (line == nullptr || !line->open)
        return;
    *continueToDispatch = False;
    // The toolkit's dispatch has already let the input method filter it.
    if (event->type == KeyPress)
        key_press(ms, *line, event->xkey);
}

void open_input_method(Widget w, FindLine &line)
{
    // Without a realized window or locale support, ic stays null and look_up falls back to
    // XLookupString.
    if (!XtIsRealized(w) || XSupportsLocale() == False)
        return;
    line.im = XOpenIM(XtDisplay(w), nullptr, nullptr, nullptr);
    if (line.im == nullptr)
        return;
    line.ic = XCreateIC(line.im, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, XtWindow(w),
                        XNFocusWindow, XtWindow(w), nullptr);
    if (line.ic != nullptr)
        XSetICFocus(line.ic);
}

constexpr char kTakeKeys[] = "search line key";

}  // namespace

void find_open(Widget w)
{
    MainScreenPart &ms = screen_part(w);
    if (ms.find == nullptr) {
        // When allocation fails, find does nothing and the next find tries again.
        ms.find = new (std::nothrow) FindLine;
        if (ms.find == nullptr)
            return;
        // The handler is installed once, with the line; XtListHead puts it ahead of the handler
        // that runs the translations.
        XtInsertEventHandler(w, KeyPressMask | KeyReleaseMask, False, guarded<take_keys, kTakeKeys>, nullptr,
                             XtListHead);
        open_input_method(w, *ms.find);
    }
    FindLine &line = *ms.find;
    // A second find while the line is open keeps the typed query.
    if (line.open)
        return;
    line.open = true;
    line.query.clear();
    restart(ms, line);
}

void find_frame(MainScreenPart &ms)
{
    FindLine *line = ms.find;
    if (line == nullptr || !line->open || line->shown.done)
        return;
    // Generation moves only when progress returns true.
    if (line->search.progress(line->shown))
        ++line->generation;
}

SearchLineView find_line_view(const FindLine *line)
{
    if (line == nullptr || !line->open)
        return {nullptr, nullptr, 0, 0, false};
    return {&line->query, &line->shown.best, line->chosen, line->shown.found, !line->shown.done};
}

bool find_line_box(const MainScreenPart &ms, XRectangle &box)
{
    if (ms.find == nullptr || !ms.find->open)
        return false;
    box = search_line_box(ms.view, search_line_height(ms.hud.infoFont));
    return true;
}

void find_destroy(MainScreenPart &ms)
{
    FindLine *line = ms.find;
    if (line == nullptr)
        return;
    // The input context goes before the input method it was created from.
    if (line->ic != nullptr)
        XDestroyIC(line->ic);
    if (line->im != nullptr)
        XCloseIM(line->im);
    delete line;
    ms.find = nullptr;
}
