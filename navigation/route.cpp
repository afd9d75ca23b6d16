/*
 * Turns flyTo text and stars into normalised absolute targets, and tells how a target runs through
 * the galaxy tree: which galaxy holds it, its next component below one, a child by name, and how
 * far the stack has got. Galaxy paths end in "/" and targets do not (except "/"), which the prefix
 * tests rely on.
 */
#include "navigation/route.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "universe/star.h"

namespace {

// Text handling is done on std::string: a target is copied out into plain
// memory once it is normalised.
char *dup_text(std::string_view s)
{
    char *p = static_cast<char *>(std::malloc(s.size() + 1));
    if (p != nullptr) {
        std::memcpy(p, s.data(), s.size());
        p[s.size()] = '\0';
    }
    return p;
}

// "/" and the components of text, "." dropped and ".." going up (never above "/").
std::string lexical(std::string_view text)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = text.find('/', i);
        if (j == std::string_view::npos)
            j = text.size();
        const std::string_view c = text.substr(i, j - i);
        if (c == "..") {
            // ".." cuts back to the last "/": "/a/b" becomes "/a"; at the top rfind finds nothing
            // and out empties, so ".." never climbs above "/".
            const std::size_t cut = out.rfind('/');
            out.resize(cut == std::string::npos ? 0 : cut);
        } else if (!c.empty() && c != ".") {
            out += '/';
            out += c;
        }
        i = j + 1;
    }
    // Text whose components all drop out, such as "." or "/..", gives "/".
    return out.empty() ? std::string("/") : out;
}

// The directory part resolved by the file system (links followed) when it
// exists, the last component kept as it is, so that a link itself stays the
// target.
std::string resolved(const std::string &path)
{
    const std::size_t cut = path.rfind('/');
    const std::string last = path.substr(cut + 1);
    if (last == "." || last == "..") {
        char *real = realpath(path.c_str(), nullptr);
        std::string out = real != nullptr ? lexical(real) : lexical(path);
        std::free(real);
        return out;
    }
    // A path right under "/" has its cut at 0, so "/tmp" has "/" as its directory; when realpath
    // fails, as for a directory that does not exist, the lexical path stands as it is.
    const std::string dir = cut == 0 ? std::string("/") : path.substr(0, cut);
    char *real = realpath(dir.c_str(), nullptr);
    std::string out = real != nullptr ? lexical(std::string(real) + "/" + last) : lexical(path);
    std::free(real);
    return out;
}

}  // namespace

char *autopilot_target(const char *param, const char *base)
{
    // Base ends in "/", so the join doubles a "/"; lexical drops the empty component that makes.
    std::string path = param[0] == '/' ? std::string(param) : std::string(base) + "/" + param;
    return dup_text(resolved(lexical(path)));
}

char *star_target(const Star *star)
{
    if (star == nullptr)
        return nullptr;
    // A galaxy stands for its own path; a star with no parent stands for "/".
    if (star->kind == STAR_GALAXY || star->parent == nullptr)
        return dup_text(lexical(star->kind == STAR_GALAXY ? star->path : "/"));
    // The parent's path ends in "/", so appending the name gives the star's path, e.g. "/a/" and
    // "x" give "/a/x".
    return dup_text(lexical(std::string(star->parent->path) + star->name));
}

bool galaxy_holds(const char *galaxyPath, std::string_view target)
{
    const std::size_t n = std::strlen(galaxyPath);
    if (n == 0)
        return false;
    // "/a/" gives "/a", which holds "/a" and "/a/b" but not "/ab"; "/" gives an empty dir, which
    // holds every target.
    const std::string_view dir(galaxyPath, n - 1);  // without its "/"
    if (target.substr(0, dir.size()) != dir)
        return false;
    return dir.empty() || target.size() == dir.size() || target[dir.size()] == '/';
}

Component next_component(const char *galaxyPath, std::string_view target)
{
    const std::size_t from = std::strlen(galaxyPath);
    // The galaxy's path length is where its child's name starts: "/a/" and "/a/b/c" give [3, 4),
    // "b", not last; target "/a" against "/a/" gives an empty last component at the end.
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
        // Children without a name never match.
        if (c.name != nullptr && name == c.name)
            return &c;
    }
    return nullptr;
}

int route_stage(const Viewpoint &vp, std::string_view target)
{
    int stage = 0;
    for (int i = 1; i <= vp.depth; ++i)
        stage += vp.levels[i].galaxy != nullptr && galaxy_holds(vp.levels[i].galaxy->path, target) ? 1 : -1;
    return stage;
}
