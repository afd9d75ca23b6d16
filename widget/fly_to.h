#pragma once

#include <X11/Intrinsic.h>

struct MainScreenPart;

// The autopilot's place in the widget: starting, ending and flying journeys,
// the way home, and the start inside a galaxy.

// The person takes the controls: a journey under way ends here.
void take_controls(MainScreenPart &ms);
// Starts a journey to param (absolute or relative to the current galaxy), or
// with a null param to the picked star; nothing when no star is picked.
void fly_to(MainScreenPart &ms, const char *param);
// Back to the start view at once, as at start-up.
void go_home(MainScreenPart &ms);
// The home action: the start view, inside the start galaxy when one is set.
// That way in may scan, so then it only asks, and the request pass applies it.
void ask_home(MainScreenPart &ms);
// Applies an asked home; true when there was one.
bool apply_home_request(MainScreenPart &ms);
// One frame of a journey in place of the person's operations; false when no
// journey is under way. A finished journey leaves the operations of a key
// release installed, so the view holds until the person moves the pointer.
bool pilot_frame(MainScreenPart &ms);
// Enters the galaxies down to path, each scanned on the way, as if the viewer
// had just flown in; writes the autopilot's line when the path breaks off.
void start_in_galaxy(MainScreenPart &ms, const char *path);
