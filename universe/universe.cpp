#include "universe/universe.h"
#include "universe/release.h"

#include <chrono>

#include "universe/rescan.h"

#include "universe/scan_dir.h"
#include "universe/scanner.h"
#include "universe/wormholes.h"

namespace {

// The root's strings are never freed; they live here rather than on the heap.
char rootName[] = "";
char rootPath[] = "/";

// The most stars a galaxy of this universe holds: given to start_universe,
// and read by nothing else than the request pass's scans.
int starLimit = kDefaultMaxStars;

}  // namespace

Star rootGalaxy;

void reset_root_galaxy()
{
    // Called again, it must not leak the tree it had.
    release_galaxy(&rootGalaxy);
    rootGalaxy = Star{};
    rootGalaxy.name = rootName;
    rootGalaxy.kind = STAR_GALAXY;
    rootGalaxy.readable = 1;
    rootGalaxy.size = 1;
    rootGalaxy.path = rootPath;
    rootGalaxy.request = REQUEST_SCAN;
    rootGalaxy.axis1 = Vec3{1, 0, 0};
    rootGalaxy.axis2 = Vec3{0, 0, 1};
}

void start_universe(int maxStars)
{
    starLimit = star_limit(maxStars);
    reset_root_galaxy();
    UniverseHook silent;
    update_universe(silent);
}

namespace {

// The galaxy of the tree that stands for a directory path, or null.
Star *galaxy_at(const std::string &path)
{
    const std::string root = rootGalaxy.path;
    if (path.compare(0, root.size(), root) != 0)
        return nullptr;
    Star *g = &rootGalaxy;
    for (std::size_t from = root.size(); from < path.size();) {
        const std::size_t end = path.find('/', from);
        if (end == std::string::npos)
            return nullptr;
        const std::string name = path.substr(from, end - from);
        Star *next = nullptr;
        for (int i = 0; i < g->childCount && next == nullptr; ++i)
            if (g->children[i].kind == STAR_GALAXY && name == g->children[i].name)
                next = &g->children[i];
        if (next == nullptr)
            return nullptr;
        g = next;
        from = end + 1;
    }
    return g;
}

long long steady_ms()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A finished scan goes to the galaxy still waiting for it; one released or
// forgotten meanwhile is gone, and so is the result. A galaxy read before
// takes the new listing in place.
void take_in(Star *g, ScanResult &result, UniverseHook &hook)
{
    if (g == nullptr || g->request != REQUEST_PENDING) {
        drop_scan(result);
        return;
    }
    hook.replaced = merge_scan(*g, result, hook.holders).replaced || hook.replaced;
    g->request = REQUEST_NONE;
    hook.changed = true;
}

// Starts the galaxy's scan on a worker (or joins the one under way for its
// path) and waits for it as long as the hook allows.
void scan_on_worker(Star *s, UniverseHook &hook)
{
    if (hook.showNotice != nullptr)
        hook.showNotice(hook.client, s->path);
    Scanner &scanner = *hook.scanner;
    scanner.start(scan_job(*s, starLimit));
    s->request = REQUEST_PENDING;
    ScanResult result;
    const long long left = hook.waitEnds - steady_ms();
    if (scanner.wait(s->path, left > 0 ? static_cast<int>(left) : 0) && scanner.take(s->path, result))
        take_in(s, result, hook);
}

}  // namespace

void scan_dir(Star *g, int maxStars, UniverseHook *hook)
{
    const bool again = g->scanned != 0;
    g->scanned = 1;
    if (hook != nullptr) {
        // Every way out of a scan counts as a change to the tree.
        hook->changed = true;
        if (hook->showNotice != nullptr)
            hook->showNotice(hook->client, g->path);
    }
    // The event loop's thread scans here, one scan at a time.
    static ScanScratch scratch;
    ScanResult result = scan_directory(scan_job(*g, maxStars), scratch);
    if (again) {
        const RescanChange change = merge_scan(*g, result, hook != nullptr ? hook->holders : StarHolders{});
        if (hook != nullptr)
            hook->replaced = hook->replaced || change.replaced;
    } else {
        adopt_scan(*g, result);
    }
}

void update_universe(UniverseHook &hook)
{
    hook.changed = false;
    hook.replaced = false;
    // However many scans a pass starts, it waits scanWait at most in all.
    hook.waitEnds = steady_ms() + (hook.scanWait > 0 ? hook.scanWait : 0);
    if (hook.scanner != nullptr)
        for (FinishedScan &done : hook.scanner->take_finished())
            take_in(galaxy_at(done.path), done.result, hook);
    process_requests(&rootGalaxy, hook);
    // A scan still under way shows its notice after every frame.
    if (hook.scanner != nullptr && hook.showNotice != nullptr) {
        const std::string pending = hook.scanner->some_pending();
        if (!pending.empty())
            hook.showNotice(hook.client, pending.c_str());
    }
    if (hook.changed)
        resolve_wormholes(&rootGalaxy);
}

void process_requests(Star *s, UniverseHook &hook)
{
    if (s->kind != STAR_GALAXY)
        return;
    if (s->request == REQUEST_SCAN) {
        if (hook.scanner != nullptr && hook.scanWait >= 0) {
            scan_on_worker(s, hook);
            return;
        }
        scan_dir(s, starLimit, &hook);
    } else if (s->request == REQUEST_RELEASE) {
        release_galaxy(s, &hook);
    } else if (s->request == REQUEST_PENDING) {
        // Taken in when its scan has finished; one read before still serves
        // the requests below it meanwhile.
        if (s->scanned)
            for (int i = 0; i < s->childCount; ++i)
                process_requests(&s->children[i], hook);
        return;
    } else {
        // childCount is read again before every step, never cached.
        for (int i = 0; i < s->childCount; ++i)
            process_requests(&s->children[i], hook);
    }
    s->request = REQUEST_NONE;
}
