#include "navigation/route.h"

#include <cstring>

#include "universe/star.h"

bool galaxy_holds(const char *galaxyPath, std::string_view target)
{
    const std::size_t n = std::strlen(galaxyPath);
    if (n == 0)
        return false;
    const std::string_view dir(galaxyPath, n - 1);  // without its "/"
    if (target.substr(0, dir.size()) != dir)
        return false;
    return dir.empty() || target.size() == dir.size() || target[dir.size()] == '/';
}

Component next_component(const char *galaxyPath, std::string_view target)
{
    const std::size_t from = std::strlen(galaxyPath);
    if (from >= target.size())
        return {target.size(), target.size(), true};
    const std::size_t to = target.find('/', from);
    if (to == std::string_view::npos)
        return {from, target.size(), true};
    return {from, to, false};
}

const Star *child_named(const Star &galaxy, std::string_view name)
{
    for (int i = 0; i < galaxy.childCount; ++i) {
        const Star &c = galaxy.children[i];
        if (c.name != nullptr && name == c.name)
            return &c;
    }
    return nullptr;
}
