#pragma once

// Files and commands for the checks of the shipped program.

#include <ftw.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/read_file.h"

namespace package {

inline std::string source_path(const std::string &rel)
{
    return std::string(DIRNAUT_SOURCE_DIR) + "/" + rel;
}

inline std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The files (and symbolic links) below root, as paths relative to it.
inline std::set<std::string> files_under(const std::string &root)
{
    static std::set<std::string> *collected;
    static std::size_t prefix;
    std::set<std::string> files;
    collected = &files;
    prefix = root.size();
    nftw(
        root.c_str(),
        [](const char *path, const struct stat *, int type, struct FTW *) {
            if (type == FTW_F || type == FTW_SL)
                collected->insert(std::string(path).substr(prefix));
            return 0;
        },
        16, FTW_PHYS);
    return files;
}

inline void remove_tree(const std::string &root)
{
    nftw(
        root.c_str(), [](const char *path, const struct stat *, int, struct FTW *) { return ::remove(path); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

inline std::string trim(const std::string &s)
{
    const std::size_t a = s.find_first_not_of(" \t");
    const std::size_t b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// A row of the README's key table: | `event` | `actions` | effect |, the
// backticks dropped.
struct KeyRow {
    std::string event, actions, effect;
};
inline std::vector<KeyRow> readme_key_rows()
{
    const auto code = [](const std::string &cell) {
        const std::string c = trim(cell);
        return c.size() >= 2 && c.front() == '`' && c.back() == '`' ? c.substr(1, c.size() - 2) : c;
    };
    std::vector<KeyRow> rows;
    bool inKeys = false;
    for (const std::string &line : lines_of(read_file(source_path("README.md")))) {
        if (line.rfind("## ", 0) == 0)
            inKeys = line == "## Keys and buttons";
        if (!inKeys || line.rfind("| `", 0) != 0)
            continue;
        const std::size_t second = line.find(" | ", 1);
        const std::size_t third = line.find(" | ", second + 3);
        if (third == std::string::npos)
            return {};  // a broken row: no table at all
        const std::size_t end = line.rfind(" |");
        rows.push_back({code(line.substr(1, second - 1)), code(line.substr(second + 3, third - second - 3)),
                        trim(line.substr(third + 3, end - third - 3))});
    }
    return rows;
}

// An app-defaults file: its comment header ("!" lines) and what follows.
struct AppDefaults {
    std::size_t headerLines = 0;
    std::vector<std::string> resources;
};
inline AppDefaults split_app_defaults(const std::string &text)
{
    AppDefaults file;
    const std::vector<std::string> lines = lines_of(text);
    while (file.headerLines < lines.size() && lines[file.headerLines].rfind('!', 0) == 0)
        ++file.headerLines;
    file.resources.assign(lines.begin() + static_cast<long>(file.headerLines), lines.end());
    return file;
}

// Where an app-defaults file goes when installed under prefix: Dirnaut, or
// the navigator profile's Dirnaut-navigator beside it.
inline std::string app_defaults_path(const std::string &prefix, const std::string &file = "Dirnaut")
{
    const std::string dir = DIRNAUT_APPDEFAULTDIR;
    return (dir[0] == '/' ? dir : prefix + "/" + dir) + "/" + file;
}

// Every file an installation under prefix holds.
inline std::set<std::string> installed_files(const std::string &prefix)
{
    return {
        prefix + "/bin/dirnaut",
        app_defaults_path(prefix),
        prefix + "/share/man/man1/dirnaut.1",
        app_defaults_path(prefix, "Dirnaut-navigator"),
        prefix + "/share/applications/dirnaut.desktop",
        prefix + "/share/icons/hicolor/scalable/apps/dirnaut.svg",
        prefix + "/share/metainfo/example.dirnaut.dirnaut.metainfo.xml",
    };
}

// Runs a shell command; its standard output (and error, with 2>&1 in the
// command) and its exit status.
struct CommandResult {
    int status = -1;
    std::string out;
};
inline CommandResult run(const std::string &command)
{
    CommandResult r;
    std::FILE *p = popen(command.c_str(), "r");
    if (p == nullptr)
        return r;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        r.out.append(buf, n);
    const int rc = pclose(p);
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return r;
}

}  // namespace package
