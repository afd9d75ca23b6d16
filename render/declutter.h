#pragma once

// Labels that keep out of each other's way: with declutterLabels on, the
// scene holds its labels back while it draws and then gives each its place,
// the nearest first, so that no label covers a nearer one or a box the
// instruments keep for themselves.

#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

#include "render/canvas.h"

// Boxes of the window that no label may touch: the info panel, and whatever
// other panel lies over the scene. The widget fills them every frame.
inline constexpr int kMaxReservedBoxes = 8;
struct ReservedBoxes {
    PixelBox boxes[kMaxReservedBoxes];
    int count;
};
// Adds a box; one beyond the capacity is dropped (none is: the widget keeps
// a few panels).
void reserve_box(ReservedBoxes &reserved, const PixelBox &box);
// The same for a panel's rectangle.
void reserve_rectangle(ReservedBoxes &reserved, const XRectangle &r);

// The pixels of a width x height pixmap taken by labels placed so far, a bit
// each. The storage is kept from frame to frame.
struct LabelField {
    std::vector<std::uint64_t> bits;
    int width;
    int height;
    int words;  // per row
};
// Empties the field for a pixmap of that size.
void label_field_reset(LabelField &field, int width, int height);
// Takes the box's pixels (those on the pixmap) when none of them is taken
// yet; says whether it did.
bool label_field_claim(LabelField &field, const PixelBox &box);
// Takes the box's pixels whatever lies there.
void label_field_take(LabelField &field, const PixelBox &box);

// Of labels whose ink boxes are given in drawing order (farthest first, as
// the tree draws), marks in kept those that get their place: the reserved
// boxes are taken first, then each label from the last drawn (the nearest)
// back to the first takes its box unless a kept label or a reserved box
// already holds a pixel of it.
void place_labels(const PixelBox *boxes, std::size_t count, const ReservedBoxes &reserved, LabelField &field,
                  std::vector<char> &kept);

// A label held back: how to draw it and where its ink lies.
struct HeldLabel {
    GC gc;
    XFontStruct *font;
    const char *name;
    int length;
    int x, y;  // the baseline's left end
    PixelBox ink;
};

// The labels of one frame, and the space to place them in.
struct LabelQueue {
    std::vector<HeldLabel> held;
    std::vector<PixelBox> boxes;
    std::vector<char> kept;
    LabelField field;
};

// Draws, of the labels held back this frame, those that get their place,
// in the order they came, and empties the queue.
void draw_held_labels(LabelQueue &queue, Canvas &canvas, const ReservedBoxes &reserved, int width, int height);
