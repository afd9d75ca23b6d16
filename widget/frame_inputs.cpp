#include "widget/frame_inputs.h"

#include "widget/MainScreenP.h"
#include "widget/find_line.h"
#include "widget/window_messages.h"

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
            ms.find != nullptr ? ms.find->generation : 0,
            ms.help != nullptr,
            window_message_visible(ms.windowMessage, message_clock()),
            ms.windowMessage.serial};
}
