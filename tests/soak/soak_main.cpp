// The soak: dirnaut (a sanitizer build) flies for MINUTES under random
// pointer moves, button holds, keys of the default table and window resizes,
// while a background loop creates, deletes and swaps entries in the
// directories it scans. It is traced with strace all along. Fails on a crash,
// a sanitizer report, a stretch of 5 s without an event-loop wait, RSS growth
// above 10 % after the first minute, or any write, creation, change, removal
// or execution of a file.
//
// Usage: dirnaut_soak MINUTES [--real-root] [--program PATH] [--rss-report-only].
// By default the program runs in a private mount namespace whose root is a
// chaos universe; with --real-root it sees the machine's own "/" and the churn
// stays in a scratch directory. --program runs another build of dirnaut (a
// plain one, whose RSS is the program's own). --rss-report-only prints the RSS
// figures without judging them: a sanitizer build's allocator keeps mapping
// heap while the program's live heap stays flat, so its RSS creeps without any
// leak, and scripts/soak judges RSS on a plain build's run instead.
// Needs root (namespace, device nodes, another user's files) and strace;
// without them it exits with 77, the skip status.

#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/harness.h"
#include "tests/soak/chaos_universe.h"
#include "tests/soak/pilot.h"
#include "tests/soak/trace_check.h"
#include "tests/support/fixture_binds.h"

namespace {

constexpr int kSkip = 77;
constexpr double kMaxQuiet = 5.0;
constexpr double kMaxGrowth = 0.10;

double wall_now()
{
    timeval tv;
    gettimeofday(&tv, nullptr);
    return tv.tv_sec + tv.tv_usec / 1e6;
}

void sleep_ms(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// ---- the trace ---------------------------------------------------------------

const char kTraced[] =
    "trace=poll,ppoll,select,pselect6,write,writev,pwrite64,pwritev,pwritev2,sendto,sendmsg,sendmmsg,clone,clone3,"
    "pipe,pipe2,"
    "open,openat,openat2,creat,mkdir,mkdirat,mknod,mknodat,unlink,unlinkat,rmdir,rename,renameat,renameat2,"
    "link,linkat,symlink,symlinkat,chmod,fchmod,fchmodat,chown,fchown,lchown,fchownat,truncate,ftruncate,"
    "utimensat,setxattr,lsetxattr,fsetxattr,removexattr,lremovexattr,fremovexattr,execve,execveat";
// Written buffers are not printed, only the descriptors.
const char kRaw[] = "raw=write,writev,pwrite64,pwritev,pwritev2,sendto,sendmsg,sendmmsg";

pid_t start_strace(pid_t target, const std::string &log)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        const std::string p = std::to_string(target);
        execlp("strace", "strace", "-f", "-ttt", "-qq", "-s", "4096", "-e", kTraced, "-e", kRaw, "-o", log.c_str(),
               "-p", p.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    return pid;
}

// Feeds the lines the trace has gained since the last call.
class TraceReader {
public:
    TraceReader(const std::string &path, soak::TraceCheck &check) : path_(path), check_(check) {}
    void poll()
    {
        std::ifstream in(path_, std::ios::binary);
        in.seekg(offset_);
        std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t start = 0;
        for (std::size_t nl; (nl = chunk.find('\n', start)) != std::string::npos; start = nl + 1)
            check_.feed(chunk.substr(start, nl - start));
        offset_ += static_cast<std::streamoff>(start);
    }

private:
    std::string path_;
    soak::TraceCheck &check_;
    std::streamoff offset_ = 0;
};

// ---- churn in the scanned directories ------------------------------------------

class Churn {
public:
    // Host paths: hostRoot + a path as the program sees it; only directories
    // below allowedTop are touched.
    Churn(std::string hostRoot, std::string allowedTop)
        : hostRoot_(std::move(hostRoot)), allowedTop_(std::move(allowedTop))
    {
    }
    void offer(const std::string &programPath)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dirs_.push_back(hostRoot_ + programPath);
    }
    void run(const std::atomic<bool> &stop)
    {
        std::mt19937 rng(4711);
        while (!stop) {
            std::string dir;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                dir = dirs_.empty() ? allowedTop_ : dirs_[rng() % dirs_.size()];
            }
            mutate(dir, rng);
            sleep_ms(20 + static_cast<int>(rng() % 60));
        }
    }
    long mutations() const { return mutations_; }

private:
    // Never below the system directories bound into the namespace, never
    // outside the tree (links may climb out of it).
    bool allowed(const std::string &dir, std::string &real) const
    {
        char buf[PATH_MAX];
        if (realpath(dir.c_str(), buf) == nullptr)
            return false;
        real = buf;
        if (real != allowedTop_ && real.rfind(allowedTop_ + "/", 0) != 0)
            return false;
        // The mounts: each system directory's whole top directory (/tmp holds
        // only the X socket's mount point), and the harness's own.
        const auto below = [&](const std::string &mount) {
            const std::string b = allowedTop_ + mount.substr(0, mount.find('/', 1));
            return real == b || real.rfind(b + "/", 0) == 0;
        };
        for (const char *bound : fixture::system_binds())
            if (below(bound))
                return false;
        return !below("/proc") && !below("/.dirnaut");
    }

    void mutate(const std::string &dir, std::mt19937 &rng)
    {
        std::string real;
        if (!allowed(dir, real))
            return;
        const int d = open(real.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (d < 0)
            return;
        const std::string a = "churn-" + std::to_string(rng() % 24);
        const std::string b = "churn-" + std::to_string(rng() % 24);
        static const char *const targets[] = {"..", "churn-3", "/", "../../..", "churn-5/../..", "nowhere", "."};
        switch (rng() % 6) {
        case 0: {
            const int fd = openat(d, a.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW, 0644);
            if (fd >= 0) {
                if (ftruncate(fd, static_cast<off_t>(rng() % 3 == 0 ? 1ULL << (rng() % 40) : rng() % 9000)) != 0)
                    break;
                close(fd);
            }
            break;
        }
        case 1:
            if (mkdirat(d, a.c_str(), 0755) == 0)
                close(openat(d, (a + "/inner").c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW, 0644));
            break;
        case 2:
            symlinkat(targets[rng() % 7], d, a.c_str());
            break;
        case 3: {
            // Removed below the checked directory only: churn entries hold
            // nothing but other churn.
            if (unlinkat(d, a.c_str(), 0) != 0) {
                unlinkat(d, (a + "/inner").c_str(), 0);
                unlinkat(d, a.c_str(), AT_REMOVEDIR);
            }
            break;
        }
        default:
            if (renameat2(d, a.c_str(), d, b.c_str(), RENAME_EXCHANGE) != 0)
                renameat(d, a.c_str(), d, b.c_str());
            break;
        }
        close(d);
        ++mutations_;
    }

    std::string hostRoot_, allowedTop_;
    std::mutex mutex_;
    std::vector<std::string> dirs_;
    std::atomic<long> mutations_{0};
};

bool sanitizer_report(const std::string &err)
{
    for (const char *mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: "})
        if (err.find(mark) != std::string::npos)
            return true;
    return false;
}

}  // namespace

int main(int argc, char **argv)
{
    const char *usage = "usage: %s MINUTES [--real-root] [--program PATH] [--rss-report-only]\n";
    if (argc < 2) {
        std::fprintf(stderr, usage, argv[0]);
        return 2;
    }
    const double minutes = std::atof(argv[1]);
    bool realRoot = false, judgeRss = true;
    std::string programPath;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--real-root") == 0) {
            realRoot = true;
        } else if (std::strcmp(argv[i], "--rss-report-only") == 0) {
            judgeRss = false;
        } else if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc) {
            programPath = argv[++i];
        } else {
            std::fprintf(stderr, usage, argv[0]);
            return 2;
        }
    }
    if (geteuid() != 0 || std::system("strace -V >/dev/null 2>&1") != 0) {
        std::puts("soak: needs root and strace; skipped");
        return kSkip;
    }
    // Freed blocks held in the sanitizer's quarantine count in RSS and made
    // it creep for minutes (a plain build stays flat), so the quarantine is
    // off here: RSS growth then means a real leak. Use after free is left to
    // the suites that run with the full quarantine.
    setenv("ASAN_OPTIONS", "quarantine_size_mb=0:allocator_release_to_os_interval_ms=1000", 0);

    e2e::XServer server(1280, 1024);
    std::unique_ptr<e2e::FixtureRoot> chaos;
    std::string scratch;
    if (!realRoot) {
        chaos = std::make_unique<e2e::FixtureRoot>();
        soak::build_chaos_universe(chaos->path());
    } else {
        char pattern[] = "/tmp/dirnaut-churn-XXXXXX";
        scratch = mkdtemp(pattern);
    }
    e2e::RunOptions options;
    options.root = chaos.get();
    options.program = programPath;
    // UTF-8, as on desktops today: names are then read as characters.
    options.env = {"LANG=C.UTF-8", "LC_ALL=", "LC_CTYPE="};
    e2e::Program program(server, options);
    const Window top = program.wait_for_window(60);
    const Window screen = program.screen_window(5);
    if (top == 0 || screen == 0) {
        std::printf("soak: FAIL no window\n%s", program.err().c_str());
        return 1;
    }

    const std::string log = (chaos ? chaos->path() + "/.." : scratch + "/..") + "/dirnaut-soak-" +
                            std::to_string(getpid()) + ".trace";
    const pid_t strace = start_strace(program.pid(), log);
    soak::TraceCheck check(program.pid());
    TraceReader reader(log, check);
    e2e::wait_until(
        [&] {
            reader.poll();
            return check.verdict(wall_now()).waits > 0;
        },
        10);

    Churn churn(chaos ? chaos->path() : std::string(), chaos ? chaos->path() : scratch);
    std::atomic<bool> stop{false};
    std::thread churner([&] { churn.run(stop); });

    const double start = wall_now();
    const double end = start + minutes * 60;
    const double baselineAt = start + std::min(60.0, minutes * 20);
    long baseline = -1, peak = -1, last = -1;
    std::string curve;  // RSS at each whole minute
    double nextMinute = start + 60;
    double nextSample = start;
    std::size_t offered = 0;
    soak::InputStats stats;
    std::mt19937 rng(1234);
    soak::Pilot pilot(server, top, screen);
    bool died = false;
    while (wall_now() < end) {
        pilot.step(rng, stats, wall_now());
        sleep_ms(30 + static_cast<int>(rng() % 120));
        const double now = wall_now();
        if (now >= nextSample) {
            reader.poll();
            for (; offered < check.opened_directories().size(); ++offered)
                if (chaos || check.opened_directories()[offered].rfind(scratch, 0) == 0)
                    churn.offer(check.opened_directories()[offered]);
            last = e2e::rss_kib(program.pid());
            if (now >= nextMinute) {
                curve += " " + std::to_string(last);
                nextMinute += 60;
            }
            if (baseline < 0 && now >= baselineAt)
                baseline = last;
            else if (baseline >= 0)
                peak = std::max(peak, last);
            nextSample = now + 2;
            if (!program.running()) {
                died = true;
                break;
            }
            if (now - check.last_wait() > 2 * kMaxQuiet)
                break;  // already failed; the verdict below says so
        }
    }
    pilot.release();
    stop = true;
    churner.join();
    const double traceEnd = wall_now();
    kill(strace, SIGINT);
    int status;
    waitpid(strace, &status, 0);
    reader.poll();
    const soak::TraceVerdict v = check.verdict(traceEnd);
    died = died || !program.running();
    const std::string err = program.err();
    const double growth = baseline > 0 && peak > 0 ? static_cast<double>(peak - baseline) / baseline : 0;

    std::printf("soak: %.1f min on %s, %s\n", (traceEnd - start) / 60, realRoot ? "the real /" : "the chaos universe",
                programPath.empty() ? "this build's program" : programPath.c_str());
    std::printf("  input: %ld pointer moves, %ld holds, %ld keys, %ld resizes, %ld seeking steps; %ld churn changes\n",
                stats.moves, stats.holds, stats.keys, stats.resizes, stats.seeks, churn.mutations());
    std::printf("  event-loop waits: %d, longest quiet stretch: %.3f s\n", v.waits, v.longestQuiet);
    std::size_t deepest = 0;
    for (const std::string &d : check.opened_directories())
        deepest = std::max(deepest, static_cast<std::size_t>(std::count(d.begin(), d.end(), '/')));
    std::printf("  directories opened: %zu, the deepest %zu levels below /\n", check.opened_directories().size(),
                deepest);
    std::printf("  RSS: %ld KiB at %.0f s, peak after %ld KiB, last %ld KiB, growth %.1f %%%s\n", baseline,
                baselineAt - start, peak, last, 100 * growth, judgeRss ? "" : " (reported, not judged)");
    if (!curve.empty())
        std::printf("  RSS at each minute (KiB):%s\n", curve.c_str());
    bool ok = true;
    auto fail = [&ok](const std::string &why) {
        std::printf("  FAIL: %s\n", why.c_str());
        ok = false;
    };
    if (died)
        fail("the program ended, status " + std::to_string(program.wait_exit(1)));
    if (sanitizer_report(err))
        fail("sanitizer report:\n" + err.substr(0, 4000));
    if (v.longestQuiet < 0 || v.longestQuiet > kMaxQuiet)
        fail("frames stopped coming");
    if (judgeRss && growth > kMaxGrowth)
        fail("RSS grew by more than 10 %");
    for (std::size_t i = 0; i < v.violations.size() && i < 20; ++i)
        fail("file access: " + v.violations[i].substr(0, 300));
    if (ok && std::getenv("SOAK_KEEP_TRACE") == nullptr)
        remove(log.c_str());
    else
        std::printf("  trace kept in %s\n", log.c_str());
    if (chaos)
        soak::remove_tree(chaos->path());
    if (!scratch.empty())
        soak::remove_tree(scratch);
    std::puts(ok ? "soak: PASS" : "soak: FAIL");
    return ok ? 0 : 1;
}
