#include "widget/help.h"

#include <malloc.h>

#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "base/guarded.h"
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

constexpr char kKeyWhileOpen[] = "help panel key";

}  // namespace

std::string printed_translations(Widget w)
{
    if (w->core.tm.translations == nullptr)
        return {};
    // Freed also when the copy below fails.
    const std::unique_ptr<char, void (*)(char *)> text(_XtPrintXlations(w, w->core.tm.translations, nullptr, True),
                                                       XtFree);
    if (text == nullptr)
        return {};
    // A table that prints no line comes back without its terminating NUL:
    // read no further than the block the toolkit allocated.
    const std::size_t room = malloc_usable_size(text.get());
    const std::size_t n = strnlen(text.get(), room);
    return n < room ? std::string(text.get(), n) : std::string();
}

void help_toggle(Widget w)
{
    MainScreenPart &ms = screen_part(w);
    if (ms.help != nullptr) {
        help_close(w);
        return;
    }
    // The lines first: a failure to make them leaves the panel closed.
    std::vector<HelpLine> lines = help_lines(parse_bindings(printed_translations(w)), ms.runCommands != False);
    ms.help = new (std::nothrow) HelpText{std::move(lines)};
    if (ms.help == nullptr)
        return;
    XtInsertEventHandler(w, KeyPressMask, False, guarded<KeyWhileOpen, kKeyWhileOpen>, nullptr, XtListHead);
}

void help_close(Widget w)
{
    MainScreenPart &ms = screen_part(w);
    if (ms.help == nullptr)
        return;
    XtRemoveEventHandler(w, KeyPressMask, False, guarded<KeyWhileOpen, kKeyWhileOpen>, nullptr);
    delete ms.help;
    ms.help = nullptr;
}
