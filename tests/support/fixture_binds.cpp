/*
 * Exposes the system directory bind list, compiled in from an include, as a span.
 */
#include "tests/support/fixture_binds.h"

namespace fixture {

std::span<const char *const> system_binds()
{
    // The included file supplies the string literals, so the array's size and the span's length
    // come from that list alone.
    static const char *const binds[] = {
#include "fixture_binds_list.inc"
    };
    return binds;
}

}  // namespace fixture
