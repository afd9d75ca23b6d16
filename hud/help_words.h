#pragma once

#include <string>
#include <vector>

#include "hud/bindings.h"

// The help panel's lines: each binding's event and what it does, in words.
struct HelpLine {
    std::string event;
    std::string does;
};

// "Shift<KeyPress>b" as "Shift+b", "<ButtonRelease>2" as "Button 2 up";
// modifiers that must be absent (~Shift) are left out.
std::string event_words(const std::string &event);
// What one action does, with its parameters where they matter; empty for the
// actions that do nothing. runCommands decides whether open runs or reports.
std::string action_words(const BoundAction &action, bool runCommands);
// One line per binding; a binding whose actions all do nothing says so.
std::vector<HelpLine> help_lines(const std::vector<Binding> &bindings, bool runCommands);
