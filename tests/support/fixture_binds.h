#pragma once

// The system directories bound into a private root whose tree is a fixture,
// so that a program chrooted there loads and reaches the X server. The list
// is scripts/lib/fixture_root.sh's, which the build reads.

#include <span>

namespace fixture {

std::span<const char *const> system_binds();

}  // namespace fixture
