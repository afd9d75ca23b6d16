#include "universe/scan_dir.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "universe/children_block.h"
#include "universe/entry_kind.h"
#include "universe/hook.h"
#include "universe/link_path.h"
#include "universe/placement.h"
#include "universe/release.h"
#include "universe/rescan.h"

namespace {

constexpr std::size_t kTextPerStar = sizeof(dirent::d_name) + PATH_MAX + 1;

// A scan builds its stars in the scratch, so the galaxy's own array is
// allocated once, at its final size. Made for the limit of the scan, and
// made again only when a scan comes with another. Names and paths are written
// one after another into the text until the block is made; only the bytes a
// scan writes are ever touched, so the pages of the room a large limit
// reserves are never taken unless a scan fills them.
bool ensure_scratch(ScanScratch &scratch, int maxStars)
{
    if (scratch.capacity == maxStars)
        return true;
    free_scan_scratch(scratch);
    scratch.stars = static_cast<Star *>(std::malloc(sizeof(Star) * static_cast<std::size_t>(maxStars)));
    scratch.text = static_cast<char *>(std::malloc(kTextPerStar * static_cast<std::size_t>(maxStars)));
    if (scratch.stars == nullptr || scratch.text == nullptr)
        return false;
    scratch.capacity = maxStars;
    return true;
}

// A scan of more stars than this gives its scratch back when it ends: the
// pages it filled would otherwise stay with the program for the rest of the
// run, as much again as the galaxy's own block. Smaller scans keep it.
constexpr int kScratchKept = 4096;

struct ScanContext {
    const ScanJob &job;
    ScanScratch &scratch;
    std::size_t pathLength;
    bool inRoot;
    char *text;  // where the next name or path goes in the scratch text
    // Paths are formed in buffers as large as the system accepts. An entry
    // whose path would not fit is skipped rather than cut short: a truncated
    // path could name another file, and the kernel refuses longer paths anyway.
    char fullPath[PATH_MAX];
    // A link target is at most PATH_MAX - 1 bytes; a full buffer means more.
    char linkTarget[PATH_MAX + 1];
};

void fill_galaxy(Star &s, const struct stat &st, std::size_t fullLength, ScanContext &ctx)
{
    s.path = ctx.text;
    std::memcpy(s.path, ctx.fullPath, fullLength);
    s.path[fullLength] = '/';
    s.path[fullLength + 1] = '\0';
    ctx.text += fullLength + 2;
    s.kind = STAR_GALAXY;
    s.readable = galaxy_readable(st.st_mode, st.st_uid, ctx.job.user);
    s.request = REQUEST_NONE;
}

// The link's span is a level of the job's chain of names, made a galaxy
// when the result is adopted.
bool fill_wormhole(Star &s, ScanContext &ctx, int &spanLevel)
{
    const ssize_t length = readlink(ctx.fullPath, ctx.linkTarget, PATH_MAX);
    if (length < 0 || length >= PATH_MAX)
        return false;
    ctx.linkTarget[length] = '\0';
    s.linkComponents = make_link_components(ctx.linkTarget, static_cast<std::size_t>(length));
    if (s.linkComponents == nullptr)
        return false;
    std::vector<const char *> &names = ctx.scratch.chain;
    if (names.empty())
        for (const std::string &name : ctx.job.chain)
            names.push_back(name.c_str());
    s.kind = STAR_WORMHOLE;
    spanLevel = span_level(names.data(), static_cast<int>(names.size()) - 1, s.linkComponents);
    s.spanGalaxy = nullptr;
    s.target = nullptr;
    s.endTangent = end_tangent(s.linkComponents);
    s.readable = 1;
    return true;
}

// Builds the star for one listed entry in s; distance receives its D. False
// when the entry is not shown.
bool fill_star(Star &s, ScanContext &ctx, const char *name, int &distance, int &spanLevel)
{
    const std::size_t nameLength = std::strlen(name);
    const std::size_t fullLength = ctx.pathLength + nameLength;
    if (fullLength >= sizeof ctx.fullPath)
        return false;
    std::memcpy(ctx.fullPath + ctx.pathLength, name, nameLength + 1);

    struct stat st;
    if (lstat(ctx.fullPath, &st) != 0)
        return false;
    StarKind kind;
    if (!classify_entry(st.st_mode, ctx.inRoot, kind))
        return false;

    s = Star{};
    char *const text = ctx.text;
    s.name = text;
    std::memcpy(s.name, name, nameLength + 1);
    ctx.text += nameLength + 1;

    const NameMetrics m = name_metrics(name);
    bool filled = true;
    spanLevel = -1;
    switch (kind) {
    case STAR_PLANET:
        s.kind = STAR_PLANET;
        s.readable = planet_readable(st.st_mode, st.st_uid, ctx.job.user);
        s.fileSize = st.st_size;
        break;
    case STAR_GALAXY:
        fill_galaxy(s, st, fullLength, ctx);
        break;
    case STAR_WORMHOLE:
        filled = fill_wormhole(s, ctx, spanLevel);
        break;
    }
    if (!filled) {
        ctx.text = text;
        return false;
    }

    place_star(s, m, st.st_size);
    distance = m.distance;
    return true;
}

// Whether an entry met beyond the star limit would have been shown: its type
// from the listing where the file system gives one, else from lstat.
bool would_show(ScanContext &ctx, const dirent &entry)
{
    mode_t mode = DTTOIF(entry.d_type);
    if (entry.d_type == DT_UNKNOWN) {
        const std::size_t nameLength = std::strlen(entry.d_name);
        if (ctx.pathLength + nameLength >= sizeof ctx.fullPath)
            return false;
        std::memcpy(ctx.fullPath + ctx.pathLength, entry.d_name, nameLength + 1);
        struct stat st;
        if (lstat(ctx.fullPath, &st) != 0)
            return false;
        mode = st.st_mode;
    }
    StarKind kind;
    return classify_entry(mode, ctx.inRoot, kind);
}

void discard_stars(Star *stars, int n)
{
    for (int i = 0; i < n; ++i)
        free_star_contents(stars[i]);
}

}  // namespace

int star_limit(int requested)
{
    return requested < 1 ? kDefaultMaxStars : (requested > kMostStars ? kMostStars : requested);
}

ScanJob scan_job(const Star &g, int maxStars)
{
    ScanJob job{g.path, g.readable != 0, maxStars, getuid(), {}};
    for (const Star *s = &g; s != nullptr; s = s->parent)
        job.chain.emplace_back(s->name != nullptr ? s->name : "");
    return job;
}

void free_scan_scratch(ScanScratch &scratch)
{
    std::free(scratch.stars);
    std::free(scratch.text);
    scratch = ScanScratch{};
}

ScanResult scan_directory(const ScanJob &job, ScanScratch &scratch)
{
    ScanResult result;
    if (!job.readable)
        return result;
    result.listed = 0;
    if (!ensure_scratch(scratch, job.maxStars))
        return result;
    // The context holds two path buffers: too large for a worker's stack.
    auto *ctx = new (std::nothrow) ScanContext{job, scratch, job.path.size(), false, scratch.text, {}, {}};
    if (ctx == nullptr)
        return result;
    scratch.chain.clear();
    ctx->inRoot = job.path == "/";
    DIR *dir = ctx->pathLength < sizeof ctx->fullPath ? opendir(job.path.c_str()) : nullptr;
    if (dir == nullptr) {
        delete ctx;  // longer than the system accepts, or unreadable after all
        result.listed = kListingUnread;
        return result;
    }
    std::memcpy(ctx->fullPath, job.path.c_str(), ctx->pathLength);

    // Beyond the limit the listing is only counted, so the info line can say
    // how much of the directory the galaxy holds.
    int n = 0, beyond = 0;
    bool full = false;
    GalaxyEnvelope envelope;
    std::vector<int> spans;
    while (const dirent *entry = readdir(dir)) {
        if (n == job.maxStars && !full) {
            std::fprintf(stderr, "scan_dir: too many stars: %d in %s\n", n, job.path.c_str());
            full = true;
        }
        if (entry->d_name[0] == '.')
            continue;
        if (full) {
            beyond += would_show(*ctx, *entry) ? 1 : 0;
            continue;
        }
        Star &s = scratch.stars[n];
        int distance = 0, span = -1;
        if (!fill_star(s, *ctx, entry->d_name, distance, span))
            continue;
        envelope.include(s.size, distance);
        spans.push_back(span);
        ++n;
    }
    closedir(dir);
    delete ctx;
    result.listed = n + beyond;
    if (n == 0)
        return result;

    fit_stars(scratch.stars, n, envelope);
    result.children = make_children(scratch.stars, n);
    if (result.children == nullptr)
        discard_stars(scratch.stars, n);
    if (n > kScratchKept)
        free_scan_scratch(scratch);
    if (result.children == nullptr)
        return result;
    result.count = n;
    result.spanLevels = std::move(spans);
    return result;
}

void scan_dir(Star *g, int maxStars, ScanScratch &scratch, UniverseHook *hook)
{
    const bool again = g->scanned != 0;
    g->scanned = 1;
    if (hook != nullptr) {
        // Every way out of a scan counts as a change to the tree.
        hook->changed = true;
        if (hook->showNotice != nullptr)
            hook->showNotice(hook->client, g->path);
    }
    ScanResult result = scan_directory(scan_job(*g, maxStars), scratch);
    if (!again) {
        adopt_scan(*g, result);
        return;
    }
    const StarHolders holders = hook != nullptr ? StarHolders{hook->letGo, hook->holder} : StarHolders{};
    const RescanChange change = merge_scan(*g, result, holders);
    if (hook != nullptr)
        hook->replaced = hook->replaced || change.replaced;
}
