#include "base/run_command.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// In a child of a threaded process only async-signal-safe calls are made.
[[noreturn]] void fail(int pipe, int error)
{
    (void)!write(pipe, &error, sizeof error);
    _exit(127);
}

// Standard input from /dev/null; where there is none (a chroot without
// /dev), from an empty pipe, which reads as the same end of file.
bool input_from_nothing()
{
    int in = open("/dev/null", O_RDONLY);
    if (in < 0) {
        int ends[2];
        if (pipe(ends) != 0)
            return false;
        close(ends[1]);
        in = ends[0];
    }
    if (in == STDIN_FILENO)
        return true;
    const bool moved = dup2(in, STDIN_FILENO) >= 0;
    close(in);
    return moved;
}

[[noreturn]] void become_command(int pipe, char *const *argv)
{
    if (setsid() < 0)
        fail(pipe, errno);
    const pid_t command = fork();
    if (command < 0)
        fail(pipe, errno);
    if (command > 0)
        _exit(0);  // the command is left to init
    if (!input_from_nothing())
        fail(pipe, errno);
    // The program's X connection, pipes and files are not the command's; the
    // report pipe closes with the exec, so an exec that works reports nothing.
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    execvp(argv[0], argv);
    fail(pipe, errno);
}

}  // namespace

int run_detached(const std::vector<std::string> &words)
{
    if (words.empty())
        return EINVAL;
    // Built before the fork: the child may not allocate.
    std::vector<char *> argv;
    argv.reserve(words.size() + 1);
    for (const std::string &w : words)
        argv.push_back(const_cast<char *>(w.c_str()));
    argv.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return errno;
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return error;
    }
    if (child == 0) {
        close(report[0]);
        become_command(report[1], argv.data());
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Ends once the command has exec'd (the pipe closes) or failed (it writes).
    int error = 0;
    ssize_t n;
    while ((n = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (n == static_cast<ssize_t>(sizeof error))
        return error;
    // Exited before the second fork without a word: count it as not started.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : ECHILD;
}
