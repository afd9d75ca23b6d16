#include "render/galaxy_rules.h"

#include "render/context.h"

void mark_for_entry(RenderContext &rc, Star *galaxy, double distance)
{
    const double r = galaxy->viewScale;
    if (galaxy->parent != rc.topLevel->galaxy || !(distance < kEnterRatio * r))
        return;
    rc.enterGalaxy = galaxy;
    rc.enterScale = r;
    // The viewer seen from the galaxy, in its own units, on the fixed axes.
    const Vec3 &p = galaxy->viewPosition;
    rc.enterPosition = {-(p.x / r), -(p.y / r), -(p.z / r)};
}

namespace {

bool to_release(const Star &galaxy, double apparentSize, const Star *deeper, const Star *root)
{
    // A galaxy that holds the next stack level (the viewer left it faster
    // than one level per frame) keeps its stars until that level is left:
    // freeing them would leave the stack, and what was picked inside it,
    // pointing into freed records.
    const bool holdsStack = deeper != nullptr && deeper->parent == &galaxy;
    return &galaxy != root && !holdsStack && apparentSize < kRequestSize && galaxy.request == REQUEST_NONE;
}

}  // namespace

bool contents_drawn(const Star &galaxy, double apparentSize, const Star *deeper, const Star *root)
{
    return galaxy.scanned && !to_release(galaxy, apparentSize, deeper, root);
}

bool post_request(Star &galaxy, double apparentSize, const Star *deeper, const Star *root)
{
    if (galaxy.scanned) {
        if (to_release(galaxy, apparentSize, deeper, root)) {
            galaxy.request = REQUEST_RELEASE;
            return false;
        }
        return true;
    }
    if (apparentSize > kRequestSize && galaxy.request == REQUEST_NONE)
        galaxy.request = REQUEST_SCAN;
    return false;
}
