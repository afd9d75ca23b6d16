#include "widget/instruments.h"

#include "render/fonts.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/frame_inputs.h"

HudFrame hud_frame(MainScreenPart &ms, const FrameInputs &in, Canvas *canvas)
{
    return {canvas,         &ms.hud,   in.view,       in.cursorSize,      in.showInfo,
            in.showMeasure, in.flight, ms.pickedStar, &ms.universe->root, &ms.messageShown};
}

MessagePen message_pen(Widget w)
{
    MainScreenPart &ms = screen_part(w);
    Display *dpy = XtDisplay(w);
    // Without a pixmap the GCs are gone (before the first frame, after a resize).
    const GC gc = ms.pixmap != None ? ms.hud.alertGC : nullptr;
    return {dpy, XtWindow(w), gc, font_or_default(dpy, ms.alertFont), ms.view, &ms.messageShown, ms.faces};
}

void show_scan_notice(void *client, const char *path)
{
    show_message(message_pen(static_cast<Widget>(client)), "Scanning...\n%s\n", path);
}
