#pragma once

#include <X11/Intrinsic.h>

// Ties the top-level shell to the window manager's conventions: closing the
// window ends the program as the quit key does, and desktop tools can find
// the process from the window.

// Before realize: the shell's own quit action, bound to the protocol messages.
void wm_bind_close(XtAppContext app, Widget toplevel);
// Ends the program with a line on standard error and kDestroyedStatus when
// another client destroys the shell's window.
constexpr int kDestroyedStatus = 2;
void wm_exit_on_destroy(Widget toplevel);
// Answers the window manager's _NET_WM_PING as soon as it is dispatched.
void wm_answer_pings(Widget toplevel);
// After realize: advertise WM_DELETE_WINDOW and _NET_WM_PING, set _NET_WM_PID.
void wm_advertise(Widget toplevel);

// Whether an event asks the shell to close: a WM_PROTOCOLS message naming
// WM_DELETE_WINDOW. Other protocol messages leave the program running.
bool wm_is_delete_request(Display *dpy, const XEvent *event);
// Whether an event is a WM_PROTOCOLS message naming _NET_WM_PING.
bool wm_is_ping(Display *dpy, const XEvent *event);
