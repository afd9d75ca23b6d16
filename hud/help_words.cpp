/*
 * Turns parsed bindings into help lines. help_lines joins action_words for each action with ", "
 * and pairs the result with event_words of the event. action_words matches the action name
 * exactly: it gives words that carry the parameters where they matter, an empty string for
 * getInfo, stop and some actions that lack a needed parameter, and the call as written for any
 * other name. event_words walks a comma-separated event sequence and rewrites each <Type>detail
 * together with its modifiers.
 */
#include "hud/help_words.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

bool is(const BoundAction &a, const char *name)
{
    return a.name == name;
}

std::string param(const BoundAction &a, std::size_t i)
{
    // A missing parameter reads as an empty string.
    return i < a.params.size() ? a.params[i] : std::string();
}

// The cursor actions take two numbers or none; zero and none both centre.
bool no_offset(const BoundAction &a)
{
    // atof gives 0 for text that is not a number, so ("x", "0") also centres; a single parameter
    // counts as none.
    return a.params.size() < 2 || (std::atof(a.params[0].c_str()) == 0 && std::atof(a.params[1].c_str()) == 0);
}

std::string quoted(const std::string &s)
{
    // Quotes inside s are not escaped.
    return "\"" + s + "\"";
}

// The action as the table names it, for the actions this panel has no words for.
std::string as_written(const BoundAction &a)
{
    std::string s = a.name + "(";
    for (std::size_t i = 0; i < a.params.size(); ++i)
        s += (i > 0 ? ", " : "") + quoted(a.params[i]);
    return s + ")";
}

std::string toggle_words(const std::string &what)
{
    const char *const names[][2] = {{"info", "info panel"}, {"measure", "tapes"}, {"label", "labels"}};
    // The comparison ignores case; an unknown target gives empty words, which may leave the
    // binding reading "nothing".
    for (const auto &n : names)
        if (strcasecmp(what.c_str(), n[0]) == 0)
            return std::string("show/hide ") + n[1];
    return {};
}

std::string velocity_words(const BoundAction &a)
{
    // An empty or missing speed reads "0"; stepVelocity("-1") reads "one step slower -1", and
    // addVelocity takes the last branch.
    const std::string v = param(a, 0).empty() ? "0" : param(a, 0);
    if (is(a, "setVelocity"))
        return "speed " + v;
    if (is(a, "brake"))
        return "brake " + v;
    if (is(a, "stepVelocity"))
        return std::atof(v.c_str()) < 0 ? "one step slower " + v : "one step faster " + v;
    return std::atof(v.c_str()) < 0 ? "accelerate backwards " + v : "accelerate " + v;
}

// "~Shift Ctrl" as "Ctrl+": a modifier that must be absent says nothing, and
// the marks for exact (!) and shifted (:) matches neither.
std::string modifier_words(const std::string &mods)
{
    std::string out, name;
    bool absent = false;
    // The absent mark set by '~' applies only to the next name. "~Shift Ctrl" clears at '~', drops
    // Shift at the space, and keeps "Ctrl+" at the end.
    auto flush = [&] {
        if (!name.empty() && !absent && name != "None")
            out += name + "+";
        name.clear();
        absent = false;
    };
    for (const char c : mods) {
        if (c == ' ' || c == '~' || c == '!' || c == ':') {
            flush();
            absent = c == '~';
        } else {
            name.push_back(c);
        }
    }
    flush();
    return out;
}

}  // namespace

std::string action_words(const BoundAction &a, bool runCommands)
{
    // These four names share velocity_words, which tells them apart again.
    if (is(a, "setVelocity") || is(a, "addVelocity") || is(a, "brake") || is(a, "stepVelocity"))
        return velocity_words(a);
    if (is(a, "moveCursorTo"))
        return no_offset(a) ? "centre the cursor" : "cursor to " + param(a, 0) + ", " + param(a, 1);
    if (is(a, "moveCursor"))
        return no_offset(a) ? "steer with the pointer" : "move the cursor " + param(a, 0) + ", " + param(a, 1);
    if (is(a, "reposition"))
        return "level the view";
    if (is(a, "changeFlyingMode"))
        return a.params.empty() ? "switch polar/cartesian flight" : param(a, 0) + " flight";
    // Without a target, or with an unknown one, the action says nothing.
    if (is(a, "toggleShowing"))
        return a.params.empty() ? std::string() : toggle_words(param(a, 0));
    if (is(a, "open")) {
        if (a.params.empty())
            return {};
        return (runCommands ? "run " : "report ") + quoted(param(a, 0)) + " on the picked entry";
    }
    if (is(a, "getInfo") || is(a, "stop"))
        return {};
    if (is(a, "autopilot"))
        return "write the autopilot line";
    if (is(a, "freeze"))
        return "freeze/unfreeze";
    if (is(a, "alert"))
        return a.params.empty() ? std::string() : "show " + quoted(param(a, 0));
    if (is(a, "quit"))
        return "quit";
    if (is(a, "flyTo"))
        return a.params.empty() ? "fly to the picked star" : "fly to " + param(a, 0);
    if (is(a, "home"))
        return "back to the start view";
    if (is(a, "help"))
        return "show/hide this help";
    if (is(a, "copyPath"))
        return "copy the picked path";
    if (is(a, "find"))
        return "find by name";
    // Any unmatched name is shown as the table wrote it, so nothing is hidden.
    return as_written(a);
}

std::string event_words(const std::string &event)
{
    std::string out;
    std::size_t p = 0;
    while (p < event.size()) {
        const std::size_t open = event.find('<', p);
        // find from npos stays npos, so text with no further '<' is appended verbatim.
        const std::size_t close = event.find('>', open);
        if (open == std::string::npos || close == std::string::npos)
            return out + event.substr(p);
        const std::string mods = modifier_words(event.substr(p, open - p));
        const std::string type = event.substr(open + 1, close - open - 1);
        // "Shift<KeyPress>b,<KeyRelease>b" becomes "Shift+b, b up": each piece runs to the next
        // comma after its '>'.
        std::size_t end = event.find(',', close);
        if (end == std::string::npos)
            end = event.size();
        const std::string detail = event.substr(close + 1, end - close - 1);
        std::string what;
        if (type == "KeyPress")
            what = detail.empty() ? "any key" : detail;
        else if (type == "KeyRelease")
            what = (detail.empty() ? "any key" : detail) + " up";
        else if (type == "ButtonPress")
            what = detail.empty() ? "any button" : "Button " + detail;
        else if (type == "ButtonRelease")
            what = (detail.empty() ? "any button" : "Button " + detail) + " up";
        else if (type == "MotionNotify")
            what = "pointer motion";
        else
            what = type + detail;
        if (!out.empty())
            out += ", ";
        out += mods;
        out += what;
        // Past the comma; at the end of the text p passes size and the loop stops.
        p = end + 1;
    }
    return out;
}

std::vector<HelpLine> help_lines(const std::vector<Binding> &bindings, bool runCommands)
{
    std::vector<HelpLine> lines;
    for (const Binding &b : bindings) {
        std::string does;
        for (const BoundAction &a : b.actions) {
            const std::string w = action_words(a, runCommands);
            if (!w.empty())
                does += (does.empty() ? "" : ", ") + w;
        }
        // Actions with empty words add nothing, and a binding left with no words reads "nothing".
        lines.push_back({event_words(b.event), does.empty() ? "nothing" : does});
    }
    return lines;
}
