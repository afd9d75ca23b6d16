#include "widget/notices.h"

#include "base/template_text.h"
#include "hud/message.h"
#include "render/x_canvas.h"
#include "widget/MainScreenP.h"
#include "widget/instruments.h"

bool show_notice(Widget w, const HudFrame &f, const std::string &text)
{
    MainScreenPart &ms = screen_part(w);
    // Without a pixmap the messages' GC is gone: the text is dropped.
    if (ms.messageShown || ms.pixmap == None)
        return false;
    Display *dpy = XtDisplay(w);
    // The window itself, not the pixmap: the next frame's copy covers it.
    XCanvas canvas(dpy, XtWindow(w));
    canvas.faces = ms.faces;
    draw_message(canvas, f, text);
    XFlush(dpy);
    ms.messageShown = True;
    return true;
}

bool show_alert(Widget w, const char *text)
{
    if (screen_part(w).messageShown)
        return false;
    return show_notice(w, hud_frame(screen_part(w)), expand_template(text, nullptr));
}

void show_scan_notice(void *client, const char *path)
{
    const NoticeSite &site = *static_cast<const NoticeSite *>(client);
    show_notice(site.widget, *site.hud, scan_notice_text(path));
}
