/*
 * Returns the default GC's font metrics, queried once per display and queried again whenever the
 * last query returned null.
 */
#include "hud/fonts.h"

XFontStruct *server_default_font(Display *dpy)
{
    static Display *cachedFor;
    static XFontStruct *cached;
    if (cached == nullptr || cachedFor != dpy) {
        cached = XQueryFont(dpy, XGContextFromGC(DefaultGC(dpy, DefaultScreen(dpy))));
        cachedFor = dpy;
    }
    return cached;
}
