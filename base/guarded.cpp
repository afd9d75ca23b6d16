#include "base/guarded.h"

#include <cstdio>

void report_failure(const char *what, const char *why) noexcept
{
    // Standard error is unbuffered: nothing here allocates.
    std::fprintf(stderr, "%s: %s; skipped\n", what, why);
}
