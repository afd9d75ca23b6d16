// One scene shown by the real widget, frame after frame, turning a little
// each frame so that every frame is drawn: prints the client's CPU and the X
// server's CPU per frame (the server's from /proc/PID/stat of the Xvfb whose
// PID is given), in rounds of two blocks of frames: one sending every
// request as before ("today", also those that change no pixel) and one
// sending the new stream, in turns first. Run by bench/whole_frame.sh, which
// starts that Xvfb.
//
// usage: whole_frame 1k|5k|20k|doc|in4k|in8k|in16k|in64k rounds frames-per-block xvfb-pid
//        [new | faces PATTERN] [resource ...]
//   1k, 5k, 20k: the frame_bench universe with 4, 20 or 80 galaxies of 256 stars
//   doc: /usr/share/doc read as the universe (its galaxies scanned as the
//        viewer comes close, by the program's own scans), seen from inside
//   in4k, in8k, in16k, in64k: one galaxy of 4,096, 8,192, 16,384 or 65,536
//        stars, the viewer inside it as a start in it (with a raised
//        maxStars) leaves it
//   new: only the blocks of the new stream, one per round (to set one build
//        beside another, each run by turns on the same server)
//   resource: a resource line for the widget ("*declutterLabels: True",
//        "*maxStars: 8192"), to measure a profile's settings
//   faces PATTERN: the new stream with every text in the core fonts
//        ("core") and in the face PATTERN ("face"), in turns first
// Prints a line "round stream client-ms server-ms stars" per block.

#include <X11/IntrinsicP.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "navigation/step.h"
#include "render/faces.h"
#include "render/scene.h"
#include "render/x_canvas.h"
#include "tests/support/frame_universe.h"
#include "tests/support/xt_app.h"
#include "universe/release.h"
#include "universe/universe.h"
#include "universe/wormholes.h"
#include "widget/MainScreenP.h"
#include "widget/frame_inputs.h"
#include "widget/frame_tick.h"
#include "widget/surfaces.h"

namespace {

double cpu_now()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// utime + stime of a process, in seconds.
double process_cpu(const std::string &pid)
{
    std::ifstream in("/proc/" + pid + "/stat");
    std::string line;
    std::getline(in, line);
    std::istringstream rest(line.substr(line.rfind(')') + 2));  // after the command name
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        else if (i == 15)
            stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The frame tick's drawing: clear, scene, instruments, copy; the stream of
// today straight to the server, the new one through the widget's frame
// record. The synthetic universe's requests are left posted and never served
// (its stars are not the scan's allocations), as in frame_bench.
void step_and_draw(Widget w)
{
    MainScreenPart &ms = screen_part(w);
    navigation_step(ms.flight, ms.view.centerX, ms.view.centerY, ms.pitchLimit);
    const FrameInputs in = frame_inputs(ms);
    if (ms.scene->context.sendEveryRequest) {
        ms.canvas->fill_rectangle(ms.pens.backgroundGC, 0, 0, in.hud.view.width, in.hud.view.height);
        apply_scene(ms, draw_scene(ms, in, *ms.canvas));
        hud_draw(*ms.canvas, in.hud, ms.pickedStar);
        surfaces_expose(w, nullptr, nullptr);
    } else {
        draw_frame(w, in);
    }
    XFlush(XtDisplay(w));
}

long stars_in_reach(const Star &g)
{
    long n = 0;
    if (g.kind == STAR_GALAXY && g.scanned)
        for (int i = 0; i < g.childCount; ++i)
            n += 1 + stars_in_reach(g.children[i]);
    return n;
}

}  // namespace

int main(int argc, char **argv)
{
    const bool newOnly = argc >= 6 && std::string(argv[5]) == "new";
    const bool faces = argc >= 7 && std::string(argv[5]) == "faces";
    std::vector<std::string> resources(argv + std::min(argc, faces ? 7 : newOnly ? 6 : 5), argv + argc);
    const bool lines = std::all_of(resources.begin(), resources.end(),
                                   [](const std::string &r) { return r.find(':') != std::string::npos; });
    if (argc < 5 || !lines) {
        std::fprintf(stderr,
                     "usage: whole_frame 1k|5k|20k|doc|in4k|in8k|in16k|in64k rounds frames-per-block "
                     "xvfb-pid [new | faces PATTERN] [resource ...]\n");
        return 1;
    }
    const std::string scene = argv[1];
    const int rounds = std::atoi(argv[2]);
    const int frames = std::atoi(argv[3]);
    const std::string xvfb = argv[4];

    static char docPath[] = "/usr/share/doc/";
    const bool real = scene == "doc";
    if (faces)
        resources.push_back(std::string("*faceName: ") + argv[6]);
    e2e::XtApp app(resources);
    const Widget w = app.create_screen(640, 480);
    MainScreenPart &ms = screen_part(w);
    Star &root = ms.universe->root;
    // After the widget, which starts a universe of its own, and given back
    // before it goes.
    FrameUniverse universe;
    const int inside = scene == "in4k"    ? 4096
                       : scene == "in8k"  ? 8192
                       : scene == "in16k" ? 16384
                       : scene == "in64k" ? 65536
                                          : 0;
    if (real) {
        release_galaxy(&root);
        root.path = docPath;
        root.request = REQUEST_SCAN;
        UniverseHook silent;
        process_requests(*ms.universe, &root, silent);
        resolve_wormholes(&root);
    } else if (inside > 0) {
        build_frame_universe(universe, root, 1, inside);
    } else {
        build_frame_universe(universe, root, scene == "1k" ? 4 : scene == "20k" ? 80 : 20, 256);
    }
    frame_tick(w);  // builds the surfaces
    ms.flight.velocity = 0;
    ms.flight.viewpoint.levels[0].position = real ? Vec3{0.05, 0.1, -0.5} : Vec3{0, 0.1, -1.6};
    if (inside > 0)
        enter_first_galaxy(universe, ms.flight.viewpoint);
    // Turns left and right by turns: never a frame at rest.
    auto frame = [&](int i) {
        ms.flight.cursorDx = i % 2 == 0 ? 60 : -60;
        if (real)
            frame_tick(w);  // the whole frame, with the request pass
        else
            step_and_draw(w);
    };
    // Scans and releases settle; a synthetic galaxy has none, and its first
    // frames warm the caches only.
    for (int i = 0, warm = inside > 0 ? 4 : 60; i < warm; ++i)
        frame(i);
    XSync(app.display(), False);

    const long stars = stars_in_reach(root);
    if (faces) {
        if (ms.faces == nullptr)
            return 1;  // the widget said why
        // The same widget draws with and without its faces: only the
        // canvas's text calls change.
        for (int round = 0; round < rounds; ++round)
            for (int block = 0; block < 2; ++block) {
                const bool face = (round + block) % 2 == 1;
                ms.canvas->faces = face ? ms.faces : nullptr;
                const double c0 = cpu_now(), s0 = process_cpu(xvfb);
                for (int i = 0; i < frames; ++i)
                    frame(i);
                XSync(app.display(), False);
                const double client = (cpu_now() - c0) / frames, server = (process_cpu(xvfb) - s0) / frames;
                std::printf("%d %s %.4f %.4f %ld\n", round, face ? "face" : "core", client * 1e3, server * 1e3, stars);
            }
        return 0;
    }
    for (int round = 0; round < rounds; ++round)
        for (int block = newOnly ? 1 : 0; block < 2; ++block) {
            ms.scene->context.sendEveryRequest = !newOnly && (round + block) % 2 == 0;
            const double c0 = cpu_now(), s0 = process_cpu(xvfb);
            for (int i = 0; i < frames; ++i)
                frame(i);
            XSync(app.display(), False);
            const double client = (cpu_now() - c0) / frames, server = (process_cpu(xvfb) - s0) / frames;
            std::printf("%d %s %.4f %.4f %ld\n", round, ms.scene->context.sendEveryRequest ? "today" : "new",
                        client * 1e3, server * 1e3, stars);
        }
    return 0;
}
