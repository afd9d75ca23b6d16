#include "shell/tick.h"
#include "shell/timer_wait.h"

AppData appData;

// The toolkit's own main loop asks whether anything is pending once for each
// kind of input, and its wait, in whole milliseconds, wakes before the frame
// is due and then again. Here one sleep lasts until the frame is due or input
// comes, and the toolkit then processes what came (waiting itself only when
// nothing had).
void run_event_loop(XtAppContext app, Widget screen)
{
    do {
        wait_for_frame(screen);
        XtAppProcessEvent(app, XtIMAll);
    } while (XtAppGetExitFlag(app) == False);
}
