#pragma once

#include <X11/Intrinsic.h>

// Where the pointer is in the widget's window, kept from the events the server
// reports, so that following the pointer costs no round trip a frame.
// Plain fields: it lives in the widget's record.
struct PointerPlace {
    Boolean inside;  // the last crossing event was an entry
    Boolean known;   // x, y is where the pointer is: any move of it is reported
    int x, y;        // in the window's coordinates
};
