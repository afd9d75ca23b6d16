#include "widget/help.h"

#include <malloc.h>

#include <cstring>
#include <new>

#include "hud/bindings.h"
#include "widget/MainScreenP.h"

// The toolkit's own printer of translation tables, which its built-in
// XtDisplayTranslations action uses; exported by libXt though not in its
// public headers.
extern "C" String _XtPrintXlations(Widget w, XtTranslations xlations, Widget accelWidget, _XtBoolean includeRHS);

namespace {

// Runs ahead of the translation manager and keeps the key from it.
void KeyWhileOpen(Widget w, XtPointer, XEvent *event, Boolean *continueToDispatch)
{
    if (event->type != KeyPress)
        return;
    help_close(w);
    *continueToDispatch = False;
}

}  // namespace

std::string printed_translations(Widget w)
{
    if (w->core.tm.translations == nullptr)
        return {};
    String text = _XtPrintXlations(w, w->core.tm.translations, nullptr, True);
    if (text == nullptr)
        return {};
    // A table that prints no line comes back without its terminating NUL:
    // read no further than the block the toolkit allocated.
    const std::size_t room = malloc_usable_size(text);
    const std::size_t n = strnlen(text, room);
    std::string out = n < room ? std::string(text, n) : std::string();
    XtFree(text);
    return out;
}

void help_toggle(Widget w)
{
    MainScreenPart &ms = screen_part(w);
    if (ms.help != nullptr) {
        help_close(w);
        return;
    }
    ms.help = new (std::nothrow) HelpText;
    if (ms.help == nullptr)
        return;
    ms.help->lines = help_lines(parse_bindings(printed_translations(w)), ms.runCommands != False);
    XtInsertEventHandler(w, KeyPressMask, False, KeyWhileOpen, nullptr, XtListHead);
}

void help_close(Widget w)
{
    MainScreenPart &ms = screen_part(w);
    if (ms.help == nullptr)
        return;
    XtRemoveEventHandler(w, KeyPressMask, False, KeyWhileOpen, nullptr);
    delete ms.help;
    ms.help = nullptr;
}
