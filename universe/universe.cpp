#include "universe/universe.h"
#include "universe/release.h"

#include <chrono>
#include <exception>
#include <new>

#include "universe/rescan.h"
#include "universe/scan_dir.h"
#include "universe/scanner.h"
#include "universe/wormholes.h"

Universe::Universe(int maxStars) : starLimit(star_limit(maxStars))
{
    root.name = rootName_;
    root.kind = STAR_GALAXY;
    root.readable = 1;
    root.size = 1;
    root.path = rootPath_;
    root.request = REQUEST_SCAN;
    root.axis1 = Vec3{1, 0, 0};
    root.axis2 = Vec3{0, 0, 1};
}

Universe::~Universe()
{
    release_galaxy(&root);
    free_scan_scratch(scratch);
}

Universe *make_universe(int maxStars, bool onWorkers)
{
    Universe *u = new (std::nothrow) Universe(maxStars);
    if (u == nullptr || !onWorkers)
        return u;
    try {
        u->scanner = std::make_unique<Scanner>();
    } catch (const std::exception &) {
        delete u;
        return nullptr;
    }
    return u;
}

void start_universe(Universe &u)
{
    UniverseHook silent;  // no notice, and a negative wait: on this thread
    update_universe(u, silent);
}

namespace {

// The galaxy of the tree that stands for a directory path, or null.
Star *galaxy_at(Star &root, const std::string &path)
{
    const std::string rootPath = root.path;
    if (path.compare(0, rootPath.size(), rootPath) != 0)
        return nullptr;
    Star *g = &root;
    for (std::size_t from = rootPath.size(); from < path.size();) {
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
// forgotten meanwhile is gone, and so is the result.
void take_in(Star *g, ScanResult &result, UniverseHook &hook)
{
    if (g == nullptr || g->request != REQUEST_PENDING) {
        drop_scan(result);
        return;
    }
    if (g->scanned) {
        // Read again: the new listing goes in place.
        const RescanChange change = merge_scan(*g, result, StarHolders{hook.letGo, hook.holder});
        hook.replaced = hook.replaced || change.replaced;
    } else {
        adopt_scan(*g, result);
    }
    g->request = REQUEST_NONE;
    hook.changed = true;
}

// Starts the galaxy's scan on a worker (or joins the one under way for its
// path) and waits for it as long as the hook allows.
void scan_on_worker(Scanner &scanner, int starLimit, Star *s, UniverseHook &hook)
{
    if (hook.showNotice != nullptr)
        hook.showNotice(hook.client, s->path);
    scanner.start(scan_job(*s, starLimit));
    s->request = REQUEST_PENDING;
    ScanResult result;
    const long long left = hook.waitEnds - steady_ms();
    if (scanner.wait(s->path, left > 0 ? static_cast<int>(left) : 0) && scanner.take(s->path, result))
        take_in(s, result, hook);
}

}  // namespace

void update_universe(Universe &u, UniverseHook &hook)
{
    hook.changed = false;
    hook.replaced = false;
    // However many scans a pass starts, it waits scanWait at most in all.
    hook.waitEnds = steady_ms() + (hook.scanWait > 0 ? hook.scanWait : 0);
    if (u.scanner != nullptr)
        for (FinishedScan &done : u.scanner->take_finished())
            take_in(galaxy_at(u.root, done.path), done.result, hook);
    process_requests(u, &u.root, hook);
    // A scan still under way shows its notice after every frame.
    if (u.scanner != nullptr && hook.showNotice != nullptr) {
        const std::string pending = u.scanner->some_pending();
        if (!pending.empty())
            hook.showNotice(hook.client, pending.c_str());
    }
    if (hook.changed)
        resolve_wormholes(&u.root);
}

void process_requests(Universe &u, Star *s, UniverseHook &hook)
{
    if (s->kind != STAR_GALAXY)
        return;
    if (s->request == REQUEST_SCAN) {
        if (u.scanner != nullptr && hook.scanWait >= 0) {
            scan_on_worker(*u.scanner, u.starLimit, s, hook);
            return;
        }
        scan_dir(s, u.starLimit, u.scratch, &hook);
    } else if (s->request == REQUEST_RELEASE) {
        release_galaxy(s, &hook);
    } else if (s->request == REQUEST_PENDING) {
        // Taken in when its scan has finished; one read before still serves
        // the requests below it meanwhile.
        if (s->scanned)
            for (int i = 0; i < s->childCount; ++i)
                process_requests(u, &s->children[i], hook);
        return;
    } else {
        // childCount is read again before every step, never cached.
        for (int i = 0; i < s->childCount; ++i)
            process_requests(u, &s->children[i], hook);
    }
    s->request = REQUEST_NONE;
}
