#include "widget/request_pass.h"

#include "navigation/restack.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/fly_to.h"
#include "widget/star_moves.h"

void request_pass(MainScreenPart &ms, UniverseHook &hook)
{
    Universe &u = *ms.universe;
    hook.letGo = follow_star_moves;
    hook.holder = &ms;
    bool changed = false, replaced = false;
    // A galaxy on the way is scanned in one pass; the next one below it can
    // only be asked for after that.
    for (Star *waiting = ask_way_scans(ms);;) {
        update_universe(u, hook);
        changed = changed || hook.changed;
        replaced = replaced || hook.replaced;
        if (waiting == nullptr)
            break;
        Star *next = ask_way_scans(ms);
        if (next == nullptr || next == waiting)
            break;  // known, or its scan still under way: the next frame's pass looks again
        waiting = next;
    }
    // A galaxy on the stack placed anew takes the viewer along.
    if (replaced)
        viewpoint_refit(ms.flight.viewpoint);
    hook.changed = enter_way_in(ms) || changed;
    if (hook.changed)
        ++ms.universeGeneration;
}
