// One frame of the scene (placement, drawing, copy) with about 5,000 stars in
// reach, against a raw replay of the very X requests that frame made. Runs on
// the X server named by DISPLAY (an Xvfb: xvfb-run -a bench/frame_bench).
// Client CPU time only: the server's work is not counted in either figure.

#include <X11/Xlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <string>
#include <vector>

#include "navigation/viewpoint.h"
#include "render/frame_record.h"
#include "render/scene.h"
#include "render/x_canvas.h"
#include "tests/support/frame_universe.h"
#include "tests/support/recording_canvas.h"
#include "universe/universe.h"
#include "widget/MainScreenP.h"
#include "widget/frame_inputs.h"
#include "widget/frame_tick.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The frame draws on the X server through xCanvas, or through the recorder,
// which keeps one frame's calls so that they can be replayed without the
// scene code, or, muted, keeps them from the server: the scene code's own
// cost.
XCanvas *xCanvas;
RecordingCanvas *recorder;
bool recording = false;
bool muted = false;

ColorGCSet *make_set(Display *dpy, Drawable d, std::initializer_list<const char *> colours)
{
    auto *set = new ColorGCSet{static_cast<int>(colours.size()), new GC[colours.size()]};
    int i = 0;
    for (const char *name : colours) {
        XColor c, exact;
        XAllocNamedColor(dpy, DefaultColormap(dpy, DefaultScreen(dpy)), name, &c, &exact);
        XGCValues values;
        values.foreground = c.pixel;
        set->gcs[i++] = XCreateGC(dpy, d, GCForeground, &values);
    }
    return set;
}

LabelFontSet *make_fonts(Display *dpy, Drawable d)
{
    const char *names[] = {"*adobe-courier-bold*10*", "*adobe-courier-bold*12*", "*adobe-courier-bold*14*",
                           "*adobe-courier-bold*18*", "*adobe-courier-bold*24*"};
    auto *set = new LabelFontSet{5, new int[5], new GC[5], new XFontStruct *[5]};
    for (int i = 0; i < 5; ++i) {
        XFontStruct *f = XLoadQueryFont(dpy, names[i]);
        if (f == nullptr)
            f = XLoadQueryFont(dpy, "fixed");
        set->fonts[i] = f;
        set->heights[i] = f->ascent + f->descent;
        XGCValues values;
        values.foreground = WhitePixel(dpy, DefaultScreen(dpy));
        values.font = f->fid;
        set->gcs[i] = XCreateGC(dpy, d, GCForeground | GCFont, &values);
    }
    return set;
}

void setup_part(MainScreenPart &part, Display *dpy, Window win)
{
    part.pixmap = XCreatePixmap(dpy, win, kWidth, kHeight, DefaultDepth(dpy, DefaultScreen(dpy)));
    const Drawable p = part.pixmap;
    part.scene = scene_create();
    part.universe = new Universe;  // its root holds the synthetic galaxies
    xCanvas = new XCanvas(dpy, p);
    recorder = new RecordingCanvas(xCanvas, p);
    part.copyGC = XCreateGC(dpy, win, 0, nullptr);
    part.pens.backgroundGC = make_set(dpy, p, {"rgb:0/0/2"})->gcs[0];
    part.pens.rootGCs[0] = make_set(dpy, p, {"blue"})->gcs[0];
    part.pens.rootGCs[1] = part.pens.rootGCs[0];
    for (int side = 0; side < 2; ++side) {
        part.pens.galaxyGCSets[side][1] = make_set(dpy, p, {"cyan", "gray"});
        part.pens.galaxyGCSets[side][0] = make_set(dpy, p, {"magenta"});
        part.pens.planetGCSets[side][1] = make_set(dpy, p, {"yellow", "orange", "violet", "red"});
        part.pens.planetGCSets[side][0] = make_set(dpy, p, {"magenta"});
        part.pens.wormholeGCSets[side] = make_set(dpy, p, {"green"});
        part.pens.labelFontSets[side] = make_fonts(dpy, p);
    }
    part.view = viewport_of(kWidth, kHeight);
    part.currentGalaxyLineWidth = 2;
    part.showLabel = True;
}

// Time spent in the kernel so far (the X requests' writes and the syncs).
double system_now()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_stime.tv_sec) + static_cast<double>(u.ru_stime.tv_usec) * 1e-6;
}

double cpu_now()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A frame is drawn into a frame record, thinned and sent, as the widget
// sends it; each frame counts as drawn on new surfaces, so that a frame
// repeating the last one is sent all the same and every frame is timed.
FrameRecords frames{};
unsigned long generation = 0;

void frame(Display *, Window win, MainScreenPart &part)
{
    recorder->recording = recording;
    recorder->target = muted ? nullptr : xCanvas;
    Canvas &out = recording || muted ? static_cast<Canvas &>(*recorder) : *xCanvas;
    FrameRecord &f = frames.now;
    f.clear();
    f.measure = &out;
    f.fill_rectangle(part.pens.backgroundGC, 0, 0, kWidth, kHeight);
    apply_scene(part, draw_scene(part, frame_inputs(part), f));
    send_frame(frames, out, kWidth, kHeight, ++generation);
    if (!recording && !muted)
        XCopyArea(xCanvas->display, part.pixmap, win, part.copyGC, 0, 0, kWidth, kHeight, 0, 0);
    else
        recorder->copy_area(part.pixmap, win, part.copyGC, 0, 0, kWidth, kHeight, 0, 0);
}

void replay(Display *dpy)
{
    recorder->replay(dpy);
}

// FNV-1a over the bytes of plain values: a fingerprint of a frame's results.
struct Digest {
    std::uint64_t h = 14695981039346656037ULL;
    void bytes(const void *p, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i)
            h = (h ^ static_cast<const unsigned char *>(p)[i]) * 1099511628211ULL;
    }
    template <typename T>
    void add(const T &v)
    {
        bytes(&v, sizeof v);
    }
};

// Every X call of the recorded frame with its arguments (GCs and fonts by their
// server ids, texts by their contents), then what the frame wrote into stars.
void digest_frame(Digest &d, const FrameUniverse &u, const Viewpoint &vp, const MainScreenPart &part)
{
    for (const Recorded &r : recorder->calls) {
        d.add(r.call);
        d.add(r.src);
        d.add(r.dst);
        d.add(r.gc != nullptr ? XGContextFromGC(r.gc) : 0);
        d.add(r.v);
        d.add(r.font != nullptr ? r.font->fid : 0);
        if (r.call == Call::DrawString || r.call == Call::TextWidth)
            d.bytes(recorder->text_of(r), static_cast<std::size_t>(r.v[r.call == Call::DrawString ? 2 : 0]));
        if (r.call == Call::DrawSegments)
            d.bytes(&recorder->segments[r.first], sizeof(XSegment) * static_cast<std::size_t>(r.v[0]));
        if (r.call == Call::FillArcs || r.call == Call::DrawArcs)
            d.bytes(&recorder->arcs[r.first], sizeof(XArc) * static_cast<std::size_t>(r.v[0]));
        if (r.call == Call::FillRectangles)
            d.bytes(&recorder->rectangles[r.first], sizeof(XRectangle) * static_cast<std::size_t>(r.v[0]));
        if (r.call == Call::DrawPoints)
            d.bytes(&recorder->points[r.first], sizeof(XPoint) * static_cast<std::size_t>(r.v[0]));
    }
    auto star = [&](const Star &s) {
        d.add(s.viewPosition);
        d.add(s.viewScale);
        d.add(s.level != nullptr ? s.level - vp.levels : -1);
        d.add(s.kind == STAR_GALAXY ? s.request : REQUEST_NONE);
        d.add(&s == part.pickedStar);
    };
    star(part.universe->root);
    for (const Star &g : u.rootChildren)
        star(g);
    for (const auto &contents : u.contents)
        for (const Star &s : contents)
            star(s);
    d.add(vp.depth);
    d.add(vp.levels[vp.depth].position);
    d.add(part.flight.velocity);
}

// Turns the view by small angles about its up and right axes.
void turn(Viewpoint &vp, double yaw, double pitch)
{
    const Vec3 f = vp.forward, r = vp.right, u = vp.up;
    vp.forward = {f.x * std::cos(yaw) + r.x * std::sin(yaw), f.y * std::cos(yaw) + r.y * std::sin(yaw),
                  f.z * std::cos(yaw) + r.z * std::sin(yaw)};
    vec3_cross(vp.right, u, vp.forward);
    const Vec3 f2 = vp.forward;
    vp.forward = {f2.x * std::cos(pitch) + u.x * std::sin(pitch), f2.y * std::cos(pitch) + u.y * std::sin(pitch),
                  f2.z * std::cos(pitch) + u.z * std::sin(pitch)};
    vec3_formalize(vp.forward);
    vec3_cross(vp.up, vp.forward, vp.right);
    vec3_formalize(vp.up);
    vec3_cross(vp.right, vp.up, vp.forward);
}

// A flight that turns full circles (rings and curves cut at the near plane,
// far-out projections), then heads into a galaxy, through it, out again and
// looks back,
// with the cursor wandering: one fingerprint over all of its frames, to show
// that a change to the scene code leaves every result as it was.
template <typename AfterFrame>
void fly(Display *dpy, Window win, MainScreenPart &part, const FrameUniverse &u, Viewpoint &vp, AfterFrame after)
{
    part.flight.velocity = 1;
    for (int i = 0; i < 480; ++i) {
        part.flight.cursorDx = static_cast<int>(200 * std::sin(i * 0.05));
        part.flight.cursorDy = static_cast<int>(150 * std::cos(i * 0.07));
        if (i < 120) {
            turn(vp, 0.0523, 0.031);
        } else if (i == 120) {  // face galaxy 3 from where the viewer stands
            const Vec3 &p = vp.levels[0].position, &g = u.rootChildren[3].position;
            vp.forward = {g.x - p.x, g.y - p.y, g.z - p.z};
            vec3_formalize(vp.forward);
            vp.up = {0, 1, 0};
            vec3_cross(vp.right, vp.up, vp.forward);
            vec3_formalize(vp.right);
            vec3_cross(vp.up, vp.forward, vp.right);
        } else {
            const Vec3 &f = vp.forward;
            vec3_add(vp.levels[vp.depth].position, f.x * 0.01, f.y * 0.01, f.z * 0.01);
            if (i == 380)
                turn(vp, 3.1, 0.1);  // look back at the universe from outside
            else if (i % 50 == 0)
                turn(vp, 0.3, -0.2);
        }
        recorder->clear();
        recording = true;
        frame(dpy, win, part);
        recording = false;
        after();
    }
}

// Inside one galaxy of many stars, as a start in it leaves the viewer:
// turning and drifting towards the centre, the cursor wandering.
template <typename AfterFrame>
void fly_inside(Display *dpy, Window win, MainScreenPart &part, Viewpoint &vp, AfterFrame after)
{
    part.flight.velocity = 1;
    for (int i = 0; i < 40; ++i) {
        part.flight.cursorDx = static_cast<int>(180 * std::sin(i * 0.11));
        part.flight.cursorDy = static_cast<int>(120 * std::cos(i * 0.13));
        turn(vp, 0.021, i < 20 ? 0.013 : -0.017);
        const Vec3 &f = vp.forward;
        vec3_add(vp.levels[vp.depth].position, f.x * 0.004, f.y * 0.004, f.z * 0.004);
        recorder->clear();
        recording = true;
        frame(dpy, win, part);
        recording = false;
        after();
    }
}

std::uint64_t flight_digest(Display *dpy, Window win, MainScreenPart &part, const FrameUniverse &u, Viewpoint &vp)
{
    Digest d;
    fly(dpy, win, part, u, vp, [&] { digest_frame(d, u, vp, part); });
    return d.h;
}

// The pixmap as read back: what a frame shows, whatever requests drew it.
void digest_pixmap(Digest &d, Display *dpy, const MainScreenPart &part)
{
    XImage *image = XGetImage(dpy, part.pixmap, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    const unsigned long mask = image->depth >= 32 ? ~0UL : (1UL << image->depth) - 1;
    for (int y = 0; y < kHeight; ++y) {
        const char *row = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
        if (image->bits_per_pixel == 32) {
            for (int x = 0; x < kWidth; ++x) {
                std::uint32_t p;
                std::memcpy(&p, row + 4 * x, 4);
                d.add(static_cast<std::uint32_t>(p & mask));
            }
        } else {
            for (int x = 0; x < kWidth; ++x)
                d.add(static_cast<std::uint32_t>(XGetPixel(image, x, y) & mask));
        }
    }
    XDestroyImage(image);
}

// The flight with the pixmap read back after every frame.
std::uint64_t pixel_digest(Display *dpy, Window win, MainScreenPart &part, const FrameUniverse &u, Viewpoint &vp)
{
    Digest d;
    fly(dpy, win, part, u, vp, [&] { digest_pixmap(d, dpy, part); });
    return d.h;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Frame and replay CPU time per frame, medians of rounds of frames.
struct Costs {
    long placed;
    double frame, replay, sceneOnly;
    double frameSystem, replaySystem;  // shares spent in the kernel, over all rounds
};

Costs measure(Display *dpy, Window win, MainScreenPart &part, FrameUniverse &universe, bool report)
{
    // Settle the requests the first frames post, then record one frame.
    for (int i = 0; i < 20; ++i)
        frame(dpy, win, part);
    XSync(dpy, False);
    recorder->clear();
    recording = true;
    frame(dpy, win, part);
    recording = false;
    XSync(dpy, False);

    long placed = 0;
    for (const auto &g : universe.contents)
        placed += static_cast<long>(g.size());
    if (report) {
        std::size_t arcs = 0, segmentCalls = 0, strings = 0;
        const std::vector<Recorded> &recorded = recorder->calls;
        for (const Recorded &r : recorded) {
            arcs += r.call == Call::FillArc || r.call == Call::DrawArc || r.call == Call::FillArcs ||
                    r.call == Call::DrawArcs;
            segmentCalls += r.call == Call::DrawSegments;
            strings += r.call == Call::DrawString;
        }
        std::printf("stars in reach: %ld in %zu galaxies\n", placed, universe.rootChildren.size());
        std::printf("X calls per frame: %zu (%zu arcs, %zu segment lists, %zu strings), %zu segments\n",
                    recorded.size(), arcs, segmentCalls, strings, recorder->segments.size());
        // Calls and drawn items by kind: where the server's share goes.
        constexpr const char *kNames[] = {"FillArc",       "DrawArc",     "FillArcs",       "DrawArcs",
                                          "DrawSegments",  "DrawString",  "TextWidth",      "SetLineAttributes",
                                          "FillRectangle", "CopyArea",    "DrawLine",       "SetClip",
                                          "DrawString16",  "TextWidth16", "FillRectangles", "DrawPoints"};
        std::size_t calls[std::size(kNames)] = {}, items[std::size(kNames)] = {};
        for (const Recorded &r : recorded) {
            const auto k = static_cast<std::size_t>(r.call);
            ++calls[k];
            const bool lists = r.call == Call::FillArcs || r.call == Call::DrawArcs || r.call == Call::DrawSegments ||
                               r.call == Call::FillRectangles || r.call == Call::DrawPoints;
            items[k] += lists ? static_cast<std::size_t>(r.v[0]) : 1;
        }
        for (std::size_t k = 0; k < std::size(kNames); ++k)
            if (calls[k] > 0)
                std::printf("  %-18s %6zu calls %7zu items\n", kNames[k], calls[k], items[k]);
    }

    constexpr int kRounds = 15;
    constexpr int kFrames = 40;
    std::vector<double> frameTimes, replayTimes;
    double frameSystem = 0, replaySystem = 0;
    for (int round = 0; round < kRounds; ++round) {
        double t0 = cpu_now(), s0 = system_now();
        for (int i = 0; i < kFrames; ++i) {
            frame(dpy, win, part);
            XSync(dpy, False);
        }
        frameTimes.push_back((cpu_now() - t0) / kFrames);
        frameSystem += system_now() - s0;
        t0 = cpu_now();
        s0 = system_now();
        for (int i = 0; i < kFrames; ++i) {
            replay(dpy);
            XSync(dpy, False);
        }
        replayTimes.push_back((cpu_now() - t0) / kFrames);
        replaySystem += system_now() - s0;
    }
    auto sum = [](const std::vector<double> &v) {
        double total = 0;
        for (const double x : v)
            total += x * kFrames;
        return total;
    };
    std::vector<double> mutedTimes;
    muted = true;
    for (int round = 0; round < kRounds; ++round) {
        const double t0 = cpu_now();
        for (int i = 0; i < kFrames; ++i)
            frame(dpy, win, part);
        mutedTimes.push_back((cpu_now() - t0) / kFrames);
    }
    muted = false;
    return {placed,
            median(frameTimes),
            median(replayTimes),
            median(mutedTimes),
            frameSystem / sum(frameTimes),
            replaySystem / sum(replayTimes)};
}

void build_scene(FrameUniverse &universe, Star &root, Viewpoint &vp, int galaxies, int starsPerGalaxy)
{
    universe.names.clear();  // the stars are made afresh below
    build_frame_universe(universe, root, galaxies, starsPerGalaxy);
    vp = Viewpoint{};
    viewpoint_init(vp, &root);
    vp.levels[0].position = {0, 0.1, -1.6};
}

// One galaxy of that many stars, the viewer inside it.
void build_inside(FrameUniverse &universe, Star &root, Viewpoint &vp, int stars)
{
    build_scene(universe, root, vp, 1, stars);
    enter_first_galaxy(universe, vp);
}

}  // namespace

// usage: frame_bench [--digest | --pixels | --frames [n [inside-stars]] | --scene-only [frames] | --scale |
// --big-galaxy |
//                     --inside [stars] | galaxies stars-per-galaxy]
int main(int argc, char **argv)
{
    // --scene-only [frames]: just the scene code, X calls skipped, for a profiler.
    // --digest: a fingerprint of every result of a flight, nothing timed.
    // --pixels: a fingerprint of the pixmap after every frame of that flight,
    //   and one of a flight inside a galaxy of 65,536 stars.
    // --inside [stars]: the frame and its replay with the viewer inside one
    //   galaxy of that many stars (default 16,384).
    // --scale: the frame cost at about 1k, 5k and 20k stars in reach.
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool sceneOnly = mode == "--scene-only";
    const bool digestOnly = mode == "--digest";
    const bool pixelsOnly = mode == "--pixels";
    const bool scale = mode == "--scale";
    // --big-galaxy: one galaxy of 4,096 stars in view (a raised maxStars)
    // against the default scene of 20 galaxies of 256, in the same run.
    const bool big = mode == "--big-galaxy";
    int galaxies = 20, starsPerGalaxy = 256;
    if (argc > 2 && mode[0] != '-') {
        galaxies = std::atoi(argv[1]);
        starsPerGalaxy = std::atoi(argv[2]);
        if (galaxies < 1 || starsPerGalaxy < 1) {
            std::fprintf(stderr, "frame_bench: galaxies and stars per galaxy must be at least 1\n");
            return 1;
        }
    }
    Display *dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        std::fprintf(stderr, "frame_bench: no X server (run it under xvfb-run -a)\n");
        return 1;
    }
    const Window win = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, kWidth, kHeight, 0, 0, 0);
    XMapWindow(dpy, win);
    XSync(dpy, False);

    static MainScreenPart part{};
    setup_part(part, dpy, win);
    Star &root = part.universe->root;
    FrameUniverse universe;
    Viewpoint &vp = part.flight.viewpoint;  // the scene flies the part's own viewpoint
    build_scene(universe, root, vp, galaxies, starsPerGalaxy);

    if (digestOnly) {
        std::printf("flight digest: %016llx\n",
                    static_cast<unsigned long long>(flight_digest(dpy, win, part, universe, vp)));
        return 0;
    }

    if (pixelsOnly) {
        std::printf("pixel digest: %016llx\n",
                    static_cast<unsigned long long>(pixel_digest(dpy, win, part, universe, vp)));
        build_inside(universe, root, vp, 65536);
        Digest inside;
        fly_inside(dpy, win, part, vp, [&] { digest_pixmap(inside, dpy, part); });
        std::printf("pixel digest inside 65536 stars: %016llx\n", static_cast<unsigned long long>(inside.h));
        return 0;
    }

    if (mode == "--inside") {
        const int stars = argc > 2 ? std::max(1, std::atoi(argv[2])) : 16384;
        build_inside(universe, root, vp, stars);
        const Costs c = measure(dpy, win, part, universe, true);
        std::printf("inside one galaxy: client CPU per frame %.3f ms, raw replay %.3f ms, scene code alone %.3f ms\n",
                    c.frame * 1e3, c.replay * 1e3, c.sceneOnly * 1e3);
        XCloseDisplay(dpy);
        return 0;
    }

    if (mode == "--frames") {  // whole frames with their X calls, for a profiler; inside a galaxy of so many stars
        const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;
        if (argc > 3)
            build_inside(universe, root, vp, std::max(1, std::atoi(argv[3])));
        for (int i = 0; i < frames; ++i)
            frame(dpy, win, part);
        XSync(dpy, False);
        return 0;
    }

    if (sceneOnly) {
        for (int i = 0; i < 20; ++i)
            frame(dpy, win, part);
        muted = true;
        const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5000;
        const double t0 = cpu_now();
        for (int i = 0; i < frames; ++i)
            frame(dpy, win, part);
        std::printf("scene code alone: %.3f ms per frame\n", (cpu_now() - t0) / frames * 1e3);
        return 0;
    }

    if (scale) {
        // The same density of galaxies, more of them: cost per star should hold.
        std::printf("%8s %9s %11s %11s %7s %15s\n", "stars", "galaxies", "frame ms", "replay ms", "ratio",
                    "frame us/star");
        for (const int g : {4, 20, 80}) {
            build_scene(universe, root, vp, g, 256);
            const Costs c = measure(dpy, win, part, universe, false);
            std::printf("%8ld %9d %11.3f %11.3f %7.2f %15.4f\n", c.placed, g, c.frame * 1e3, c.replay * 1e3,
                        c.frame / c.replay, c.frame * 1e6 / static_cast<double>(c.placed));
        }
        XCloseDisplay(dpy);
        return 0;
    }

    if (big) {
        // Five measurements of each, alternating; each a median of rounds.
        std::vector<double> baseFrames, oneFrames, ratios;
        long basePlaced = 0, onePlaced = 0;
        for (int i = 0; i < 5; ++i) {
            build_scene(universe, root, vp, galaxies, starsPerGalaxy);
            const Costs base = measure(dpy, win, part, universe, false);
            build_scene(universe, root, vp, 1, 4096);
            const Costs one = measure(dpy, win, part, universe, false);
            basePlaced = base.placed;
            onePlaced = one.placed;
            baseFrames.push_back(base.frame * 1e3);
            oneFrames.push_back(one.frame * 1e3);
            ratios.push_back(one.frame / base.frame);
        }
        for (auto *v : {&baseFrames, &oneFrames, &ratios})
            std::sort(v->begin(), v->end());
        const auto show = [](const char *what, long placed, const std::vector<double> &v) {
            std::printf("%-22s %6ld stars: client CPU per frame %.3f / %.3f / %.3f ms (min/median/max)\n", what, placed,
                        v.front(), v[v.size() / 2], v.back());
        };
        show("20 galaxies of 256", basePlaced, baseFrames);
        show("1 galaxy of 4096", onePlaced, oneFrames);
        std::printf("ratio one galaxy of 4096 / default scene: %.2f / %.2f / %.2f\n", ratios.front(),
                    ratios[ratios.size() / 2], ratios.back());
        XCloseDisplay(dpy);
        return 0;
    }

    const Costs c = measure(dpy, win, part, universe, true);
    std::printf("client CPU per frame: %.3f ms (median of 15 rounds of 40 frames)\n", c.frame * 1e3);
    std::printf("raw replay of the same calls: %.3f ms\n", c.replay * 1e3);
    std::printf("ratio frame / replay: %.2f\n", c.frame / c.replay);
    std::printf("scene code alone (X calls skipped): %.3f ms\n", c.sceneOnly * 1e3);
    std::printf("share in the kernel (request writes, syncs): frame %.0f %%, replay %.0f %%\n", c.frameSystem * 100,
                c.replaySystem * 100);
    XCloseDisplay(dpy);
    return 0;
}
