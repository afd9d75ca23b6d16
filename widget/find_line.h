#pragma once

// The search line in the widget: find() opens it; while it is open every
// key goes to it (an event handler at the head of the widget's list takes
// the key events before the translation manager sees them, so the person's
// translations stay as they are and the pointer still steers); the search
// walks on a thread of its own, and each frame takes what it found so far
// and draws the line.

#include <X11/Intrinsic.h>

#include <string>

#include "hud/search_line.h"
#include "universe/search_worker.h"

struct MainScreenPart;

// Lives as long as the widget once find() first runs (a plain pointer in
// MainScreenPart, freed by destroy).
struct FindLine {
    bool open = false;
    std::string query;
    SearchWorker search;
    SearchProgress shown;  // what the frames show of the search
    int chosen = 0;
    // Counts the changes of what the line shows: the frame's idle test
    // redraws when it moves.
    unsigned long generation = 0;
    XIM im = nullptr;  // the locale's input method, when there is one
    XIC ic = nullptr;
};

// The find() action's work: opens the line with an empty query.
void find_open(Widget w);
// Takes what the search found since the last frame.
void find_frame(MainScreenPart &ms);
// What the line shows, for the frame's overlays; a query of null while it
// is closed (or was never opened).
SearchLineView find_line_view(const FindLine *line);
// Where the open line lies on the window, for drawing that should keep off
// it; false while it is closed.
bool find_line_box(const MainScreenPart &ms, XRectangle &box);
// Frees the line; the widget's destroy calls it.
void find_destroy(MainScreenPart &ms);
