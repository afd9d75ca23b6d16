// A test library loaded with LD_PRELOAD into the program under test: it
// holds or slows down the status calls (lstat) for paths under a directory
// the test names, and on request the opening of such paths too, so that a
// test can play a slow or stuck file system.
//
//   DIRNAUT_HOLD_WITHIN    the paths affected: those that contain it and go
//                          on to another component after it ("/a/" holds
//                          /a/b/x but not /a/b itself)
//   DIRNAUT_HOLD_UNTIL     a file: each affected call waits until it exists
//   DIRNAUT_HOLD_DELAY_US  microseconds each affected call takes at least
//   DIRNAUT_HOLD_OPEN      a file: opening an affected path is held too, and
//                          creates this file first, to tell the test

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

void pause_micros(long micros)
{
    timespec t{micros / 1000000, (micros % 1000000) * 1000};
    while (nanosleep(&t, &t) != 0) {
    }
}

using Open = int (*)(const char *, int, ...);

Open real_open()
{
    static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
    return real;
}

bool affected(const char *path)
{
    const char *within = std::getenv("DIRNAUT_HOLD_WITHIN");
    const char *at = within != nullptr && path != nullptr ? std::strstr(path, within) : nullptr;
    return at != nullptr && std::strchr(at + std::strlen(within), '/') != nullptr;
}

void hold(const char *path)
{
    if (!affected(path))
        return;
    if (const char *delay = std::getenv("DIRNAUT_HOLD_DELAY_US"))
        pause_micros(std::atol(delay));
    if (const char *until = std::getenv("DIRNAUT_HOLD_UNTIL"))
        while (access(until, F_OK) != 0)
            pause_micros(5000);
}

}  // namespace

extern "C" int lstat(const char *path, struct stat *st)
{
    using Lstat = int (*)(const char *, struct stat *);
    static const auto real = reinterpret_cast<Lstat>(dlsym(RTLD_NEXT, "lstat"));
    hold(path);
    return real(path, st);
}

extern "C" int open(const char *path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    if (const char *told = std::getenv("DIRNAUT_HOLD_OPEN"); told != nullptr && affected(path)) {
        const int fd = real_open()(told, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            close(fd);
        hold(path);
    }
    return real_open()(path, flags, mode);
}
