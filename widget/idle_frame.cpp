#include "widget/idle_frame.h"

#include <cstring>

#include "navigation/flight_state.h"
#include "widget/frame_inputs.h"

#ifndef DIRNAUT_IDLE_SKIP
#define DIRNAUT_IDLE_SKIP 1
#endif

void FrameKey::append(const void *value, std::size_t n)
{
    if (n > kCapacity - size) {
        restable = false;  // cannot happen with the fields below; never skip on a cut key
        return;
    }
    std::memcpy(bytes + size, value, n);
    size += n;
}

FrameKey frame_key(const FrameInputs &in)
{
    // Every input by name: a field added to the inputs, the flight or the
    // viewpoint does not compile here until it is keyed or said to draw
    // nothing, so no input is forgotten and no stale frame shown.
    const auto &[hud, pickedStar, showLabel, declutterLabels, currentGalaxyLineWidth, surfaceGeneration,
                 universeGeneration, searchGeneration, messageSerial, messageShown] = in;
    const auto &[pens, background, view, cursorSize, showInfo, showMeasure, flight, root, search, help,
                 windowMessage] = hud;
    const auto &[navigationState, flyingMode, frozen, velocity, cursorDx, cursorDy, viewpoint] = *flight;
    (void)pens;  // rebuilt with the surfaces, counted in surfaceGeneration
    (void)background;
    (void)root;             // one per widget
    (void)navigationState;  // steers the next step; the frame draws the result
    (void)frozen;
    (void)search;        // opening, closing and every change of the line count in searchGeneration
    (void)messageShown;  // no frame is idle while it is set: frame_is_idle
    const auto &[depth, right, up, forward, levels, refused] = viewpoint;
    (void)refused;  // only keeps the full stack's line from repeating
    FrameKey key;
    key.size = 0;
    key.restable = levels != nullptr && depth >= 0 && depth < kGalaxyStackSize - 1;
    key.add(right, up, forward, depth);
    static_assert(sizeof(GalaxyLevel) == 5 * sizeof(double) + sizeof(Star *), "levels go in by their bytes");
    if (key.restable)
        key.append(levels, sizeof(GalaxyLevel) * static_cast<std::size_t>(depth + 1));
    key.add(velocity, cursorDx, cursorDy, flyingMode, pickedStar);
    key.add(showInfo, showMeasure, showLabel, declutterLabels, cursorSize, currentGalaxyLineWidth);
    key.add(view, surfaceGeneration, universeGeneration, searchGeneration);
    // The panel's lines are fixed while it is open; a message by its number.
    const bool helpShown = help != nullptr, messageVisible = windowMessage != nullptr;
    key.add(helpShown, messageVisible, messageSerial);
    return key;
}

bool frame_is_idle(const FrameKey &drawn, const FrameKey &now, bool messageShown)
{
    return DIRNAUT_IDLE_SKIP && !messageShown && now.restable && drawn.restable && drawn.size == now.size &&
           std::memcmp(drawn.bytes, now.bytes, now.size) == 0;
}

void remember_frame(FrameKey &drawn, const FrameKey &now)
{
    drawn.size = now.size;
    drawn.restable = now.restable;
    std::memcpy(drawn.bytes, now.bytes, now.size);
}

void forget_frame(FrameKey &drawn)
{
    drawn.restable = false;
}
