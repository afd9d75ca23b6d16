// dirnaut: fly through the file system as a three-dimensional universe.

#include <X11/Intrinsic.h>
#include <X11/Xmu/Editres.h>

#include <cstdio>
#include <cstdlib>

#include "shell/options.h"
#include "shell/profile.h"
#include "shell/tick.h"
#include "shell/timer_wait.h"
#include "shell/window_geometry.h"
#include "shell/window_icon.h"
#include "shell/wm_protocols.h"
#include "widget/MainScreen.h"

namespace {

char appClass[] = "Dirnaut";
char screenName[] = "screen1";

}  // namespace

int main(int argc, char **argv)
{
    XtSetLanguageProc(nullptr, nullptr, nullptr);

    XtAppContext app;
    Widget toplevel = XtVaAppInitialize(&app, appClass, options, optionCount, &argc, argv, fallbackResources, nullptr);
    if (argc != 1) {
        print_usage(stdout);
        return 1;
    }

    merge_navigator_profile(toplevel);
    Widget screen = XtVaCreateManagedWidget(screenName, mainScreenWidgetClass, toplevel, nullptr);
    XtGetApplicationResources(toplevel, &appData, appResources, appResourceCount, nullptr, 0);
    // The Athena shell has registered the same handler with the same data:
    // the toolkit keeps one, so each editres request is answered once.
    XtAddEventHandler(toplevel, 0, True, _XEditResCheckMessages, nullptr);
    wm_bind_close(app, toplevel);
    wm_exit_on_destroy(toplevel);
    wm_answer_pings(toplevel);
    window_icon_set_pixmap(toplevel);
    clamp_window_geometry(toplevel, screen);
    XtRealizeWidget(toplevel);
    wm_advertise(toplevel);
    window_icon_advertise(toplevel);
    install_timer_wait(app, screen);
    start_frames(screen, appData.delayTicks);
    run_event_loop(app, screen);
    return 0;
}
