#pragma once

struct MainScreenPart;

// The line a failure or a copy shows over the frames for a while, with the
// showMessages resource; the standard-error lines are written as always.

// Seconds on a steady clock: what a message's age is measured on.
double message_clock();
// Plain text, taken as it is (no format); nothing without showMessages.
void show_window_message(MainScreenPart &ms, const char *text);
// Tells, once per entry, that the galaxy the viewer is in holds only part of
// its directory (the star limit cut it), as soon as its scan is in.
void notice_cut_galaxy(MainScreenPart &ms);
