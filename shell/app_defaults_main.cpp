// Build-time tool: writes the app-defaults file Dirnaut to the first path it
// is given and the navigator profile's file Dirnaut-navigator to the second.

#include <cstdio>

#include "shell/app_defaults.h"
#include "shell/profile.h"

namespace {

bool write_file(const char *path, void (*write)(std::FILE *))
{
    std::FILE *out = std::fopen(path, "w");
    if (out == nullptr) {
        std::perror(path);
        return false;
    }
    write(out);
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: dirnaut_app_defaults Dirnaut-file Dirnaut-navigator-file\n", stderr);
        return 2;
    }
    return write_file(argv[1], write_app_defaults) && write_file(argv[2], write_navigator_defaults) ? 0 : 1;
}
