#pragma once

#include <X11/Intrinsic.h>
#include <sys/time.h>

// MainScreen widget: the universe view of dirnaut.
//
// Resources:
//
// Name                         Class                         RepType          Default
// ----                         -----                         -------          -------
// background                   Background                    Pixel            XtDefaultBackground (1)
// translations                 Translations                  TranslationTable (default table)
// infoColor                    InfoColor                     Pixel            XtDefaultForeground
// alertColor                   AlertColor                    Pixel            XtDefaultForeground
// measureColor                 MeasureColor                  Pixel            XtDefaultForeground
// cursorColor                  CursorColor                   Pixel            XtDefaultForeground
// innerRootColor               InnerRootColor                Pixel            XtDefaultForeground
// innerGalaxyColors            InnerGalaxyColors             PixelList        XtDefaultForeground
// innerUnreadableGalaxyColors  InnerUnreadableGalaxyColors   PixelList        XtDefaultForeground
// innerPlanetColors            InnerPlanetColors             PixelList        XtDefaultForeground
// innerUnreadablePlanetColors  InnerUnreadablePlanetColors   PixelList        XtDefaultForeground
// innerWormholeColors          InnerWormholeColors           PixelList        XtDefaultForeground
// innerLabelColor              InnerLabelColor               Pixel            XtDefaultForeground
// outerRootColor               OuterRootColor                Pixel            XtDefaultForeground
// outerGalaxyColors            OuterGalaxyColors             PixelList        XtDefaultForeground
// outerUnreadableGalaxyColors  OuterUnreadableGalaxyColors   PixelList        XtDefaultForeground
// outerPlanetColors            OuterPlanetColors             PixelList        XtDefaultForeground
// outerUnreadablePlanetColors  OuterUnreadablePlanetColors   PixelList        XtDefaultForeground
// outerWormholeColors          OuterWormholeColors           PixelList        XtDefaultForeground
// outerLabelColor              OuterLabelColor               Pixel            XtDefaultForeground
// showInfo                     ShowInfo                      Boolean          True
// showMeasure                  ShowMeasure                   Boolean          True
// showLabel                    ShowLabel                     Boolean          True
// infoFont                     InfoFont                      FontStruct       NULL
// alertFont                    AlertFont                     FontStruct       NULL
// measureFont                  MeasureFont                   FontStruct       NULL
// labelFonts                   LabelFonts                    FontStructList   NULL
// currentGalaxyLineWidth       CurrentGalaxyLineWidth        Int              0
// cursorSize                   CursorSize                    Int              0
// pitchLimit                   PitchLimit                    Int              0
// viewAllFiles                 ViewAllFiles                  Boolean          False
// startGalaxy                  StartGalaxy                   String           NULL
// maxStars                     MaxStars                      Int              256
// scanWait                     ScanWait                      Int              250
// declutterLabels              DeclutterLabels               Boolean          False
// showMessages                 ShowMessages                  Boolean          False
// runCommands                  RunCommands                   Boolean          False
// centerOnLeave                CenterOnLeave                 Boolean          False
// faceName                     FaceName                      String           NULL
//
// (1) A background that does not convert gives rgb:0/0/2, the fallback
// resources' background, instead.

// Resource names and classes, for argument lists and resource files: plain
// writable arrays, as the toolkit's String type wants them.
inline char XtNinfoColor[] = "infoColor";
inline char XtCInfoColor[] = "InfoColor";
inline char XtNalertColor[] = "alertColor";
inline char XtCAlertColor[] = "AlertColor";
inline char XtNmeasureColor[] = "measureColor";
inline char XtCMeasureColor[] = "MeasureColor";
inline char XtNcursorColor[] = "cursorColor";
inline char XtCCursorColor[] = "CursorColor";
inline char XtNinnerRootColor[] = "innerRootColor";
inline char XtCInnerRootColor[] = "InnerRootColor";
inline char XtNinnerGalaxyColors[] = "innerGalaxyColors";
inline char XtCInnerGalaxyColors[] = "InnerGalaxyColors";
inline char XtNinnerUnreadableGalaxyColors[] = "innerUnreadableGalaxyColors";
inline char XtCInnerUnreadableGalaxyColors[] = "InnerUnreadableGalaxyColors";
inline char XtNinnerPlanetColors[] = "innerPlanetColors";
inline char XtCInnerPlanetColors[] = "InnerPlanetColors";
inline char XtNinnerUnreadablePlanetColors[] = "innerUnreadablePlanetColors";
inline char XtCInnerUnreadablePlanetColors[] = "InnerUnreadablePlanetColors";
inline char XtNinnerWormholeColors[] = "innerWormholeColors";
inline char XtCInnerWormholeColors[] = "InnerWormholeColors";
inline char XtNinnerLabelColor[] = "innerLabelColor";
inline char XtCInnerLabelColor[] = "InnerLabelColor";
inline char XtNouterRootColor[] = "outerRootColor";
inline char XtCOuterRootColor[] = "OuterRootColor";
inline char XtNouterGalaxyColors[] = "outerGalaxyColors";
inline char XtCOuterGalaxyColors[] = "OuterGalaxyColors";
inline char XtNouterUnreadableGalaxyColors[] = "outerUnreadableGalaxyColors";
inline char XtCOuterUnreadableGalaxyColors[] = "OuterUnreadableGalaxyColors";
inline char XtNouterPlanetColors[] = "outerPlanetColors";
inline char XtCOuterPlanetColors[] = "OuterPlanetColors";
inline char XtNouterUnreadablePlanetColors[] = "outerUnreadablePlanetColors";
inline char XtCOuterUnreadablePlanetColors[] = "OuterUnreadablePlanetColors";
inline char XtNouterWormholeColors[] = "outerWormholeColors";
inline char XtCOuterWormholeColors[] = "OuterWormholeColors";
inline char XtNouterLabelColor[] = "outerLabelColor";
inline char XtCOuterLabelColor[] = "OuterLabelColor";
inline char XtNshowInfo[] = "showInfo";
inline char XtCShowInfo[] = "ShowInfo";
inline char XtNshowMeasure[] = "showMeasure";
inline char XtCShowMeasure[] = "ShowMeasure";
inline char XtNshowLabel[] = "showLabel";
inline char XtCShowLabel[] = "ShowLabel";
inline char XtNinfoFont[] = "infoFont";
inline char XtCInfoFont[] = "InfoFont";
inline char XtNalertFont[] = "alertFont";
inline char XtCAlertFont[] = "AlertFont";
inline char XtNmeasureFont[] = "measureFont";
inline char XtCMeasureFont[] = "MeasureFont";
inline char XtNlabelFonts[] = "labelFonts";
inline char XtCLabelFonts[] = "LabelFonts";
inline char XtNcurrentGalaxyLineWidth[] = "currentGalaxyLineWidth";
inline char XtCCurrentGalaxyLineWidth[] = "CurrentGalaxyLineWidth";
inline char XtNcursorSize[] = "cursorSize";
inline char XtCCursorSize[] = "CursorSize";
inline char XtNpitchLimit[] = "pitchLimit";
inline char XtCPitchLimit[] = "PitchLimit";
inline char XtNviewAllFiles[] = "viewAllFiles";
inline char XtCViewAllFiles[] = "ViewAllFiles";
inline char XtNstartGalaxy[] = "startGalaxy";
inline char XtCStartGalaxy[] = "StartGalaxy";
inline char XtNmaxStars[] = "maxStars";
inline char XtCMaxStars[] = "MaxStars";
inline char XtNscanWait[] = "scanWait";
inline char XtCScanWait[] = "ScanWait";
inline char XtNdeclutterLabels[] = "declutterLabels";
inline char XtCDeclutterLabels[] = "DeclutterLabels";
inline char XtNshowMessages[] = "showMessages";
inline char XtCShowMessages[] = "ShowMessages";
inline char XtNrunCommands[] = "runCommands";
inline char XtCRunCommands[] = "RunCommands";
inline char XtNcenterOnLeave[] = "centerOnLeave";
inline char XtCCenterOnLeave[] = "CenterOnLeave";
inline char XtNfaceName[] = "faceName";
inline char XtCFaceName[] = "FaceName";

// Representation types of the two list converters.
inline char XtRPixelList[] = "PixelList";
inline char XtRFontStructList[] = "FontStructList";

typedef struct _MainScreenClassRec *MainScreenWidgetClass;
typedef struct _MainScreenRec *MainScreenWidget;

extern WidgetClass mainScreenWidgetClass;

// Frames: the first one delayMs from now, and each after it delayMs after the
// last one ended, so the frame period is the frame's own time plus the delay
// (a negative delay counts as 0). The widget keeps its timer and removes it
// when it is destroyed.
void start_frames(Widget w, int delayMs);

// No frame until start_frames again.
void stop_frames(Widget w);

// When the widget's next frame is due, on the time of day, and the pause
// between frames in microseconds: what the program's loop sleeps until.
// Long past while no frame is armed.
struct FrameDue {
    timeval due;
    long interval;
};
FrameDue next_frame_due(Widget w);
