#pragma once

struct MainScreenPart;

// With runCommands, open runs the command it reports: the template's words
// with the picked entry's path as one argument, started detached. A command
// that cannot start is reported on standard error (and in the window with
// showMessages); false then.
bool run_open(MainScreenPart &ms, const char *templateText);
