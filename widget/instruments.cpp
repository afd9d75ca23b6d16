#include "widget/instruments.h"

#include "widget/MainScreenP.h"

HudFrame hud_frame(Widget w)
{
    const MainScreenPart &ms = screen_part(w);
    return {XtDisplay(w),
            ms.pixmap,
            &ms.hud,
            ms.infoFont,
            ms.measureFont,
            w->core.width,
            w->core.height,
            ms.centerX,
            ms.centerY,
            ms.cursorSize,
            ms.showInfo != False,
            ms.showMeasure != False,
            &ms.flight,
            ms.pickedStar};
}

MessagePen message_pen(Widget w)
{
    const MainScreenPart &ms = screen_part(w);
    // Without a pixmap the GCs are gone (before the first frame, after a resize).
    const GC gc = ms.pixmap != None ? ms.hud.alertGC : nullptr;
    return {XtDisplay(w), XtWindow(w), gc, ms.alertFont, ms.centerX, ms.centerY};
}

void show_scan_notice(void *client, const char *path)
{
    show_message(message_pen(static_cast<Widget>(client)), "Scanning...\n%s\n", path);
}
