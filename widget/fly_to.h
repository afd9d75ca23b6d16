#pragma once

#include <X11/Intrinsic.h>

struct MainScreenPart;
struct Star;

// The autopilot's place in the widget: starting, ending and flying journeys,
// the way home, and the start inside a galaxy.

// The person takes the controls: a journey under way ends here.
void take_controls(MainScreenPart &ms);
// Starts a journey to param (absolute or relative to the current galaxy), or
// with a null param to picked; nothing when that is null too.
void fly_to(MainScreenPart &ms, const char *param, const Star *picked);
// Back to the start view at once, as at start-up.
void go_home(MainScreenPart &ms);
// The home action: the start view, inside the start galaxy when one is set.
// That way in needs scans, so then it only asks for it (start_in_galaxy).
void ask_home(MainScreenPart &ms);
// One frame of a journey in place of the person's operations; false when no
// journey is under way. A finished journey leaves the operations of a key
// release installed, so the view holds until the person moves the pointer.
bool pilot_frame(MainScreenPart &ms);
// Asks for the way into the galaxy at path (replacing one asked before): the
// request passes scan the galaxies down to it, one after another, and once
// they are all in, the viewer goes home and enters them as if it had just
// flown in; the autopilot's line is written when the path breaks off.
void start_in_galaxy(MainScreenPart &ms, const char *path);
// Before a request pass: asks for the scan the way in waits for, and returns
// that galaxy; null without a way in or once the way is known.
Star *ask_way_scans(MainScreenPart &ms);
// After a request pass: home and in once the way is known; true when it went.
bool enter_way_in(MainScreenPart &ms);
// Says, on standard error and in the window, that the way in to path ends at
// the galaxy stack's depth limit, and in which galaxy the view stopped.
void report_too_deep(MainScreenPart &ms, const char *path);
// After a frame's transition: a galaxy the full stack has just refused, other
// than refusedBefore, is told in the window once (enter_galaxy told standard
// error), not on every frame that flies into it.
void tell_refused_galaxy(MainScreenPart &ms, const Star *refusedBefore);
