/*
 * Builds the hud's view of the widget's state for one frame. Its fields point into the part and
 * are not copies. The help lines appear only while the panel is open, and the message text only
 * while message_clock still shows the message.
 */
#include "widget/instruments.h"

#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/find_line.h"
#include "widget/help.h"
#include "widget/window_messages.h"

HudFrame hud_frame(const MainScreenPart &ms)
{
    const bool message = window_message_visible(ms.windowMessage, message_clock());
    return {&ms.hud,
            ms.pens.backgroundGC,
            ms.view,
            ms.cursorSize,
            ms.showInfo != False,
            ms.showMeasure != False,
            &ms.flight,
            &ms.universe->root,
            find_line_view(ms.find),
            ms.help != nullptr ? &help_text_lines(*ms.help) : nullptr,
            message ? ms.windowMessage.text : nullptr};
}
