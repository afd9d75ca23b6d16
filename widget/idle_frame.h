#pragma once

#include <cstddef>
#include <type_traits>

#include "base/viewport.h"
#include "navigation/viewpoint.h"

struct FrameInputs;

// Values whose bytes are all value: no padding that could differ.
template <typename T>
constexpr bool kPaddingFree = std::has_unique_object_representations_v<T> || std::is_floating_point_v<T>;
template <>
inline constexpr bool kPaddingFree<Vec3> = sizeof(Vec3) == 3 * sizeof(double);
template <>
inline constexpr bool kPaddingFree<Viewport> = sizeof(Viewport) == 4 * sizeof(int);

// A frame at rest draws exactly the pixels already on the window, so it need
// send no drawing requests at all.

// The frame's inputs as bytes: the basis and the galaxy stack, the cursor,
// the velocity and the flying mode, the switches and sizes read each frame,
// the picked star, the view, and a generation count of the surfaces (rebuilt
// after a resize) and of the universe (changed by the request pass). Values
// go in by their bytes, so a double tells -0 from 0 and no padding ever
// enters.
struct FrameKey {
    static constexpr std::size_t kCapacity = sizeof(GalaxyLevel) * kGalaxyStackSize + 256;

    std::size_t size;
    // False when no frame may be skipped: no stack, or a full one, where every
    // frame may refuse a push and say so.
    bool restable;
    unsigned char bytes[kCapacity];

    template <typename... T>
    void add(const T &...values)
    {
        static_assert((kPaddingFree<T> && ...), "only padding-free values go into the key");
        (append(&values, sizeof values), ...);
    }
    void append(const void *value, std::size_t n);
};

// The key of the frame about to be drawn from these inputs.
FrameKey frame_key(const FrameInputs &in);

// True when that frame would repeat the one drawn from `drawn`, and no
// message has been drawn over the window since.
bool frame_is_idle(const FrameKey &drawn, const FrameKey &now, bool messageShown);

// Keeps the key of a frame that is being drawn.
void remember_frame(FrameKey &drawn, const FrameKey &now);

// The frame drawn last may not have reached the window whole (it failed
// partway): the next frame is drawn whatever its key.
void forget_frame(FrameKey &drawn);
