#pragma once

#include <X11/Intrinsic.h>

#include <string>
#include <vector>

#include "hud/help_words.h"

// The help panel: the widget's translations in force when it opened, in words.
struct HelpText {
    std::vector<HelpLine> lines;
};
inline const std::vector<HelpLine> &help_text_lines(const HelpText &h)
{
    return h.lines;
}

// The widget's translation table as the toolkit prints it.
std::string printed_translations(Widget w);
// Opens the panel, or closes it when open. While it is open the next key
// press only closes it.
void help_toggle(Widget w);
// Closes the panel if open and frees its lines.
void help_close(Widget w);
