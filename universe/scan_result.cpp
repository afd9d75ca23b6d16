/*
 * Moves a finished scan's children block into a galaxy, linking each child and wormhole span, or
 * frees it when no galaxy takes it.
 */
#include "universe/scan_result.h"

#include <cstdlib>

#include "universe/release.h"

void adopt_scan(Star &g, ScanResult &result)
{
    g.scanned = 1;
    g.listed = result.listed;
    g.children = result.children;
    g.childCount = result.count;
    for (int i = 0; i < result.count; ++i) {
        Star &s = result.children[i];
        s.parent = &g;
        if (s.kind != STAR_WORMHOLE)
            continue;
        Star *span = &g;
        // Climbs spanLevels[i] parents from g, stopping early at the root.
        for (int up = result.spanLevels[static_cast<std::size_t>(i)]; up > 0 && span->parent != nullptr; --up)
            span = span->parent;
        s.spanGalaxy = span;
    }
    // Emptied so that a later drop_scan on it frees nothing g now owns.
    result = ScanResult{};
}

void drop_scan(ScanResult &result)
{
    for (int i = 0; i < result.count; ++i)
        free_star_contents(result.children[i]);
    std::free(result.children);
    result = ScanResult{};
}
