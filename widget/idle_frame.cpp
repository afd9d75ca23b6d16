#include "widget/idle_frame.h"

#include <cstring>

#include "hud/message.h"
#include "widget/MainScreenP.h"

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

FrameKey frame_key(Widget w)
{
    const MainScreenPart &ms = screen_part(w);
    const Flight &f = ms.flight;
    const Viewpoint &vp = f.viewpoint;
    FrameKey key;
    key.size = 0;
    key.restable = vp.levels != nullptr && vp.depth >= 0 && vp.depth < kGalaxyStackSize - 1;
    key.add(vp.right, vp.up, vp.forward, vp.depth);
    static_assert(sizeof(GalaxyLevel) == 5 * sizeof(double) + sizeof(Star *), "levels go in by their bytes");
    if (key.restable)
        key.append(vp.levels, sizeof(GalaxyLevel) * static_cast<std::size_t>(vp.depth + 1));
    key.add(f.velocity, f.cursorDx, f.cursorDy, f.flyingMode, ms.pickedStar);
    key.add(ms.showInfo, ms.showMeasure, ms.showLabel, ms.cursorSize, ms.currentGalaxyLineWidth);
    key.add(ms.infoFont, ms.measureFont, w->core.width, w->core.height);
    key.add(ms.surfaceGeneration, ms.universeGeneration);
    return key;
}

bool frame_is_idle(const FrameKey &drawn, const FrameKey &now)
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
