#pragma once

struct MainScreenPart;
struct UniverseHook;

// The widget's request pass, the one door to its star tree: serves the scan
// and release requests the drawing posted and the scans a way in waits for
// (fly_to.h), through the universe's request pass with the hook given. While
// a way in is asked for, another pass follows each that took in the galaxy
// the way waited for, each waiting up to the hook's scanWait; once the way is
// known the viewer goes home and in. The widget's pointers into the tree
// follow a galaxy read again (star_moves.h). hook.changed tells whether the
// universe changed or the viewer went in; the widget counts it.
void request_pass(MainScreenPart &ms, UniverseHook &hook);
