#include "widget/idle_frame.h"

#include <cstring>

#include "hud/message.h"
#include "widget/MainScreenP.h"

#ifndef DIRNAUT_IDLE_SKIP
#define DIRNAUT_IDLE_SKIP 1
#endif

FrameKey frame_key(Widget w)
{
    const MainScreenPart &ms = screen_part(w);
    const Flight &f = ms.flight;
    const Viewpoint &vp = f.viewpoint;
    FrameKey key;
    // Zero-filled first, padding included, so that equal keys compare equal
    // byte for byte; a double compared by its bits tells -0 from 0 as well.
    std::memset(&key, 0, sizeof key);
    key.restable = vp.levels != nullptr && vp.depth >= 0 && vp.depth < kGalaxyStackSize - 1;
    key.right = vp.right;
    key.up = vp.up;
    key.forward = vp.forward;
    key.depth = vp.depth;
    if (key.restable)
        std::memcpy(key.levels, vp.levels, sizeof(GalaxyLevel) * static_cast<std::size_t>(vp.depth + 1));
    key.velocity = f.velocity;
    key.cursorDx = f.cursorDx;
    key.cursorDy = f.cursorDy;
    key.flyingMode = f.flyingMode;
    key.pickedStar = ms.pickedStar;
    key.infoFont = ms.infoFont;
    key.measureFont = ms.measureFont;
    key.cursorSize = ms.cursorSize;
    key.currentGalaxyLineWidth = ms.currentGalaxyLineWidth;
    key.showInfo = ms.showInfo;
    key.showMeasure = ms.showMeasure;
    key.showLabel = ms.showLabel;
    key.width = w->core.width;
    key.height = w->core.height;
    key.surfaceGeneration = ms.surfaceGeneration;
    key.universeGeneration = ms.universeGeneration;
    return key;
}

bool frame_is_idle(const FrameKey &drawn, const FrameKey &now)
{
    return DIRNAUT_IDLE_SKIP && !messageShown && now.restable && std::memcmp(&drawn, &now, sizeof now) == 0;
}

void remember_frame(FrameKey &drawn, const FrameKey &now)
{
    std::memcpy(&drawn, &now, sizeof now);
}
