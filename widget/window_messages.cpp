/*
 * Posts the transient window message line stamped on a steady clock, and tells once when the
 * viewer's galaxy shows fewer entries than it listed.
 */
#include "widget/window_messages.h"

#include <chrono>
#include <cstdio>

#include "hud/window_message.h"
#include "universe/star.h"
#include "widget/MainScreenP.h"

double message_clock()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void show_window_message(MainScreenPart &ms, const char *text)
{
    if (ms.showMessages)
        window_message_post(ms.windowMessage, text, message_clock());
}

void notice_cut_galaxy(MainScreenPart &ms)
{
    const Viewpoint &vp = ms.flight.viewpoint;
    if (vp.levels == nullptr)
        return;
    const Star *g = vp.levels[vp.depth].galaxy;
    // Only compared, never followed: a galaxy left and freed is just another.
    if (g == nullptr || g == ms.noticedGalaxy || !g->scanned)
        return;
    ms.noticedGalaxy = g;
    // With 120 listed and 100 kept the line reads "100 of 120 entries shown"; a galaxy holding all
    // it listed is still marked noticed, silently.
    if (g->listed > g->childCount) {
        char text[kWindowMessageSize];
        std::snprintf(text, sizeof text, "%d of %d entries shown in %s", g->childCount, g->listed, g->path);
        show_window_message(ms, text);
    }
}
