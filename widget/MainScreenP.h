#pragma once

#include <X11/IntrinsicP.h>
#include <X11/Xaw/SimpleP.h>

#include <type_traits>

// The public header is not included here, as Xt's own private headers do:
// MainScreen.cpp includes this one, and no two files of a folder include
// each other's headers. A file that names the resources includes both.
#include "base/viewport.h"
#include "hud/draw.h"
#include "hud/window_message.h"
#include "navigation/autopilot.h"
#include "navigation/flight_state.h"
#include "render/pens.h"
#include "widget/frame_timer.h"
#include "widget/idle_frame.h"
#include "widget/lists.h"
#include "widget/pointer_place.h"

struct FindLine;
class XCanvas;
struct FrameRecords;
struct HelpText;
class Faces;
struct Scene;
struct Star;
struct Universe;

// Operations installed by the input actions and applied by every frame.
using VelocityOp = void (*)(Widget w, double x);
using CursorOp = void (*)(Widget w, double a, double b);

struct MainScreenClassPart {
    int empty;  // the class adds no data of its own
};

typedef struct _MainScreenClassRec {
    CoreClassPart core_class;
    SimpleClassPart simple_class;
    MainScreenClassPart mainScreen_class;
} MainScreenClassRec;

extern MainScreenClassRec mainScreenClassRec;

// Xt allocates this record zero-filled and moves it with memmove: plain fields only.
struct MainScreenPart {
    // resources
    Pixel background;
    XtTranslations translations;  // own copy, not consulted
    Pixel infoColor;
    Pixel alertColor;
    Pixel measureColor;
    Pixel cursorColor;
    Pixel innerRootColor;
    PixelList *innerGalaxyColors;
    PixelList *innerUnreadableGalaxyColors;
    PixelList *innerPlanetColors;
    PixelList *innerUnreadablePlanetColors;
    PixelList *innerWormholeColors;
    Pixel innerLabelColor;
    Pixel outerRootColor;
    PixelList *outerGalaxyColors;
    PixelList *outerUnreadableGalaxyColors;
    PixelList *outerPlanetColors;
    PixelList *outerUnreadablePlanetColors;
    PixelList *outerWormholeColors;
    Pixel outerLabelColor;
    XFontStruct *infoFont;  // may be null
    XFontStruct *alertFont;
    XFontStruct *measureFont;
    FontStructList *labelFonts;
    Boolean showInfo;
    Boolean showMeasure;
    Boolean showLabel;
    Boolean viewAllFiles;
    int currentGalaxyLineWidth;
    int cursorSize;
    int pitchLimit;
    String startGalaxy;  // may be null
    int maxStars;
    int scanWait;             // ms a frame waits for a scan; negative: scans on the event loop's thread
    Boolean declutterLabels;  // labels are placed clear of nearer ones and of the instruments
    Boolean showMessages;     // failures and copies also as a line in the window
    Boolean runCommands;      // open runs its command instead of only reporting it
    Boolean centerOnLeave;    // the pointer leaving the window centres the cursor
    String faceName;          // a fontconfig pattern; null or empty: core fonts

    // surfaces, built by the frame tick and dropped by resize
    Pixmap pixmap;
    GC copyGC;
    ScenePens pens;                   // the scene's GC sets and label fonts
    HudPens hud;                      // the instruments' GCs and fonts, the tape areas
    Viewport view;                    // the pixmap's size and centre
    unsigned long surfaceGeneration;  // counts the builds of the surfaces
    Boolean surfacesRefused;          // the server could not make a pixmap of this size

    // owned through plain pointers: made by initialize, freed by destroy
    Scene *scene;          // the render context and the drawing's working records
    XCanvas *canvas;       // draws on the pixmap
    Universe *universe;    // the star tree, its limit and its scanner (none with a negative scanWait)
    FrameRecords *frames;  // the frame being drawn and the last one sent
    FindLine *find;        // the search line; made by the first find(), null until then
    HelpText *help;        // the help panel's lines while it is open, else null
    char *copiedPath;      // the selections' text while the program owns them (XtMalloc'ed)
    Faces *faces;          // the faceName's fonts, opened with the first surfaces; null: core fonts
    Boolean facesTried;    // opened (or refused, said once) already

    // run-time state
    VelocityOp velocityOp;
    double velocityOpArg;
    CursorOp cursorOp;
    double cursorOpArgX, cursorOpArgY;
    Flight flight;         // modes, velocity, cursor offset and the viewpoint
    PointerPlace pointer;  // where the pointer is, as its events tell
    Journey journey;       // a flyTo journey, while one is under way
    Star *pickedStar;
    unsigned long universeGeneration;  // counts the request passes that changed the universe
    FrameKey drawnFrame;               // what the last drawn frame was drawn from
    unsigned long framesDrawn;         // counts the frames drawn (not skipped at rest)
    unsigned long framesSent;          // counts those sent to the server (not repeating the last)
    unsigned long requestsFlushed;     // the connection's next request number after the last frame's flush
    Boolean messageShown;              // a message lies over the window until the next frame
    WindowMessage windowMessage;       // the line drawn over the frames for a while
    const Star *noticedGalaxy;         // the current galaxy once its cut was told (or it was whole)
    char *wayIn;                       // the start galaxy while its way in is scanned (malloc'ed), else null
    FrameTimer frameTimer;             // armed by start_frames and by every frame, removed by destroy
};

static_assert(std::is_trivially_copyable_v<MainScreenPart>);

typedef struct _MainScreenRec {
    CorePart core;
    SimplePart simple;
    MainScreenPart mainScreen;
} MainScreenRec;

inline MainScreenPart &screen_part(Widget w)
{
    return reinterpret_cast<MainScreenRec *>(w)->mainScreen;
}
