/*
 * Parses the toolkit's printed translation table into bindings. parse_bindings splits the text at
 * newlines, takes the event from before the first ": " and passes the rest to parse_actions, which
 * reads each action name and calls parse_params for its parenthesised list. A parameter is either
 * quoted, with backslash escapes, or bare. Each helper advances one shared position p by
 * reference, so each starts where the last one stopped, and a failure anywhere drops the whole
 * line.
 */
#include "hud/bindings.h"

#include <cctype>
#include <string_view>

namespace {

bool is_space(char c)
{
    return c == ' ' || c == '\t';
}

// A quoted parameter from p on (at the quote); false when it never closes.
bool quoted(std::string_view s, std::size_t &p, std::string &out)
{
    // Starts one past the opening quote; a backslash followed by any character keeps that
    // character literally, so a\"b yields a"b.
    for (++p; p < s.size(); ++p) {
        if (s[p] == '"') {
            ++p;
            return true;
        }
        if (s[p] == '\\' && p + 1 < s.size())
            ++p;
        out.push_back(s[p]);
    }
    return false;
}

// A bare parameter, as a table written by hand may hold: up to ',' or ')'.
void bare(std::string_view s, std::size_t &p, std::string &out)
{
    while (p < s.size() && s[p] != ',' && s[p] != ')')
        out.push_back(s[p++]);
    // Leading blanks were skipped by the caller; here trailing ones go, and the result may be
    // empty, as in f(a,) giving "a" and "".
    while (!out.empty() && is_space(out.back()))
        out.pop_back();
}

bool parse_params(std::string_view s, std::size_t &p, std::vector<std::string> &params)
{
    ++p;  // past '('
    while (p < s.size()) {
        while (p < s.size() && is_space(s[p]))
            ++p;
        // An empty list counts only before any parameter, so f() has none but f(a,) gets a
        // trailing empty one.
        if (p < s.size() && s[p] == ')' && params.empty()) {
            ++p;
            return true;
        }
        std::string param;
        if (p < s.size() && s[p] == '"') {
            if (!quoted(s, p, param))
                return false;
        } else {
            bare(s, p, param);
        }
        params.push_back(std::move(param));
        while (p < s.size() && is_space(s[p]))
            ++p;
        if (p < s.size() && s[p] == ')') {
            ++p;
            return true;
        }
        // Anything but a comma after a parameter, such as two quoted strings in a row, fails the
        // list.
        if (p >= s.size() || s[p] != ',')
            return false;
        ++p;
    }
    return false;
}

bool parse_actions(std::string_view s, std::vector<BoundAction> &actions)
{
    std::size_t p = 0;
    for (;;) {
        while (p < s.size() && is_space(s[p]))
            ++p;
        // A line with only blanks after ": " has no actions and is dropped.
        if (p == s.size())
            return !actions.empty();
        BoundAction a;
        // The name must be followed at once by '(', so "stop ()" fails.
        while (p < s.size() && s[p] != '(' && !is_space(s[p]))
            a.name.push_back(s[p++]);
        if (a.name.empty() || p == s.size() || s[p] != '(' || !parse_params(s, p, a.params))
            return false;
        actions.push_back(std::move(a));
    }
}

}  // namespace

std::vector<Binding> parse_bindings(const std::string &printed)
{
    std::vector<Binding> out;
    std::string_view rest(printed);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // A final line without a newline is still read, and a trailing newline adds no empty line.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t colon = line.find(": ");
        if (colon == 0 || colon == std::string_view::npos)
            continue;
        Binding b;
        b.event.assign(line.substr(0, colon));
        // Only leading blanks are stripped from the event; trailing ones stay.
        while (!b.event.empty() && is_space(b.event.front()))
            b.event.erase(0, 1);
        if (!b.event.empty() && parse_actions(line.substr(colon + 2), b.actions))
            out.push_back(std::move(b));
    }
    return out;
}
