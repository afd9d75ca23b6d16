/*
 * Turns a link's target text into the null-ended component arrays that wormholes keep, then reads
 * those arrays back. It gives the direction the wormhole's curve arrives from and how far up the
 * link's own chain of galaxies the target climbs. free_link_components undoes make_link_components
 * by freeing the first entry's buffer, then the array.
 */
#include "universe/link_path.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "universe/placement.h"
#include "universe/star.h"

int split_link_target(const char *target, char *buffer, char **components)
{
    int n = 0;
    char *out = buffer;
    const char *p = target;
    // An absolute target gets "/" as its own component so span_level can start from the root; e.g.
    // "/a//b/" gives "/", "a", "b" in the buffer "/\0a\0b\0".
    if (*p == '/') {
        components[n++] = out;
        *out++ = '/';
        *out++ = '\0';
        ++p;
    }
    // Text past the last allowed component is dropped, which keeps room for the null entry.
    while (n < kMaxLinkComponents) {
        while (*p == '/')
            ++p;
        if (*p == '\0')
            break;
        components[n++] = out;
        while (*p != '/' && *p != '\0')
            *out++ = *p++;
        *out++ = '\0';
    }
    components[n] = nullptr;
    return n;
}

char **make_link_components(const char *target, std::size_t targetLength)
{
    char *parts[kMaxLinkComponents + 1] = {nullptr};
    char *buffer = nullptr;
    int n = 0;
    // The empty text has no component and needs no buffer.
    if (targetLength > 0) {
        buffer = static_cast<char *>(std::malloc(link_buffer_size(targetLength)));
        if (buffer == nullptr)
            return nullptr;
        n = split_link_target(target, buffer, parts);
        if (n == 0) {  // no component to own the buffer
            std::free(buffer);
            buffer = nullptr;
        }
    }
    auto **components = static_cast<char **>(std::malloc((n + 1) * sizeof(char *)));
    if (components == nullptr) {
        std::free(buffer);
        return nullptr;
    }
    // Entry by entry: the first one now owns the buffer.
    for (int i = 0; i <= n; ++i)
        components[i] = parts[i];
    return components;
}

void free_link_components(char **components)
{
    // The first entry is the start of the shared buffer, or null for an empty target.
    std::free(components[0]);
    std::free(components);
}

Vec3 end_tangent(char *const *components)
{
    const char *last = "";
    for (char *const *c = components; *c != nullptr; ++c)
        last = *c;
    double a = 0, b = 0;
    byte_sum_angles(last, a, b);
    Vec3 t = star_dir(a, b);
    vec3_scale(t, -1);
    return t;
}

int span_level(const char *const *names, int top, char *const *components)
{
    char *const *c = components;
    int level = 0;
    // A leading "/" starts at the root, level top.
    if (*c != nullptr && (*c)[0] == '/') {
        level = top;
        ++c;
    }
    for (; *c != nullptr; ++c) {
        const char *part = *c;
        if (std::strcmp(part, ".") == 0)
            continue;
        // ".." climbs one level but never past the root; at the root it falls through to the name
        // check.
        if (std::strcmp(part, "..") == 0 && level < top) {
            ++level;
            continue;
        }
        // A name steps down only onto the chain's galaxy below; e.g. with names "b", "a", root,
        // "../b/c" reaches 1, then 0, and stops at "c".
        if (level == 0 || std::strcmp(part, names[level - 1]) != 0)
            break;
        --level;
    }
    return level;
}

Star *span_galaxy(Star *const *chain, int top, char *const *components)
{
    std::vector<const char *> names(static_cast<std::size_t>(top) + 1);
    for (int i = 0; i <= top; ++i)
        names[static_cast<std::size_t>(i)] = chain[i]->name;
    return chain[span_level(names.data(), top, components)];
}
