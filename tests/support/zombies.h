#pragma once

#include <dirent.h>
#include <sys/types.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// How many children of parent are zombies (state Z in /proc), for the tests
// that start commands and must reap them.
inline int zombie_children_of(pid_t parent)
{
    int n = 0;
    DIR *d = opendir("/proc");
    while (const dirent *e = d != nullptr ? readdir(d) : nullptr) {
        std::ifstream in(std::string("/proc/") + e->d_name + "/stat");
        std::stringstream s;
        s << in.rdbuf();
        const std::string stat = s.str();
        // The name in parentheses may hold blanks: the fields follow its end.
        const std::size_t close = stat.rfind(')');
        char state = 0;
        int ppid = 0;
        if (close != std::string::npos && std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2 &&
            ppid == parent && state == 'Z')
            ++n;
    }
    if (d != nullptr)
        closedir(d);
    return n;
}
