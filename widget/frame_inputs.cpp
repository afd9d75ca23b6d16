#include "widget/frame_inputs.h"

#include "widget/MainScreenP.h"
#include "widget/find_line.h"

FrameInputs frame_inputs(MainScreenPart &ms)
{
    return {ms.view,
            &ms.flight,
            ms.pickedStar,
            ms.showInfo != False,
            ms.showMeasure != False,
            ms.showLabel != False,
            ms.declutterLabels != False,
            ms.cursorSize,
            ms.currentGalaxyLineWidth,
            ms.surfaceGeneration,
            ms.universeGeneration,
            ms.find != nullptr && ms.find->open ? ms.find : nullptr,
            ms.find != nullptr ? ms.find->generation : 0};
}
