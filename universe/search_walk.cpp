#include "universe/search_walk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "universe/entry_kind.h"

namespace {

void close_current(SearchWalk &walk)
{
    if (walk.open != nullptr)
        closedir(walk.open);
    walk.open = nullptr;
}

// Opens the next pending directory; it is skipped when it cannot be opened.
void open_next(SearchWalk &walk)
{
    walk.current = std::move(walk.pending.front());
    walk.pending.pop_front();
    walk.shownSoFar = 0;
    const int fd = open(walk.current.path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;  // unreadable after all, gone, or replaced by a link
    walk.open = fdopendir(fd);
    if (walk.open == nullptr)
        close(fd);
}

// The entry's type bits from the listing, or from its own status where the
// file system gives none; false when it cannot be told.
bool entry_mode(DIR *dir, const dirent &entry, struct stat &st)
{
    if (entry.d_type != DT_UNKNOWN) {
        st.st_mode = DTTOIF(entry.d_type);
        return true;
    }
    return fstatat(dirfd(dir), entry.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Whether the universe would open this directory: it tells readable ones by
// their permission bits, as a scan does.
bool opened_by_universe(DIR *dir, const dirent &entry, uid_t user)
{
    struct stat st;
    return fstatat(dirfd(dir), entry.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
           galaxy_readable(st.st_mode, st.st_uid, user) != 0;
}

void keep_hit(SearchWalk &walk, SearchHit hit)
{
    ++walk.found;
    // Met later than every kept hit of its rank, so it goes after them.
    const auto at = std::upper_bound(walk.best.begin(), walk.best.end(), hit.rank,
                                     [](MatchRank r, const SearchHit &h) { return r < h.rank; });
    if (at - walk.best.begin() >= kSearchShown)
        return;
    walk.best.insert(at, std::move(hit));
    if (walk.best.size() > static_cast<std::size_t>(kSearchShown))
        walk.best.pop_back();
}

// One listed entry of the current directory.
void visit(SearchWalk &walk, const dirent &entry)
{
    if (entry.d_name[0] == '.')
        return;  // never shown, never descended into
    struct stat st;
    StarKind kind;
    const bool inRoot = walk.current.path == "/";
    if (!entry_mode(walk.open, entry, st) || !classify_entry(st.st_mode, inRoot, kind))
        return;
    const std::size_t nameLength = std::strlen(entry.d_name);
    if (walk.current.path.size() + nameLength >= PATH_MAX)
        return;  // a scan skips, uncounted, the paths the system would refuse
    // The universe keeps a directory's first maxStars shown entries in
    // listing order.
    const bool beyond = walk.current.beyond || walk.shownSoFar >= walk.maxStars;
    ++walk.shownSoFar;
    std::string path = walk.current.path + entry.d_name;
    if (kind == STAR_GALAXY) {
        path += '/';
        if (opened_by_universe(walk.open, entry, walk.user))
            walk.pending.push_back({path, walk.current.depth + 1, beyond});
    }
    const MatchRank rank = match_rank(fold_case(entry.d_name, nameLength), walk.foldedQuery);
    if (rank != MatchRank::Miss)
        keep_hit(walk, {std::move(path), rank, walk.current.depth, walk.walked, beyond});
}

}  // namespace

void search_start(SearchWalk &walk, const std::string &start, const std::string &query, int maxStars, uid_t user)
{
    search_stop(walk);
    walk = SearchWalk{};
    walk.foldedQuery = fold_case(query.data(), query.size());
    walk.maxStars = maxStars;
    walk.user = user;
    if (!walk.foldedQuery.empty())
        walk.pending.push_back({start, 1, false});
}

int search_step(SearchWalk &walk, int budget)
{
    int n = 0;
    while (n < budget) {
        if (walk.open == nullptr) {
            if (walk.pending.empty())
                break;
            open_next(walk);
        } else if (const dirent *entry = readdir(walk.open)) {
            visit(walk, *entry);
        } else {
            close_current(walk);
            continue;
        }
        ++n;
        ++walk.walked;
    }
    return n;
}

bool search_done(const SearchWalk &walk)
{
    return walk.open == nullptr && walk.pending.empty();
}

void search_stop(SearchWalk &walk)
{
    close_current(walk);
    walk.pending.clear();
}
