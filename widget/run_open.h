#pragma once

struct MainScreenPart;
struct Star;

// With runCommands, open runs the command it reports: the template's words
// with the path of picked (the star under the pointer) as one argument,
// started detached. A command
// that cannot start is reported on standard error (and in the window with
// showMessages); false then.
bool run_open(MainScreenPart &ms, const Star *picked, const char *templateText);
