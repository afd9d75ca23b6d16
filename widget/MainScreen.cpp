// The MainScreen widget class: a Simple widget that owns the universe view.

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>
#include <X11/Xaw/SimpleP.h>

#include <cstdlib>
#include <new>

#include "base/guarded.h"
#include "navigation/flight.h"
#include "navigation/viewpoint.h"
#include "render/faces.h"
#include "render/frame_record.h"
#include "render/scene.h"
#include "render/x_canvas.h"
#include "universe/scan_dir.h"
#include "universe/universe.h"
#include "widget/MainScreen.h"
#include "widget/MainScreenP.h"
#include "widget/actions.h"
#include "widget/background_default.h"
#include "widget/converters.h"
#include "widget/copy_path.h"
#include "widget/find_line.h"
#include "widget/fly_to.h"
#include "widget/frame_tick.h"
#include "widget/held_input.h"
#include "widget/help.h"
#include "widget/pointer_watch.h"
#include "widget/request_pass.h"
#include "widget/surfaces.h"

namespace {

#define OFFSET(field) XtOffsetOf(MainScreenRec, mainScreen.field)

// Xt wants writable strings in its tables.
char DefaultForeground[] = "XtDefaultForeground";
char defaultMaxStars[] = "256";
char defaultScanWait[] = "250";
// Resources without a default stay zero (null) unless a value converts. An
// empty String default would not do: when the value fails to convert, the
// toolkit copies the unconverted text into the field instead.
char *const NoDefault = const_cast<char *>(XtRImmediate);

XtResource resources[] = {
    {const_cast<char *>(XtNbackground), const_cast<char *>(XtCBackground), const_cast<char *>(XtRPixel), sizeof(Pixel),
     OFFSET(background), const_cast<char *>(XtRCallProc), reinterpret_cast<XtPointer>(background_default)},
    {const_cast<char *>(XtNtranslations), const_cast<char *>(XtCTranslations), const_cast<char *>(XtRTranslationTable),
     sizeof(XtTranslations), OFFSET(translations), const_cast<char *>(XtRString), defaultTranslations},
#define PIXEL(name, cls, field) \
    { \
        name, cls, const_cast<char *>(XtRPixel), sizeof(Pixel), OFFSET(field), const_cast<char *>(XtRString), \
            DefaultForeground \
    }
#define PIXEL_LIST(name, cls, field) \
    { \
        name, cls, XtRPixelList, sizeof(PixelList *), OFFSET(field), const_cast<char *>(XtRString), DefaultForeground \
    }
    PIXEL(XtNinfoColor, XtCInfoColor, infoColor),
    PIXEL(XtNalertColor, XtCAlertColor, alertColor),
    PIXEL(XtNmeasureColor, XtCMeasureColor, measureColor),
    PIXEL(XtNcursorColor, XtCCursorColor, cursorColor),
    PIXEL(XtNinnerRootColor, XtCInnerRootColor, innerRootColor),
    PIXEL_LIST(XtNinnerGalaxyColors, XtCInnerGalaxyColors, innerGalaxyColors),
    PIXEL_LIST(XtNinnerUnreadableGalaxyColors, XtCInnerUnreadableGalaxyColors, innerUnreadableGalaxyColors),
    PIXEL_LIST(XtNinnerPlanetColors, XtCInnerPlanetColors, innerPlanetColors),
    PIXEL_LIST(XtNinnerUnreadablePlanetColors, XtCInnerUnreadablePlanetColors, innerUnreadablePlanetColors),
    PIXEL_LIST(XtNinnerWormholeColors, XtCInnerWormholeColors, innerWormholeColors),
    PIXEL(XtNinnerLabelColor, XtCInnerLabelColor, innerLabelColor),
    PIXEL(XtNouterRootColor, XtCOuterRootColor, outerRootColor),
    PIXEL_LIST(XtNouterGalaxyColors, XtCOuterGalaxyColors, outerGalaxyColors),
    PIXEL_LIST(XtNouterUnreadableGalaxyColors, XtCOuterUnreadableGalaxyColors, outerUnreadableGalaxyColors),
    PIXEL_LIST(XtNouterPlanetColors, XtCOuterPlanetColors, outerPlanetColors),
    PIXEL_LIST(XtNouterUnreadablePlanetColors, XtCOuterUnreadablePlanetColors, outerUnreadablePlanetColors),
    PIXEL_LIST(XtNouterWormholeColors, XtCOuterWormholeColors, outerWormholeColors),
    PIXEL(XtNouterLabelColor, XtCOuterLabelColor, outerLabelColor),
#undef PIXEL
#undef PIXEL_LIST
    {XtNshowInfo, XtCShowInfo, const_cast<char *>(XtRBoolean), sizeof(Boolean), OFFSET(showInfo),
     const_cast<char *>(XtRImmediate), reinterpret_cast<XtPointer>(True)},
    {XtNshowMeasure, XtCShowMeasure, const_cast<char *>(XtRBoolean), sizeof(Boolean), OFFSET(showMeasure),
     const_cast<char *>(XtRImmediate), reinterpret_cast<XtPointer>(True)},
    {XtNshowLabel, XtCShowLabel, const_cast<char *>(XtRBoolean), sizeof(Boolean), OFFSET(showLabel),
     const_cast<char *>(XtRImmediate), reinterpret_cast<XtPointer>(True)},
    {XtNinfoFont, XtCInfoFont, const_cast<char *>(XtRFontStruct), sizeof(XFontStruct *), OFFSET(infoFont), NoDefault,
     nullptr},
    {XtNalertFont, XtCAlertFont, const_cast<char *>(XtRFontStruct), sizeof(XFontStruct *), OFFSET(alertFont), NoDefault,
     nullptr},
    {XtNmeasureFont, XtCMeasureFont, const_cast<char *>(XtRFontStruct), sizeof(XFontStruct *), OFFSET(measureFont),
     NoDefault, nullptr},
    {XtNlabelFonts, XtCLabelFonts, XtRFontStructList, sizeof(FontStructList *), OFFSET(labelFonts), NoDefault, nullptr},
    {XtNcurrentGalaxyLineWidth, XtCCurrentGalaxyLineWidth, const_cast<char *>(XtRInt), sizeof(int),
     OFFSET(currentGalaxyLineWidth), NoDefault, nullptr},
    {XtNcursorSize, XtCCursorSize, const_cast<char *>(XtRInt), sizeof(int), OFFSET(cursorSize), NoDefault, nullptr},
    {XtNpitchLimit, XtCPitchLimit, const_cast<char *>(XtRInt), sizeof(int), OFFSET(pitchLimit), NoDefault, nullptr},
    {XtNviewAllFiles, XtCViewAllFiles, const_cast<char *>(XtRBoolean), sizeof(Boolean), OFFSET(viewAllFiles),
     const_cast<char *>(XtRImmediate), reinterpret_cast<XtPointer>(False)},
    {XtNstartGalaxy, XtCStartGalaxy, const_cast<char *>(XtRString), sizeof(String), OFFSET(startGalaxy),
     const_cast<char *>(XtRImmediate), nullptr},
    {XtNmaxStars, XtCMaxStars, const_cast<char *>(XtRInt), sizeof(int), OFFSET(maxStars), const_cast<char *>(XtRString),
     defaultMaxStars},
    {XtNscanWait, XtCScanWait, const_cast<char *>(XtRInt), sizeof(int), OFFSET(scanWait), const_cast<char *>(XtRString),
     defaultScanWait},
#define SWITCH(name, cls, field) \
    { \
        name, cls, const_cast<char *>(XtRBoolean), sizeof(Boolean), OFFSET(field), const_cast<char *>(XtRImmediate), \
            reinterpret_cast<XtPointer>(False) \
    }
    SWITCH(XtNdeclutterLabels, XtCDeclutterLabels, declutterLabels),
    SWITCH(XtNshowMessages, XtCShowMessages, showMessages),
    SWITCH(XtNrunCommands, XtCRunCommands, runCommands),
    SWITCH(XtNcenterOnLeave, XtCCenterOnLeave, centerOnLeave),
#undef SWITCH
    {XtNfaceName, XtCFaceName, const_cast<char *>(XtRString), sizeof(String), OFFSET(faceName),
     const_cast<char *>(XtRImmediate), nullptr},
};
#undef OFFSET
static_assert(kDefaultMaxStars == 256, "the maxStars resource's default text");

void ClassInitialize()
{
    XtSetTypeConverter(XtRString, XtRPixelList, guarded<CvtStringToPixelList, XtRPixelList>,
                       const_cast<XtConvertArgList>(colorConvertArgs), 2, XtCacheAll, nullptr);
    XtSetTypeConverter(XtRString, XtRFontStructList, guarded<CvtStringToFontStructList, XtRFontStructList>,
                       const_cast<XtConvertArgList>(colorConvertArgs), 2, XtCacheAll, nullptr);
}

// The size the widget asks for when nothing else sets one: a geometry that
// gives only a position, or none at all.
constexpr Dimension kPreferredWidth = 640, kPreferredHeight = 480;

void Initialize(Widget, Widget neww, ArgList, Cardinal *)
{
    if (neww->core.width == 0)
        neww->core.width = kPreferredWidth;
    if (neww->core.height == 0)
        neww->core.height = kPreferredHeight;
    MainScreenPart &ms = screen_part(neww);
    ms.pixmap = None;
    ms.velocityOp = nullptr;
    ms.cursorOp = nullptr;
    ms.flight.navigationState = NAVIGATION_STEERING;
    ms.flight.flyingMode = FLYING_POLAR;
    ms.flight.frozen = false;
    flight_come_to_rest(ms.flight);
    // The widget's universe starts here, with its limit on the stars a galaxy
    // holds: the scan of "/" needs no display, and nothing else reads the
    // resource. Scans after the start run on workers; a negative wait scans
    // here.
    ms.universe = make_universe(ms.maxStars, ms.scanWait >= 0);
    if (ms.universe == nullptr)
        XtAppError(XtWidgetToApplicationContext(neww), "MainScreen: cannot allocate the universe");
    start_universe(*ms.universe);
    // Without its galaxy stack the widget could draw nothing; say so and stop
    // rather than fail later on a null stack.
    if (viewpoint_init(ms.flight.viewpoint, &ms.universe->root) != 0)
        XtAppError(XtWidgetToApplicationContext(neww), "MainScreen: cannot allocate the galaxy stack");
    ms.scene = scene_create();
    ms.canvas = new (std::nothrow) XCanvas(XtDisplay(neww), None);
    ms.frames = new (std::nothrow) FrameRecords{};
    if (ms.scene == nullptr || ms.canvas == nullptr || ms.frames == nullptr)
        XtAppError(XtWidgetToApplicationContext(neww), "MainScreen: cannot allocate the scene");
    if (ms.startGalaxy != nullptr && ms.startGalaxy[0] != '\0') {
        // No window yet: the way in is scanned silently, as far as its scans
        // come within the wait; the frames' passes go on from there.
        start_in_galaxy(ms, ms.startGalaxy);
        UniverseHook silent;
        silent.scanWait = ms.scanWait;
        request_pass(ms, silent);
    }
    watch_held_input(neww);
    watch_pointer(neww);
    if (ms.centerOnLeave)
        center_on_leave(neww);
}

XtGeometryResult QueryGeometry(Widget w, XtWidgetGeometry *intended, XtWidgetGeometry *preferred)
{
    preferred->request_mode = CWWidth | CWHeight;
    preferred->width = kPreferredWidth;
    preferred->height = kPreferredHeight;
    constexpr XtGeometryMask size = CWWidth | CWHeight;
    if (intended != nullptr && (intended->request_mode & size) == size && intended->width == preferred->width &&
        intended->height == preferred->height)
        return XtGeometryYes;
    if (w->core.width == preferred->width && w->core.height == preferred->height)
        return XtGeometryNo;
    return XtGeometryAlmost;
}

// Frees what initialize and the frames made; the toolkit frees the record.
void Destroy(Widget w)
{
    MainScreenPart &ms = screen_part(w);
    // No frame fires on the freed record.
    frame_timer_remove(ms.frameTimer);
    surfaces_resize(w);  // drops the pixmap and every GC
    autopilot_stop(ms.journey, ms.flight);
    scene_destroy(ms.scene);
    ms.scene = nullptr;
    delete ms.canvas;
    ms.canvas = nullptr;
    delete ms.frames;
    ms.frames = nullptr;
    find_destroy(ms);
    help_close(w);
    drop_copied_path(w);
    delete ms.faces;  // after the canvas, which only borrowed it
    ms.faces = nullptr;
    std::free(ms.flight.viewpoint.levels);
    ms.flight.viewpoint.levels = nullptr;
    std::free(ms.wayIn);
    ms.wayIn = nullptr;
    // Last, when nothing points into the tree any more; a scan still under
    // way is left to finish on its own.
    delete ms.universe;
    ms.universe = nullptr;
}

void Realize(Widget w, XtValueMask *mask, XSetWindowAttributes *attributes)
{
    (*simpleWidgetClass->core_class.realize)(w, mask, attributes);
}

// A widget half made cannot draw: a failure to make it ends the program, as
// the allocation failures above do, but through the toolkit's own error.
void InitializeOrExit(Widget request, Widget neww, ArgList args, Cardinal *numArgs)
{
    if (!run_guarded("MainScreen initialize", [&] { Initialize(request, neww, args, numArgs); }))
        XtAppError(XtWidgetToApplicationContext(neww), "MainScreen: cannot initialize the widget");
}

// The toolkit's loop runs a due timer before it reads the next event and then
// hands back a single event, so with frames back to back (delay 0) input
// would wait behind ever more frames. Every event already waiting is
// dispatched before the frame instead, at any delay. One look at the
// connection per frame: what arrives meanwhile is the next frame's.
void dispatch_pending(Widget w)
{
    Display *dpy = XtDisplay(w);
    if (XEventsQueued(dpy, QueuedAfterReading) == 0)
        return;
    while (XEventsQueued(dpy, QueuedAlready) > 0)
        XtAppProcessEvent(XtWidgetToApplicationContext(w), XtIMXEvent);
}

// One frame, then the timer again. A frame that fails partway is skipped,
// and may have left the pixmap half drawn: the next one draws and sends
// whole.
void FrameTimeout(XtPointer data, XtIntervalId *)
{
    Widget w = static_cast<Widget>(data);
    MainScreenPart &ms = screen_part(w);
    ms.frameTimer.id = 0;  // fired: the toolkit has let go of it
    if (!run_guarded("frame", [w] {
            dispatch_pending(w);
            frame_tick(w);
        })) {
        forget_frame(ms.drawnFrame);
        if (ms.frames != nullptr)
            ms.frames->lastSent = false;
    }
    frame_timer_arm(ms.frameTimer, XtWidgetToApplicationContext(w), FrameTimeout, w);
}

constexpr char kClassInitialize[] = "MainScreen class initialize", kRealize[] = "MainScreen realize",
               kDestroy[] = "MainScreen destroy", kResize[] = "MainScreen resize", kExpose[] = "MainScreen expose",
               kQueryGeometry[] = "MainScreen query geometry";

char className[] = "MainScreen";

}  // namespace

MainScreenClassRec mainScreenClassRec = {
    {
        /* superclass            */ reinterpret_cast<WidgetClass>(&simpleClassRec),
        /* class_name            */ className,
        /* widget_size           */ sizeof(MainScreenRec),
        /* class_initialize      */ guarded<ClassInitialize, kClassInitialize>,
        /* class_part_initialize */ nullptr,
        /* class_inited          */ False,
        /* initialize            */ InitializeOrExit,
        /* initialize_hook       */ nullptr,
        /* realize               */ guarded<Realize, kRealize>,
        /* actions               */ mainScreenActions,
        /* num_actions           */ mainScreenActionCount,
        /* resources             */ resources,
        /* num_resources         */ XtNumber(resources),
        /* xrm_class             */ NULLQUARK,
        /* compress_motion       */ False,
        /* compress_exposure     */ XtExposeCompressSeries,
        /* compress_enterleave   */ True,
        /* visible_interest      */ False,
        /* destroy               */ guarded<Destroy, kDestroy>,
        /* resize                */ guarded<surfaces_resize, kResize>,
        /* expose                */ guarded<surfaces_expose, kExpose>,
        /* set_values            */ nullptr,
        /* set_values_hook       */ nullptr,
        /* set_values_almost     */ XtInheritSetValuesAlmost,
        /* get_values_hook       */ nullptr,
        /* accept_focus          */ XtInheritAcceptFocus,
        /* version               */ XtVersion,
        /* callback_private      */ nullptr,
        /* tm_table              */ defaultTranslations,
        /* query_geometry        */ guarded<QueryGeometry, kQueryGeometry, XtGeometryNo>,
        /* display_accelerator   */ XtInheritDisplayAccelerator,
        /* extension             */ nullptr,
    },
    {
        /* change_sensitive      */ XtInheritChangeSensitive,
#ifndef OLDXAW
        /* extension             */ nullptr,
#endif
    },
    {
        /* empty                 */ 0,
    },
};

WidgetClass mainScreenWidgetClass = reinterpret_cast<WidgetClass>(&mainScreenClassRec);

void start_frames(Widget w, int delayMs)
{
    FrameTimer &timer = screen_part(w).frameTimer;
    frame_timer_remove(timer);
    timer.interval = frame_interval(delayMs);
    frame_timer_arm(timer, XtWidgetToApplicationContext(w), FrameTimeout, w);
}

void stop_frames(Widget w)
{
    frame_timer_remove(screen_part(w).frameTimer);
}

FrameDue next_frame_due(Widget w)
{
    const FrameTimer &timer = screen_part(w).frameTimer;
    if (timer.id == 0)
        return {};
    return {timer.due, static_cast<long>(timer.interval) * 1000};
}
