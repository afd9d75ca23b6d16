#include "universe/rescan.h"

#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "universe/link_path.h"
#include "universe/release.h"

namespace {

bool same_entry(const Star &old, const Star &fresh)
{
    return old.kind == fresh.kind && old.readable == fresh.readable;
}

// For every fresh record, the index of the old record of the same entry, or -1.
std::vector<int> match_entries(const Star &g, const ScanResult &fresh)
{
    std::unordered_map<std::string_view, int> byName;
    byName.reserve(static_cast<std::size_t>(g.childCount));
    for (int j = 0; j < g.childCount; ++j)
        byName.emplace(g.children[j].name, j);
    std::vector<int> match(static_cast<std::size_t>(fresh.count), -1);
    for (int i = 0; i < fresh.count; ++i) {
        const Star &f = fresh.children[i];
        const auto at = byName.find(f.name);
        if (at != byName.end() && same_entry(g.children[at->second], f))
            match[static_cast<std::size_t>(i)] = at->second;
    }
    return match;
}

Star *span_of(Star &g, int levelsUp)
{
    Star *span = &g;
    for (int up = levelsUp; up > 0 && span->parent != nullptr; --up)
        span = span->parent;
    return span;
}

bool same_place(const Star &a, const Star &b)
{
    return a.size == b.size && a.position.x == b.position.x && a.position.y == b.position.y &&
           a.position.z == b.position.z;
}

// The fresh placement of an entry, into the record that stays.
void take_placement(Star &into, Star &fresh, Star &g, int spanLevel)
{
    into.position = fresh.position;
    into.size = fresh.size;
    into.colorSeed = fresh.colorSeed;
    switch (into.kind) {
    case STAR_PLANET:
        into.fileSize = fresh.fileSize;
        break;
    case STAR_GALAXY:
        into.axis1 = fresh.axis1;
        into.axis2 = fresh.axis2;
        break;
    case STAR_WORMHOLE:
        // The link may point elsewhere now; the fresh record frees the old one.
        std::swap(into.linkComponents, fresh.linkComponents);
        into.startTangent = fresh.startTangent;
        into.endTangent = fresh.endTangent;
        into.spanGalaxy = span_of(g, spanLevel);
        break;
    }
}

// Wormholes below a galaxy that moved to a new record name it as their span.
void retarget_spans(Star &galaxy, const Star *from, Star *to)
{
    if (!galaxy.scanned)
        return;
    for (int i = 0; i < galaxy.childCount; ++i) {
        Star &s = galaxy.children[i];
        if (s.kind == STAR_WORMHOLE && s.spanGalaxy == from)
            s.spanGalaxy = to;
        else if (s.kind == STAR_GALAXY)
            retarget_spans(s, from, to);
    }
}

// The old record's state goes to the fresh record of the same entry; the old
// one is left owning nothing but what the fresh record replaces.
void carry_state(Star &old, Star &fresh)
{
    fresh.viewPosition = old.viewPosition;
    fresh.viewScale = old.viewScale;
    fresh.level = old.level;
    if (old.kind != STAR_GALAXY)
        return;
    fresh.scanned = old.scanned;
    fresh.request = old.request;
    fresh.listed = old.listed;
    fresh.children = old.children;
    fresh.childCount = old.childCount;
    for (int i = 0; i < fresh.childCount; ++i)
        fresh.children[i].parent = &fresh;
    retarget_spans(fresh, &old, &fresh);
    old.scanned = 0;
    old.children = nullptr;
    old.childCount = 0;
}

template <typename S>
S *follow(const StarMoves &moves, S *s)
{
    const Star *begin = moves.oldBlock;
    const Star *end = begin + moves.oldCount;
    for (const Star *up = s; up != nullptr; up = up->parent) {
        if (up < begin || up >= end)
            continue;
        Star *to = moves.movedTo[static_cast<std::size_t>(up - begin)];
        // The record itself moved; a star below it stayed where it was.
        if (up == s)
            return to;
        return to != nullptr ? s : nullptr;
    }
    return s;
}

}  // namespace

Star *follow_move(const StarMoves &moves, Star *s)
{
    return follow(moves, s);
}

const Star *follow_move(const StarMoves &moves, const Star *s)
{
    return follow(moves, s);
}

RescanChange merge_scan(Star &g, ScanResult &fresh, const StarHolders &holders)
{
    RescanChange change;
    if (!g.scanned) {
        change.added = fresh.count;
        adopt_scan(g, fresh);
        return change;
    }
    const std::vector<int> match = match_entries(g, fresh);
    for (const int j : match)
        change.kept += j >= 0 ? 1 : 0;
    change.added = fresh.count - change.kept;
    change.removed = g.childCount - change.kept;
    g.listed = fresh.listed;

    if (change.added == 0 && change.removed == 0) {
        // The same entries: every record stays where it is.
        for (int i = 0; i < fresh.count; ++i) {
            Star &kept = g.children[match[static_cast<std::size_t>(i)]];
            change.replaced = change.replaced || !same_place(kept, fresh.children[i]);
            take_placement(kept, fresh.children[i], g, fresh.spanLevels[static_cast<std::size_t>(i)]);
        }
        drop_scan(fresh);
        return change;
    }

    // The fresh block, hung under g as a first scan would hang it.
    Star *const oldBlock = g.children;
    const int oldCount = g.childCount;
    StarMoves moves{oldBlock, oldCount, std::vector<Star *>(static_cast<std::size_t>(oldCount), nullptr)};
    for (int i = 0; i < fresh.count; ++i) {
        Star &f = fresh.children[i];
        f.parent = &g;
        if (f.kind == STAR_WORMHOLE)
            f.spanGalaxy = span_of(g, fresh.spanLevels[static_cast<std::size_t>(i)]);
        const int j = match[static_cast<std::size_t>(i)];
        if (j >= 0) {
            change.replaced = change.replaced || !same_place(oldBlock[j], f);
            carry_state(oldBlock[j], f);
            moves.movedTo[static_cast<std::size_t>(j)] = &f;
        }
    }
    g.children = fresh.children;
    g.childCount = fresh.count;
    change.moved = true;
    if (holders.letGo != nullptr)
        holders.letGo(holders.client, moves);

    // Nothing points at the old records any more.
    for (int j = 0; j < oldCount; ++j)
        free_star_contents(oldBlock[j]);
    std::free(oldBlock);
    fresh = ScanResult{};
    return change;
}
