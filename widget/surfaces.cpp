#include "widget/surfaces.h"

#include <X11/Xproto.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "base/guarded.h"
#include "hud/draw.h"
#include "render/faces.h"
#include "render/fonts.h"
#include "render/x_canvas.h"
#include "render/x_notes.h"
#include "widget/MainScreenP.h"

namespace {

GC make_gc(Display *dpy, Drawable d, Pixel foreground, const XFontStruct *font = nullptr)
{
    XGCValues values;
    values.foreground = foreground;
    unsigned long mask = GCForeground;
    // The server's default font is no font of our own: such a GC keeps its default.
    if (font != nullptr && font != server_default_font(dpy)) {
        values.font = font->fid;
        mask |= GCFont;
    }
    return XCreateGC(dpy, d, mask, &values);
}

// The copy of the pixmap to the window asks for no exposure events: the
// pixmap covers the whole window, so a copy never leaves a part undrawn, and
// the NoExpose event that each copy would bring back is read by nothing (with
// frames back to back they would pile up in the event queue).
GC make_copy_gc(Display *dpy, Window win)
{
    XGCValues values;
    values.foreground = 0;
    values.graphics_exposures = False;
    return XCreateGC(dpy, win, GCForeground | GCGraphicsExposures, &values);
}

// A list field may hold no list when its value and its default both failed to
// convert; the sets then get one entry so that drawing always has one to use.
ColorGCSet *make_color_set(Display *dpy, Drawable d, const PixelList *list, Pixel fallback)
{
    const int count = list != nullptr && list->count > 0 ? list->count : 1;
    auto *set = static_cast<ColorGCSet *>(std::malloc(sizeof(ColorGCSet)));
    set->count = count;
    set->gcs = static_cast<GC *>(std::malloc(count * sizeof(GC)));
    for (int i = 0; i < count; ++i)
        set->gcs[i] = make_gc(dpy, d, list != nullptr && list->count > 0 ? list->pixels[i] : fallback);
    return set;
}

void free_color_set(Display *dpy, ColorGCSet *set)
{
    for (int i = 0; i < set->count; ++i)
        XFreeGC(dpy, set->gcs[i]);
    std::free(set->gcs);
    std::free(set);
}

void free_label_font_set(Display *dpy, LabelFontSet *set)
{
    for (int i = 0; i < set->count; ++i)
        XFreeGC(dpy, set->gcs[i]);
    std::free(set->heights);
    std::free(set->fonts);
    std::free(set->gcs);
    std::free(set);
}

// The pixmap is the one request of a build that a server may refuse for its
// size alone (BadAlloc); its error is caught here instead of ending the
// program. Error handlers are handed only the display: the request being
// watched is noted there, for the duration of one build only.
struct PixmapWatch {
    unsigned long serial;
    bool refused;
    XErrorHandler others;
};

int pixmap_error(Display *dpy, XErrorEvent *error)
{
    const XExtData *note = find_note(note_object(dpy), NoteKind::PixmapWatch);
    auto *watch = note != nullptr ? reinterpret_cast<PixmapWatch *>(note->private_data) : nullptr;
    if (watch == nullptr)
        return 0;  // none: the handler is installed only while a request is watched
    if (error->serial == watch->serial && error->request_code == X_CreatePixmap) {
        watch->refused = true;
        return 0;
    }
    return watch->others != nullptr ? watch->others(dpy, error) : 0;
}

constexpr char kPixmapError[] = "pixmap error handler";

// None when the server cannot make a pixmap of this size. Two round trips,
// made only when the surfaces are built.
Pixmap create_pixmap_checked(Display *dpy, Window win, unsigned width, unsigned height, unsigned depth)
{
    XSync(dpy, False);  // earlier errors go to the usual handlers
    XExtData *note = note_on(note_object(dpy), NoteKind::PixmapWatch);
    if (note == nullptr)
        return XCreatePixmap(dpy, win, width, height, depth);  // out of memory: unwatched
    PixmapWatch watch{NextRequest(dpy), false, nullptr};
    note->private_data = reinterpret_cast<XPointer>(&watch);
    watch.others = XSetErrorHandler(guarded<pixmap_error, kPixmapError>);
    const Pixmap pixmap = XCreatePixmap(dpy, win, width, height, depth);
    XSync(dpy, False);
    XSetErrorHandler(watch.others);
    note->private_data = nullptr;
    return watch.refused ? None : pixmap;
}

// The faceName's fonts, opened with the first surfaces, when the window and
// so its visual exist; once for the widget's life, and one line when they
// cannot be: the core fonts then draw as without a face.
void open_faces(Widget w, MainScreenPart &ms)
{
    if (ms.facesTried)
        return;
    ms.facesTried = True;
    if (ms.faceName == nullptr || ms.faceName[0] == '\0')
        return;
    Display *dpy = XtDisplay(w);
    XWindowAttributes window{};
    XGetWindowAttributes(dpy, XtWindow(w), &window);
    std::string why;
    ms.faces = Faces::open(dpy, XScreenNumberOfScreen(XtScreen(w)), window.visual, w->core.colormap, ms.faceName, why);
    if (ms.faces == nullptr)
        std::fprintf(stderr, "faceName: \"%s\": %s; drawing with the core fonts\n", ms.faceName, why.c_str());
    ms.canvas->faces = ms.faces;
}

}  // namespace

LabelFontSet *make_label_font_set(Display *dpy, Drawable d, Pixel pixel, const FontStructList *fonts)
{
    XFontStruct *fallback = nullptr;
    FontStructList single{1, &fallback};
    if (fonts == nullptr || fonts->count < 1) {
        fallback = server_default_font(dpy);
        fonts = &single;
    }
    auto *set = static_cast<LabelFontSet *>(std::malloc(sizeof(LabelFontSet)));
    set->count = fonts->count;
    set->heights = static_cast<int *>(std::malloc(set->count * sizeof(int)));
    set->fonts = static_cast<XFontStruct **>(std::malloc(set->count * sizeof(XFontStruct *)));
    set->gcs = static_cast<GC *>(std::malloc(set->count * sizeof(GC)));
    for (int i = 0; i < set->count; ++i) {
        XFontStruct *font = fonts->fonts[i];
        set->heights[i] = font->ascent + font->descent;
        set->fonts[i] = font;
        set->gcs[i] = make_gc(dpy, d, pixel, font);
    }
    return set;
}

bool build_surfaces(Widget w)
{
    MainScreenPart &ms = screen_part(w);
    if (ms.surfacesRefused)
        return false;  // said once; a resize tries again
    Display *dpy = XtDisplay(w);
    const Window win = XtWindow(w);
    const Dimension width = w->core.width, height = w->core.height;
    ++ms.surfaceGeneration;  // new surfaces hold nothing yet

    ms.view = viewport_of(width, height);
    hud_layout(ms.hud, ms.view);

    ms.pixmap = create_pixmap_checked(dpy, win, width, height, w->core.depth);
    if (ms.pixmap == None) {
        ms.surfacesRefused = True;
        std::fprintf(stderr,
                     "build_surfaces: the X server cannot make a pixmap of %ux%u; nothing is drawn until the window is "
                     "resized\n",
                     static_cast<unsigned>(width), static_cast<unsigned>(height));
        return false;
    }
    const Pixmap pm = ms.pixmap;
    ms.canvas->drawable = pm;
    open_faces(w, ms);
    ms.copyGC = make_copy_gc(dpy, win);
    ms.pens.backgroundGC = make_gc(dpy, pm, ms.background);
    ms.hud.infoGC = make_gc(dpy, pm, ms.infoColor, ms.infoFont);
    ms.hud.alertGC = make_gc(dpy, pm, ms.alertColor, ms.alertFont);
    ms.hud.measureGC = make_gc(dpy, pm, ms.measureColor, ms.measureFont);
    ms.hud.cursorGC = make_gc(dpy, pm, ms.cursorColor);
    ms.hud.infoFont = font_or_default(dpy, ms.infoFont);
    ms.hud.measureFont = font_or_default(dpy, ms.measureFont);
    ms.hud.alertFont = ms.alertFont;
    ms.hud.messageFont = font_or_default(dpy, ms.alertFont);
    ms.pens.rootGCs[0] = make_gc(dpy, pm, ms.outerRootColor);
    ms.pens.rootGCs[1] = make_gc(dpy, pm, ms.innerRootColor);

    const Pixel fg = ms.innerLabelColor;  // stands in for a colour list that failed entirely
    ms.pens.galaxyGCSets[1][1] = make_color_set(dpy, pm, ms.innerGalaxyColors, fg);
    ms.pens.galaxyGCSets[0][1] = make_color_set(dpy, pm, ms.outerGalaxyColors, fg);
    ms.pens.galaxyGCSets[1][0] = make_color_set(dpy, pm, ms.innerUnreadableGalaxyColors, fg);
    ms.pens.galaxyGCSets[0][0] = make_color_set(dpy, pm, ms.outerUnreadableGalaxyColors, fg);
    ms.pens.planetGCSets[1][1] = make_color_set(dpy, pm, ms.innerPlanetColors, fg);
    ms.pens.planetGCSets[0][1] = make_color_set(dpy, pm, ms.outerPlanetColors, fg);
    ms.pens.planetGCSets[1][0] = make_color_set(dpy, pm, ms.innerUnreadablePlanetColors, fg);
    ms.pens.planetGCSets[0][0] = make_color_set(dpy, pm, ms.outerUnreadablePlanetColors, fg);
    ms.pens.wormholeGCSets[1] = make_color_set(dpy, pm, ms.innerWormholeColors, fg);
    ms.pens.wormholeGCSets[0] = make_color_set(dpy, pm, ms.outerWormholeColors, fg);

    ms.pens.labelFontSets[1] = make_label_font_set(dpy, pm, ms.innerLabelColor, ms.labelFonts);
    ms.pens.labelFontSets[0] = make_label_font_set(dpy, pm, ms.outerLabelColor, ms.labelFonts);
    return true;
}

void surfaces_resize(Widget w)
{
    MainScreenPart &ms = screen_part(w);
    ms.surfacesRefused = False;  // the new size may fit
    if (ms.pixmap == None)
        return;
    Display *dpy = XtDisplay(w);
    XFreePixmap(dpy, ms.pixmap);
    ms.pixmap = None;
    for (GC gc : {ms.copyGC, ms.pens.backgroundGC, ms.hud.infoGC, ms.hud.alertGC, ms.hud.measureGC, ms.hud.cursorGC})
        XFreeGC(dpy, gc);
    for (int side = 0; side < 2; ++side) {
        XFreeGC(dpy, ms.pens.rootGCs[side]);
        free_color_set(dpy, ms.pens.wormholeGCSets[side]);
        free_label_font_set(dpy, ms.pens.labelFontSets[side]);
        for (int readable = 0; readable < 2; ++readable) {
            free_color_set(dpy, ms.pens.galaxyGCSets[side][readable]);
            free_color_set(dpy, ms.pens.planetGCSets[side][readable]);
        }
    }
}

void surfaces_expose(Widget w, XEvent *, Region)
{
    const MainScreenPart &ms = screen_part(w);
    if (ms.pixmap == None)
        return;
    XCopyArea(XtDisplay(w), ms.pixmap, XtWindow(w), ms.copyGC, 0, 0, w->core.width, w->core.height, 0, 0);
}
