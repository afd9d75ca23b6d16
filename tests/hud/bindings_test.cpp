// The help panel's text from a translation table as the toolkit prints it
// (the format is the toolkit's: event, ": ", actions with quoted parameters).

#include <gtest/gtest.h>

#include "hud/bindings.h"
#include "hud/help_words.h"

namespace {

// parse_bindings takes each printed line apart: the event is everything before the first ": ", and
// the rest is a list of actions, each with a name and its parameters stripped of their quotes.
TEST(Bindings, PrintedTableParsesIntoEventsAndActions)
{
    // Six lines, one per case: no parameters, two actions, escaped quotes and commas inside quoted
    // parameters, a comma-joined event sequence, and ": " inside a parameter.
    const std::string printed =
        "<MotionNotify>: moveCursor()\n"
        "~Shift<ButtonPress>1: stop() addVelocity(\"0.05\")\n"
        "<KeyPress>o: open(\"open %s\", \"x\\\"y\", \"a,b\")\n"
        "Ctrl<KeyPress>f: toggleShowing(\"info\")\n"
        "<ButtonPress>1,<ButtonRelease>1: stop()\n"
        "<KeyPress>colon: alert(\"a: b\")\n";
    const std::vector<Binding> b = parse_bindings(printed);
    // One Binding per line, in input order; ASSERT rather than EXPECT, so a short result ends the
    // test before b[5] is indexed.
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[0].event, "<MotionNotify>");
    ASSERT_EQ(b[0].actions.size(), 1u);
    EXPECT_EQ(b[0].actions[0].name, "moveCursor");
    EXPECT_TRUE(b[0].actions[0].params.empty());
    EXPECT_EQ(b[1].event, "~Shift<ButtonPress>1");
    ASSERT_EQ(b[1].actions.size(), 2u);
    EXPECT_EQ(b[1].actions[1].name, "addVelocity");
    // The quoted "0.05" arrives as the bare text 0.05.
    EXPECT_EQ(b[1].actions[1].params, std::vector<std::string>{"0.05"});
    // Quotes, backslashes and commas inside a parameter.
    EXPECT_EQ(b[2].actions[0].params, (std::vector<std::string>{"open %s", "x\"y", "a,b"}));
    // Commas in the event part do not split it: the whole sequence stays one event string.
    EXPECT_EQ(b[4].event, "<ButtonPress>1,<ButtonRelease>1");
    // The event ends at the first ": "; one inside a parameter stays there.
    EXPECT_EQ(b[5].event, "<KeyPress>colon");
    EXPECT_EQ(b[5].actions[0].params, std::vector<std::string>{"a: b"});
}

// Any fault makes parse_bindings drop the whole line, never keep part of its actions.
TEST(Bindings, MalformedLinesAreLeftOut)
{
    // Each line on its own must give an empty vector.
    const char *bad[] = {
        "",
        "no separator here",
        ": open()",                    // no event
        "<KeyPress>a: ",               // no action
        "<KeyPress>a: open(",          // never closed
        "<KeyPress>a: open(\"x)",      // quote never closed
        "<KeyPress>a: open(\"x\" y)",  // junk after a parameter
        "<KeyPress>a: open",           // no parentheses
        "<KeyPress>a: (x)",            // no name
    };
    for (const char *line : bad)
        EXPECT_TRUE(parse_bindings(line).empty()) << line;
    // A good line among bad ones still counts, and a last line needs no newline.
    const auto b = parse_bindings("junk\n<KeyPress>q: quit()\n\n<KeyPress>a: open(\n<KeyPress>z: reposition()");
    // "junk", the empty line and the unclosed "open(" are dropped; quit and reposition survive in
    // order, so 2.
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].actions[0].name, "quit");
    EXPECT_EQ(b[1].actions[0].name, "reposition");
    // Bare parameters, as a hand-written table has them.
    const auto bare = parse_bindings("<KeyPress>m: moveCursor(-0.2 , 0)");
    ASSERT_EQ(bare.size(), 1u);
    // Spaces around the comma are trimmed: "-0.2 " becomes "-0.2".
    EXPECT_EQ(bare[0].actions[0].params, (std::vector<std::string>{"-0.2", "0"}));
}

// event_words joins modifiers to the key with "+", drops "~" modifiers and the "!" prefix, says
// "any key" for a bare KeyPress, adds " up" for releases, joins sequences with ", " and prints
// other event types bare.
TEST(HelpWords, EventsInWords)
{
    const struct {
        const char *event;
        const char *words;
    } cases[] = {
        {"<KeyPress>Return", "Return"},
        {"Shift<KeyPress>b", "Shift+b"},
        {"~Shift<KeyPress>space", "space"},
        {"~Shift Ctrl<KeyPress>f", "Ctrl+f"},
        {"Ctrl ~Meta<KeyPress>f", "Ctrl+f"},
        {"!Ctrl<KeyPress>x", "Ctrl+x"},
        {"<KeyPress>", "any key"},
        {"<KeyRelease>", "any key up"},
        {"<ButtonPress>1", "Button 1"},
        {"Shift<ButtonPress>3", "Shift+Button 3"},
        {"<ButtonRelease>2", "Button 2 up"},
        {"<MotionNotify>", "pointer motion"},
        {"<ButtonPress>1,<ButtonRelease>1", "Button 1, Button 1 up"},
        {"<EnterNotify>", "EnterNotify"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(event_words(c.event), c.words) << c.event;
}

// action_words gives an empty string for actions the panel keeps silent about, and the run flag
// picks "run" over "report" for open.
TEST(HelpWords, ActionsInWordsWithTheParametersThatMatter)
{
    const struct {
        // The action as parsed, the run flag passed through, and the expected words.
        BoundAction action;
        bool run;
        const char *words;
    } cases[] = {
        {{"open", {"xdg-open %s"}}, true, "run \"xdg-open %s\" on the picked entry"},
        {{"open", {"xdg-open %s"}}, false, "report \"xdg-open %s\" on the picked entry"},
        {{"open", {}}, false, ""},
        {{"addVelocity", {"0.05"}}, false, "accelerate 0.05"},
        {{"addVelocity", {"-1.0"}}, false, "accelerate backwards -1.0"},
        {{"setVelocity", {"2"}}, false, "speed 2"},
        {{"stepVelocity", {"0.05"}}, false, "one step faster 0.05"},
        {{"stepVelocity", {"-0.05"}}, false, "one step slower -0.05"},
        {{"brake", {}}, false, "brake 0"},
        {{"moveCursorTo", {"0", "0"}}, false, "centre the cursor"},
        {{"moveCursorTo", {"0.5"}}, false, "centre the cursor"},  // one parameter counts as none
        {{"moveCursorTo", {"0.5", "-0.5"}}, false, "cursor to 0.5, -0.5"},
        {{"moveCursor", {}}, false, "steer with the pointer"},
        {{"moveCursor", {"-0.2", "0"}}, false, "move the cursor -0.2, 0"},
        {{"toggleShowing", {"Label"}}, false, "show/hide labels"},
        {{"toggleShowing", {"other"}}, false, ""},
        {{"changeFlyingMode", {"polar"}}, false, "polar flight"},
        {{"stop", {}}, false, ""},
        {{"getInfo", {}}, false, ""},
        {{"flyTo", {"/usr/share"}}, false, "fly to /usr/share"},
        {{"flyTo", {}}, false, "fly to the picked star"},
        {{"alert", {"hi\n"}}, false, "show \"hi\n\""},
        {{"help", {}}, false, "show/hide this help"},
        {{"copyPath", {}}, false, "copy the picked path"},
        // An action the panel has no words for is shown as written.
        {{"XtDisplayTranslations", {}}, false, "XtDisplayTranslations()"},
        {{"someAction", {"a", "b c"}}, false, "someAction(\"a\", \"b c\")"},
    };
    // The action's name is printed on failure, since several cases share a name.
    for (const auto &c : cases)
        EXPECT_EQ(action_words(c.action, c.run), c.words) << c.action.name;
}

// help_lines turns each binding into event words plus its actions' non-empty words joined by ", ";
// a binding whose actions are all silent reads "nothing".
TEST(HelpWords, OneLinePerBindingAndNothingSaidOfSilentOnes)
{
    const auto lines = help_lines(parse_bindings("~Shift<ButtonPress>1: stop() addVelocity(\"0.05\")\n"
                                                 "<KeyPress>i: getInfo()\n"
                                                 "<KeyRelease>: moveCursorTo(\"0\", \"0\") brake(\"0.1\")\n"
                                                 "<KeyPress>F1: help()\n"),
                                  false);
    // Four bindings give four lines: the silent getInfo binding is kept, not skipped.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].event, "Button 1");
    // stop() says nothing, so only addVelocity's words remain.
    EXPECT_EQ(lines[0].does, "accelerate 0.05");
    EXPECT_EQ(lines[1].does, "nothing");
    EXPECT_EQ(lines[2].event, "any key up");
    // Both actions speak, joined by ", ".
    EXPECT_EQ(lines[2].does, "centre the cursor, brake 0.1");
    // "<KeyPress>F1" reduces to its key name, as in event_words.
    EXPECT_EQ(lines[3].event, "F1");
}

}  // namespace
