// How long the autopilot takes from the start view to galaxies 1 to 5 deep:
// frames (the same on every machine) and the seconds they last at the default
// delay of 50 ms, plus the scene code's own CPU time per frame. Display-free:
// the real flight, placement, drawing rules and scans over a scratch tree in
// /dev/shm, the drawing's X calls as no-ops; the X server's share of a frame
// is not in it.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "navigation/autopilot.h"
#include "navigation/route.h"
#include "tests/support/file_tree.h"
#include "tests/support/flight_sim.h"

namespace {

constexpr double kDefaultDelay = 0.050;  // seconds between frames, the delayTicks default
constexpr int kRounds = 7;

double cpu_now()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// Ten entries a level, as a modest real directory: files, side branches.
void make_tree(const std::string &root)
{
    std::string p = root;
    for (const char *name : {"usr", "share", "doc", "dirnaut", "examples"}) {
        p += "/";
        p += name;
        mkdir(p.c_str(), 0755);
        for (int i = 0; i < 6; ++i) {
            const std::string f = p + "/file" + std::to_string(i);
            if (FILE *fp = std::fopen(f.c_str(), "w")) {
                std::fprintf(fp, "%*s", 1000 * (i + 1), "");
                std::fclose(fp);
            }
        }
        for (const char *side : {"lib", "bin", "src"})
            mkdir((p + "/" + side).c_str(), 0755);
    }
}

struct Trip {
    int frames;
    double cpu;  // seconds
    bool arrived;
};

Trip fly(const std::string &target)
{
    std::string rootPath = target.substr(0, target.find("/usr")) + "/";
    Universe universe;
    universe.root.path = rootPath.data();
    start_universe(universe);
    Flight flight{};
    Journey journey{};
    ScenePens pens{};
    Scene *scene = scene_create();
    viewpoint_init(flight.viewpoint, &universe.root);
    autopilot_start(journey, flight, autopilot_target(target.c_str(), "/"));
    Trip t{0, 0, false};
    const double t0 = cpu_now();
    while (t.frames < 5000) {
        ++t.frames;
        const AutopilotResult r = sim_frame(universe, *scene, flight, journey, pens, 70);
        if (r.status != AUTOPILOT_FLYING) {
            t.arrived = r.status == AUTOPILOT_ARRIVED;
            break;
        }
    }
    t.cpu = cpu_now() - t0;
    autopilot_stop(journey, flight);
    std::free(flight.viewpoint.levels);
    scene_destroy(scene);
    return t;
}

}  // namespace

int main()
{
    char pattern[] = "/dev/shm/dirnaut-arrival-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("arrival_bench: mkdtemp");
        return 1;
    }
    const std::string root = pattern;
    make_tree(root);

    std::printf("%5s %7s %13s %22s %9s\n", "depth", "frames", "s at 50 ms", "CPU ms/frame min/med/max", "vs depth 1");
    std::string target = root;
    int firstFrames = 0;
    int depth = 0;
    bool ok = true;
    for (const char *name : {"usr", "share", "doc", "dirnaut", "examples"}) {
        target += "/";
        target += name;
        ++depth;
        std::vector<double> perFrame;
        int frames = 0;
        for (int r = 0; r < kRounds; ++r) {
            const Trip t = fly(target);
            ok = ok && t.arrived;
            frames = t.frames;  // the same every round: the flight is deterministic
            perFrame.push_back(t.cpu / t.frames);
        }
        std::sort(perFrame.begin(), perFrame.end());
        if (depth == 1)
            firstFrames = frames;
        const double median = perFrame[perFrame.size() / 2];
        std::printf("%5d %7d %13.2f %8.3f/%.3f/%.3f %9.2f\n", depth, frames, frames * (kDefaultDelay + median),
                    perFrame.front() * 1e3, median * 1e3, perFrame.back() * 1e3,
                    static_cast<double>(frames) / firstFrames);
    }
    fixture::remove_tree_at(AT_FDCWD, root.c_str());
    if (!ok) {
        std::fprintf(stderr, "arrival_bench: a journey did not arrive\n");
        return 1;
    }
    return 0;
}
