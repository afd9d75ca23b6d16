#include "shell/wm_protocols.h"

// The toolkit's private header comes before the widget classes' ones.
#include <X11/IntrinsicP.h>

#include <X11/CompositeP.h>
#include <X11/StringDefs.h>
#include <X11/Xatom.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "base/guarded.h"
#include "render/x_notes.h"

namespace {

Atom atom(Display *dpy, const char *name)
{
    return XInternAtom(dpy, name, False);
}

// Any event but a client message quits, so the action also serves a user's
// own shell binding; of the client messages only the delete request does.
void ShellQuit(Widget w, XEvent *event, String *, Cardinal *)
{
    if (event != nullptr && event->type == ClientMessage && !wm_is_delete_request(XtDisplay(w), event))
        return;
    std::exit(0);
}

// The shell's own window destroyed, and not by the program (it destroys none
// of its widgets): another client did it, as some tools and session managers
// do. Frames at rest draw nothing, so nothing else would ever notice.
[[noreturn]] void exit_destroyed()
{
    std::fputs("wm_exit_on_destroy: the window was destroyed by another client\n", stderr);
    std::exit(kDestroyedStatus);
}

void WindowDestroyed(Widget w, XtPointer, XEvent *event, Boolean *)
{
    if (event->type != DestroyNotify || event->xdestroywindow.window != event->xdestroywindow.event ||
        w->core.being_destroyed)
        return;
    exit_destroyed();
}

// A frame that draws while the window is destroyed gets an error for the
// window before the destroy notice is dispatched: the same cause, the same end.
// The handler is handed only the display: the shell it watches and the
// handler it stands in front of are noted there.
struct ShellWatch {
    Widget shell;  // null once the shell is destroyed
    XErrorHandler others;
};

ShellWatch *shell_watch(Display *dpy)
{
    const XExtData *note = find_note(note_object(dpy), NoteKind::WatchedShell);
    return note != nullptr ? reinterpret_cast<ShellWatch *>(note->private_data) : nullptr;
}

int free_shell_watch(XExtData *note)
{
    delete reinterpret_cast<ShellWatch *>(note->private_data);
    return 0;
}

void ForgetShell(Widget w, XtPointer, XtPointer)
{
    if (ShellWatch *watch = shell_watch(XtDisplay(w)); watch != nullptr && watch->shell == w)
        watch->shell = nullptr;
}

bool is_our_window(Widget watched, XID id)
{
    if (watched == nullptr || !XtIsRealized(watched))
        return false;
    if (id == XtWindow(watched))
        return true;
    const CompositePart &shell = reinterpret_cast<CompositeWidget>(watched)->composite;
    for (Cardinal i = 0; i < shell.num_children; ++i)
        if (XtIsWidget(shell.children[i]) && id == XtWindow(shell.children[i]))
            return true;
    return false;
}

// A display with no watch (the program watches the one it opens) has no
// handler noted to pass its errors on to.
int window_error(Display *dpy, XErrorEvent *error)
{
    const ShellWatch *watch = shell_watch(dpy);
    if (watch == nullptr)
        return 0;
    if ((error->error_code == BadWindow || error->error_code == BadDrawable) &&
        is_our_window(watch->shell, error->resourceid))
        exit_destroyed();
    return watch->others != nullptr ? watch->others(dpy, error) : 0;
}

// A desktop pings a window to learn whether its program still serves
// events; the answer is the same message, sent back to the root window.
void AnswerPing(Widget w, XtPointer, XEvent *event, Boolean *)
{
    Display *dpy = XtDisplay(w);
    if (!wm_is_ping(dpy, event))
        return;
    XEvent reply = *event;
    const Window root = RootWindowOfScreen(XtScreen(w));
    reply.xclient.window = root;
    XSendEvent(dpy, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &reply);
    XFlush(dpy);
}

char nQuit[] = "quit";
XtActionsRec shellActions[] = {{nQuit, guarded<ShellQuit, nQuit>}};
char closeTranslation[] = "<Message>WM_PROTOCOLS: quit()";

constexpr char kAnswerPing[] = "ping answer", kWindowDestroyed[] = "window destroy watch",
               kWindowError[] = "window error handler", kForgetShell[] = "shell watch";

}  // namespace

bool wm_is_delete_request(Display *dpy, const XEvent *event)
{
    if (event->type != ClientMessage || event->xclient.format != 32)
        return false;
    return event->xclient.message_type == atom(dpy, "WM_PROTOCOLS") &&
           static_cast<Atom>(event->xclient.data.l[0]) == atom(dpy, "WM_DELETE_WINDOW");
}

bool wm_is_ping(Display *dpy, const XEvent *event)
{
    if (event->type != ClientMessage || event->xclient.format != 32)
        return false;
    return event->xclient.message_type == atom(dpy, "WM_PROTOCOLS") &&
           static_cast<Atom>(event->xclient.data.l[0]) == atom(dpy, "_NET_WM_PING");
}

void wm_answer_pings(Widget toplevel)
{
    XtAddEventHandler(toplevel, NoEventMask, True, guarded<AnswerPing, kAnswerPing>, nullptr);
}

void wm_bind_close(XtAppContext app, Widget toplevel)
{
    XtAppAddActions(app, shellActions, XtNumber(shellActions));
    XtOverrideTranslations(toplevel, XtParseTranslationTable(closeTranslation));
}

void wm_exit_on_destroy(Widget toplevel)
{
    XtAddEventHandler(toplevel, StructureNotifyMask, False, guarded<WindowDestroyed, kWindowDestroyed>, nullptr);
    XExtData *note = note_on(note_object(XtDisplay(toplevel)), NoteKind::WatchedShell, free_shell_watch);
    if (note == nullptr)
        return;  // out of memory: the destroy notice alone ends the program
    if (note->private_data == nullptr)
        note->private_data = reinterpret_cast<XPointer>(new (std::nothrow) ShellWatch{});
    auto *watch = reinterpret_cast<ShellWatch *>(note->private_data);
    if (watch == nullptr)
        return;
    watch->shell = toplevel;
    XtAddCallback(toplevel, XtNdestroyCallback, guarded<ForgetShell, kForgetShell>, nullptr);
    // Never noted as its own successor, when a second shell is watched.
    if (const XErrorHandler previous = XSetErrorHandler(guarded<window_error, kWindowError>);
        previous != guarded<window_error, kWindowError>)
        watch->others = previous;
}

void wm_advertise(Widget toplevel)
{
    Display *dpy = XtDisplay(toplevel);
    const Window win = XtWindow(toplevel);
    Atom protocols[] = {atom(dpy, "WM_DELETE_WINDOW"), atom(dpy, "_NET_WM_PING")};
    XSetWMProtocols(dpy, win, protocols, 2);
    // CARDINAL properties travel as longs in Xlib, whatever their width.
    const long pid = static_cast<long>(getpid());
    XChangeProperty(dpy, win, atom(dpy, "_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&pid), 1);
}
