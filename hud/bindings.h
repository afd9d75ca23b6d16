#pragma once

#include <string>
#include <vector>

// A translation table as the toolkit prints it, one binding a line:
//   Shift<KeyPress>b: stop() addVelocity("-1.0")
// The event part runs to the first ": "; each action is a name with its
// parameters in parentheses, each parameter in double quotes with "\" before
// a quote or a backslash inside it.
struct BoundAction {
    std::string name;
    std::vector<std::string> params;
};

struct Binding {
    std::string event;
    std::vector<BoundAction> actions;
};

// Every line that has an event and a well-formed action list; a line that
// does not is left out rather than shown wrong.
std::vector<Binding> parse_bindings(const std::string &printed);
