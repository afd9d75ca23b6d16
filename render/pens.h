#pragma once

#include <X11/Xlib.h>

// One prepared GC per colour of a colour list.
struct ColorGCSet {
    int count;
    GC *gcs;
};

// One prepared GC per label font, with the font's height for choosing.
struct LabelFontSet {
    int count;
    int *heights;  // ascent + descent
    GC *gcs;
    XFontStruct **fonts;
};

// What the scene is drawn with, built with the widget's surfaces and held by
// value in its record. Side 0 draws with the outer colours, side 1 with the
// inner ones (the current galaxy and everything inside it).
struct ScenePens {
    GC backgroundGC;                 // clears the pixmap and outlines the planets
    GC rootGCs[2];                   // [side]
    ColorGCSet *galaxyGCSets[2][2];  // [side][readable]
    ColorGCSet *planetGCSets[2][2];  // [side][readable]
    ColorGCSet *wormholeGCSets[2];   // [side]
    LabelFontSet *labelFontSets[2];  // [side]
};
