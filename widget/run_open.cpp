/*
 * Runs the open command for a picked star: the template's words, with the star's full path as one
 * argument, start detached, and a failure to start goes to standard error and the window message
 * line.
 */
#include "widget/run_open.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/command_words.h"
#include "base/run_command.h"
#include "hud/window_message.h"
#include "universe/star.h"
#include "widget/MainScreenP.h"
#include "widget/window_messages.h"

bool run_open(MainScreenPart &ms, const Star *picked, const char *templateText)
{
    // A star with no parent has no path to build, so nothing runs.
    if (picked == nullptr || picked->parent == nullptr)
        return false;
    // The whole path, as the report line builds it, only never cut.
    const std::string path = std::string(picked->parent->path) + picked->name;
    const std::vector<std::string> words = command_words(templateText, path.c_str());
    const int error = run_detached(words);
    if (error == 0)
        return true;
    const char *program = words.empty() ? "" : words[0].c_str();
    std::fprintf(stderr, "open: cannot run \"%s\": %s\n", program, std::strerror(error));
    char line[kWindowMessageSize];
    std::snprintf(line, sizeof line, "Cannot run %s: %s", program, std::strerror(error));
    show_window_message(ms, line);
    return false;
}
