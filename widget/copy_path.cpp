/*
 * Keeps the path of a star in the widget's copiedPath and offers it to other clients as the
 * PRIMARY and CLIPBOARD selections. copy_path picks the star at the event, builds the text with
 * path_to_copy, frees the previous text through drop_copied_path, then owns both selections.
 * Convert answers every later request from the stored text, so that text must stay until
 * drop_copied_path frees it; Lose leaves it in place.
 */
#include "widget/copy_path.h"

#include <X11/Xatom.h>
#include <X11/Xmu/Atoms.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/guarded.h"
#include "base/text_encoding.h"
#include "navigation/route.h"
#include "universe/star.h"
#include "widget/MainScreenP.h"
#include "widget/event_pick.h"
#include "widget/window_messages.h"

namespace {

// Returns an XtMalloc'ed, NUL-terminated copy of n bytes, so whoever gets it frees it with XtFree.
XtPointer copy_out(const char *bytes, std::size_t n)
{
    char *out = XtMalloc(static_cast<Cardinal>(n + 1));
    std::memcpy(out, bytes, n);
    out[n] = '\0';
    return out;
}

// Answers TARGETS, UTF8_STRING and STRING; the toolkit frees what it is given.
Boolean Convert(Widget w, Atom *, Atom *target, Atom *type, XtPointer *value, unsigned long *length, int *format)
{
    const char *text = screen_part(w).copiedPath;
    if (text == nullptr)
        return False;
    Display *dpy = XtDisplay(w);
    const std::size_t n = std::strlen(text);
    // TARGETS is answered with the three atoms this function can convert to, in format 32.
    if (*target == XA_TARGETS(dpy)) {
        auto *atoms = reinterpret_cast<Atom *>(XtMalloc(3 * sizeof(Atom)));
        atoms[0] = XA_TARGETS(dpy);
        atoms[1] = XA_UTF8_STRING(dpy);
        atoms[2] = XA_STRING;
        *value = atoms;
        *type = XA_ATOM;
        *length = 3;
        *format = 32;
        return True;
    }
    if (*target == XA_UTF8_STRING(dpy)) {
        *value = copy_out(text, n);
        *length = n;
    } else if (*target == XA_STRING) {
        // Latin-1 as STRING wants it; a name that is not UTF-8 goes as its bytes.
        std::string latin(text, n);
        // Only valid UTF-8 is converted; the converted bytes overwrite latin's own buffer and the
        // returned count cuts it to length.
        if (utf8_valid(text, n))
            latin.resize(utf8_to_latin1(text, n, latin.data()));
        *value = copy_out(latin.data(), latin.size());
        *length = latin.size();
    } else {
        return False;
    }
    *type = *target;
    *format = 8;
    return True;
}

// Another client took the selection; the text stays for the other one, and
// for Destroy to free.
void Lose(Widget, Atom *) {}

constexpr char kConvert[] = "selection request", kLose[] = "selection loss";

}  // namespace

char *path_to_copy(Widget w, const Star *star)
{
    MainScreenPart &ms = screen_part(w);
    const Viewpoint &vp = ms.flight.viewpoint;
    // A null star falls back to the galaxy at the viewpoint's current depth.
    if (star == nullptr && vp.levels != nullptr)
        star = vp.levels[vp.depth].galaxy;
    char *path = star_target(star);
    if (path == nullptr)
        return nullptr;
    std::size_t n = std::strlen(path);
    // The n > 1 test keeps the root whole: "/home/" becomes "/home", while "/" stays "/".
    if (n > 1 && path[n - 1] == '/')
        --n;  // a directory's path as a person writes it
    char *out = static_cast<char *>(copy_out(path, n));
    // star_target's text is released with free, while the copy returned is XtMalloc'ed.
    std::free(path);
    return out;
}

void copy_path(Widget w, const XEvent *event)
{
    char *text = path_to_copy(w, star_at_event(w, event));
    if (text == nullptr)
        return;
    // The old text is dropped only once a new one exists, so a star without a path keeps the
    // previous copy offered.
    drop_copied_path(w);
    MainScreenPart &ms = screen_part(w);
    ms.copiedPath = text;
    // The selection is taken at the key's or button's own time; other events use the toolkit's
    // last processed timestamp.
    const Time time = event != nullptr && (event->type == KeyPress || event->type == KeyRelease) ? event->xkey.time
                      : event != nullptr && (event->type == ButtonPress || event->type == ButtonRelease)
                          ? event->xbutton.time
                          : XtLastTimestampProcessed(XtDisplay(w));
    const bool primary = XtOwnSelection(w, XA_PRIMARY, time, guarded<Convert, kConvert>, guarded<Lose, kLose>, nullptr);
    const bool clipboard = XtOwnSelection(w, XA_CLIPBOARD(XtDisplay(w)), time, guarded<Convert, kConvert>,
                                          guarded<Lose, kLose>, nullptr);
    // The message is shown if either selection was taken.
    if (primary || clipboard) {
        const std::string message = std::string("Copied ") + text;
        show_window_message(ms, message.c_str());
    }
}

void drop_copied_path(Widget w)
{
    MainScreenPart &ms = screen_part(w);
    XtFree(ms.copiedPath);
    ms.copiedPath = nullptr;
}
