/*
 * Copies the widget's per-frame state into one FrameInputs record, turning X Booleans into bool.
 * The search generation reads 0 while there is no search line.
 */
#include "widget/frame_inputs.h"

#include "widget/MainScreenP.h"
#include "widget/find_line.h"
#include "widget/instruments.h"

FrameInputs frame_inputs(const MainScreenPart &ms)
{
    return {hud_frame(ms),
            ms.pickedStar,
            ms.showLabel != False,
            ms.declutterLabels != False,
            ms.currentGalaxyLineWidth,
            ms.surfaceGeneration,
            ms.universeGeneration,
            ms.find != nullptr ? ms.find->generation : 0,
            ms.windowMessage.serial,
            ms.messageShown != False};
}
