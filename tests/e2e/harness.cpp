/*
 * Starts a headless X server (Xvfb), builds a throwaway directory tree, and launches the program
 * inside that tree as a chroot in a private mount namespace, with its stdout and stderr captured
 * to temporary files. Tests then look for the program's top-level window and its first child, grab
 * window contents as packed 0xRRGGBB pixels, compare regions or rendered text against expected
 * colours, and send input through the xdotool command. A Program reads the display name and
 * connection from the XServer it was given, both when it starts and later while it searches for
 * windows. All waiting goes through wait_until, which rechecks a condition every 20 ms against a
 * steady-clock deadline.
 */
#include "tests/e2e/harness.h"

#include <X11/Xutil.h>
#include <fcntl.h>
#include <ftw.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/fixture_binds.h"
#include "tests/support/read_file.h"

namespace e2e {

namespace {

// Seconds on the steady clock, so a deadline computed from it is not moved by changes to the wall
// clock.
double now()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// mkdtemp replaces the six X's in place, so the pattern string itself becomes the path of the new
// directory.
std::string make_temp_dir(const char *prefix)
{
    std::string pattern = std::string("/tmp/") + prefix + "XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// nftw callback: remove() deletes files and empty directories alike, and a nonzero return stops
// the walk.
int remove_entry(const char *path, const struct stat *, int, struct FTW *)
{
    return ::remove(path);
}

// Removes a tree without crossing into anything mounted below it.
void remove_tree(const std::string &path)
{
    // FTW_DEPTH visits a directory's entries before the directory, so each directory is already
    // empty when it is removed; FTW_PHYS removes symbolic links instead of following them.
    nftw(path.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
}

// SIGKILL cannot be caught, so the blocking waitpid that follows returns; reaping leaves no
// zombie. Zero or negative pids are skipped because kill would then signal a whole process group.
void kill_and_reap(pid_t pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGKILL);
    int status;
    waitpid(pid, &status, 0);
}

// Creates every prefix that ends before a slash, then the whole path: "/tmp/r/a" makes "/tmp",
// "/tmp/r" and "/tmp/r/a". Starting at index 1 skips the root, and failures such as an existing
// directory are ignored.
void mkdirs(const std::string &path, unsigned mode)
{
    for (std::size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/')
            ::mkdir(path.substr(0, i).c_str(), mode);
}

// Called only in forked children: _exit skips the atexit handlers and stdio buffers copied from
// the test process, and 127 is also the status the child gives when exec fails.
[[noreturn]] void child_fail(const char *what)
{
    std::perror(what);
    _exit(127);
}

// Runs in the child: a private mount namespace whose root is the fixture,
// with the system directories the program needs bound in, then chroot.
void enter_fixture_root(const std::string &root, const std::string &program)
{
    // Mounts made from here on are seen only by this child's namespace.
    if (unshare(CLONE_NEWNS) != 0)
        child_fail("unshare");
    // Making every mount private stops the bind mounts below from propagating back into the host's
    // namespace when / is shared.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        child_fail("mount private");
    // Directories absent on this host are skipped; each present one is bound recursively at the
    // same path under the root, after its mount point is created.
    for (const char *dir : fixture::system_binds()) {
        struct stat st;
        if (stat(dir, &st) != 0)
            continue;
        mkdirs(root + dir, 0755);
        if (mount(dir, (root + dir).c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
            child_fail(dir);
    }
    // The sanitizers read /proc/self/maps.
    mkdirs(root + "/proc", 0555);
    if (mount("proc", (root + "/proc").c_str(), "proc", 0, nullptr) != 0)
        child_fail("mount proc");
    // The program itself, under a dot name that never shows as a star.
    mkdirs(root + "/.dirnaut", 0755);
    // A bind mount of a file needs an existing file as its mount point, hence the empty file
    // created just before.
    const std::string target = root + "/.dirnaut/dirnaut";
    ::close(::open(target.c_str(), O_CREAT | O_WRONLY, 0755));
    if (mount(program.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
        child_fail("bind program");
    // chdir after chroot so that the working directory lies inside the new root.
    if (chroot(root.c_str()) != 0 || chdir("/") != 0)
        child_fail("chroot");
}

// Compares only the class part of WM_CLASS; false when the window has no class hint.
bool has_class(Display *dpy, Window w, const char *resClass)
{
    XClassHint hint{};
    if (!XGetClassHint(dpy, w, &hint))
        return false;
    const bool match = hint.res_class != nullptr && std::strcmp(hint.res_class, resClass) == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return match;
}

// Scales each channel's field of the pixel to 0..255: a mask of 0xF800 gives shift 11 and max 31,
// so a field of 31 becomes 255. A zero mask gives 0 for that channel.
std::uint32_t to_rgb(const Visual *visual, unsigned long pixel)
{
    auto channel = [pixel](unsigned long mask) -> std::uint32_t {
        if (mask == 0)
            return 0;
        int shift = 0;
        while (((mask >> shift) & 1) == 0)
            ++shift;
        const unsigned long max = mask >> shift;
        return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / max);
    };
    return channel(visual->red_mask) << 16 | channel(visual->green_mask) << 8 | channel(visual->blue_mask);
}

}  // namespace

// ---- XServer ---------------------------------------------------------------

XServer::XServer(int width, int height, int screens, const std::string &fontPath, long memoryMiB,
                 const std::vector<std::string> &extra)
{
    // Xvfb writes its display number and a newline into this pipe because of -displayfd.
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    pid_ = fork();
    // Child: becomes Xvfb, with its output sent to /dev/null.
    if (pid_ == 0) {
        // A test process that crashes runs no destructor: the server goes with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(fds[0]);
        const int devnull = ::open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        const std::string fd = std::to_string(fds[1]);
        // Every screen gets the same size at depth 24, for example "1024x768x24".
        const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
        std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-nolisten", "tcp", "-noreset"};
        for (int i = 0; i < screens; ++i)
            args.insert(args.end(), {"-screen", std::to_string(i), size});
        if (!fontPath.empty())
            args.insert(args.end(), {"-fp", fontPath});
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char *> argv;
        for (std::string &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // Last of all: a sanitizer build of this process reserves far more
        // address space than the limit and could not allocate any more.
        if (memoryMiB > 0) {
            // MiB to bytes by a shift of 20: 512 becomes 536870912.
            const rlim_t bytes = static_cast<rlim_t>(memoryMiB) << 20;
            const rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_AS, &limit);
        }
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    ::close(fds[1]);
    // Reads up to the newline or end of file; the parent closes its write end first, so end of
    // file arrives once Xvfb exits or exec fails, and an empty number then means no display was
    // announced.
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        number.push_back(c);
    ::close(fds[0]);
    if (number.empty()) {
        kill_and_reap(pid_);
        throw std::runtime_error("Xvfb did not start");
    }
    // A number of "99" gives the display name ":99".
    name_ = ":" + number;
    // Up to 100 attempts 50 ms apart, about five seconds in all, since the announced display may
    // not accept connections at once.
    for (int i = 0; i < 100 && display_ == nullptr; ++i) {
        display_ = XOpenDisplay(name_.c_str());
        if (display_ == nullptr)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (display_ == nullptr) {
        kill_and_reap(pid_);
        throw std::runtime_error("cannot connect to Xvfb");
    }
}

// Closes the connection before asking Xvfb to end, then waits for it to exit.
XServer::~XServer()
{
    if (display_ != nullptr)
        XCloseDisplay(display_);
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status;
        waitpid(pid_, &status, 0);
    }
}

// ---- FixtureRoot -------------------------------------------------------------

FixtureRoot::FixtureRoot() : path_(make_temp_dir("dirnaut-root-"))
{
    ::chmod(path_.c_str(), 0755);
}

// Removes the whole fixture tree, stopping at any mount point below it.
FixtureRoot::~FixtureRoot()
{
    remove_tree(path_);
}

// Intermediate directories are made 0755; only the last one gets mode, through chmod, which unlike
// mkdir is not reduced by the umask.
void FixtureRoot::mkdir(const std::string &rel, unsigned mode) const
{
    mkdirs(path_ + "/" + rel, 0755);
    ::chmod((path_ + "/" + rel).c_str(), mode);
}

// Creates or truncates the file; a nonzero size extends it with ftruncate to zero-filled length.
// The chmod afterwards sets the exact mode despite the umask.
void FixtureRoot::file(const std::string &rel, std::size_t size, unsigned mode) const
{
    const std::string p = path_ + "/" + rel;
    const int fd = ::open(p.c_str(), O_CREAT | O_WRONLY | O_TRUNC, mode);
    if (fd < 0)
        throw std::runtime_error("cannot create " + p);
    if (size > 0 && ftruncate(fd, static_cast<off_t>(size)) != 0)
        throw std::runtime_error("cannot size " + p);
    ::close(fd);
    ::chmod(p.c_str(), mode);
}

// The target is stored exactly as given, so a relative target resolves from the link's own
// directory; rel is relative to the fixture root.
void FixtureRoot::symlink(const std::string &target, const std::string &rel) const
{
    if (::symlink(target.c_str(), (path_ + "/" + rel).c_str()) != 0)
        throw std::runtime_error("cannot link " + rel);
}

// ---- Program -----------------------------------------------------------------

Program::Program(const XServer &server, const RunOptions &options) : server_(server)
{
    // Both output files live in a directory of their own, which the destructor removes whole.
    const std::string dir = make_temp_dir("dirnaut-run-");
    outPath_ = dir + "/stdout";
    errPath_ = dir + "/stderr";
    const std::string program = options.program.empty() ? program_path() : options.program;
    // Flushing before fork keeps buffered output of the test process from being written twice,
    // once by each process.
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        const int out = ::open(outPath_.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        const int err = ::open(errPath_.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        const int in = ::open("/dev/null", O_RDONLY);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        // Its own process group lets the destructor kill the program and any children it starts
        // with a single kill of the negative pid.
        setpgid(0, 0);
        setenv("DISPLAY", server_.name().c_str(), 1);
        // Clears XENVIRONMENT and XAPPLRESDIR so resource files named by the caller's environment
        // do not reach the program.
        unsetenv("XENVIRONMENT");
        // The program releases nothing at exit by design; a sanitizer build
        // must not turn that into a failing exit status.
        const char *asan = std::getenv("ASAN_OPTIONS");
        // Appends detect_leaks=0 to whatever ASAN_OPTIONS the caller set.
        setenv("ASAN_OPTIONS", (std::string(asan != nullptr ? asan : "") + ":detect_leaks=0").c_str(), 1);
        unsetenv("XAPPLRESDIR");
        // putenv keeps the pointer itself rather than a copy; options stays alive until execv
        // replaces the process. These settings come last, so they can override the variables set
        // above.
        for (const std::string &setting : options.env)
            putenv(const_cast<char *>(setting.c_str()));
        std::string exe = program;
        // The program path is taken before chroot and bind-mounted into the root, then run by its
        // path inside it.
        if (options.root != nullptr) {
            enter_fixture_root(options.root->path(), program);
            exe = "/.dirnaut/dirnaut";
            // The fixture has no home: fontconfig keeps its cache in the
            // fixture's own hidden directory instead of complaining.
            setenv("XDG_CACHE_HOME", "/.dirnaut/cache", 1);
        }
        std::vector<char *> argv;
        // argv[0] is always "dirnaut", whatever the binary's real path.
        argv.push_back(const_cast<char *>("dirnaut"));
        for (const std::string &a : options.args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when execv fails.
        child_fail("execv");
    }
}

// A negative status_ means no exit has been seen yet: the whole group is killed and its leader
// reaped before the output directory goes.
Program::~Program()
{
    if (status_ < 0 && pid_ > 0) {
        ::kill(-pid_, SIGKILL);
        kill_and_reap(pid_);
    }
    // The output directory is outPath_ without its last component, "/stdout".
    const std::string dir = outPath_.substr(0, outPath_.rfind('/'));
    remove_tree(dir);
}

// Once the child is reaped, its status is cached and later calls return false without another
// waitpid. Death by a signal is stored as 128 plus its number: SIGKILL gives 137.
bool Program::running()
{
    if (status_ >= 0)
        return false;
    int status;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    return true;
}

// The status stays negative when the program is still running at the timeout.
int Program::wait_exit(double timeoutSeconds)
{
    wait_until([this] { return !running(); }, timeoutSeconds);
    return status_;
}

// Stops early with 0 if the program has exited. Searches the root window's children for a viewable
// window of class "Dirnaut"; top_ persists, so later calls return the window already found without
// another search.
Window Program::wait_for_window(double timeoutSeconds)
{
    Display *dpy = server_.display();
    wait_until(
        [&] {
            if (!running())
                return true;
            Window root, parent, *children = nullptr;
            unsigned int n = 0;
            XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n);
            for (unsigned int i = 0; i < n && top_ == 0; ++i) {
                XWindowAttributes a;
                if (has_class(dpy, children[i], "Dirnaut") && XGetWindowAttributes(dpy, children[i], &a) &&
                    a.map_state == IsViewable)
                    top_ = children[i];
            }
            if (children != nullptr)
                XFree(children);
            return top_ != 0;
        },
        timeoutSeconds);
    return top_;
}

// The drawing window is taken as the first child of the top-level window in XQueryTree order, the
// lowest in stacking order; 0 when there is none.
Window Program::screen_window(double timeoutSeconds)
{
    const Window top = wait_for_window(timeoutSeconds);
    if (top == 0)
        return 0;
    Display *dpy = server_.display();
    Window root, parent, *children = nullptr, found = 0;
    unsigned int n = 0;
    XQueryTree(dpy, top, &root, &parent, &children, &n);
    if (n > 0)
        found = children[0];
    if (children != nullptr)
        XFree(children);
    return found;
}

// Reads the file at call time, so it holds only what the program has written so far.
std::string Program::out() const
{
    return read_file(outPath_);
}

std::string Program::err() const
{
    return read_file(errPath_);
}

// ---- pixels and input ----------------------------------------------------------

int Image::count(std::uint32_t rgb) const
{
    int n = 0;
    for (std::uint32_t p : pixels)
        n += p == rgb;
    return n;
}

// Both corners are inclusive and the box is clipped to the image: columns 260 to 639 are 380
// columns.
int Image::count_in(std::uint32_t rgb, int x0, int y0, int x1, int y1) const
{
    int n = 0;
    for (int y = std::max(y0, 0); y <= y1 && y < height; ++y)
        for (int x = std::max(x0, 0); x <= x1 && x < width; ++x)
            n += at(x, y) == rgb;
    return n;
}

// Rows run from y0 up to but not including y1, unlike count_in; with no matching pixel the Box
// keeps its default values.
Box colour_box(const Image &image, std::uint32_t rgb, int y0, int y1)
{
    Box b;
    for (int y = std::max(y0, 0); y < image.height && y < y1; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y) == rgb) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

bool same(const Image &a, const Image &b)
{
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Grabs every 0.3 s until two grabs in a row are identical, for at most 100 rounds, about 30 s;
// after that it returns the last grab as it is.
Image settled(Display *dpy, Window w)
{
    Image last = grab(dpy, w);
    for (int i = 0; i < 100; ++i) {
        usleep(300000);
        Image now = grab(dpy, w);
        if (same(now, last))
            return now;
        last = std::move(now);
    }
    return last;
}

void pointer_to(const XServer &server, Window w, int x, int y)
{
    xdotool(server, "mousemove --window " + std::to_string(w) + " " + std::to_string(x) + " " + std::to_string(y));
}

// An empty image comes back when the window is 0 or its attributes cannot be read.
Image grab(Display *dpy, Window w)
{
    Image image;
    XWindowAttributes a;
    if (w == 0 || !XGetWindowAttributes(dpy, w, &a))
        return image;
    // The window may change between the two requests (resized, moved partly
    // off the screen, unmapped): the read then fails with an X error, which
    // must give an empty image rather than end the test process.
    XErrorHandler previous = XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    XImage *x = XGetImage(dpy, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    // XGetImage waits for its reply, so any error for it has already been handled by the silent
    // handler when the previous one is restored.
    XSetErrorHandler(previous);
    if (x == nullptr)
        return image;
    image.width = a.width;
    image.height = a.height;
    image.pixels.resize(static_cast<std::size_t>(a.width) * a.height);
    for (int y = 0; y < a.height; ++y)
        for (int i = 0; i < a.width; ++i)
            image.pixels[static_cast<std::size_t>(y) * a.width + i] = to_rgb(a.visual, XGetPixel(x, i, y));
    XDestroyImage(x);
    return image;
}

// Allocating the colour yields the pixel value the server draws with; converting it with the
// default visual gives the same 0xRRGGBB form as grab, so comparisons are exact.
std::uint32_t rgb_of(Display *dpy, const std::string &colourName)
{
    XColor c;
    const Colormap cmap = DefaultColormap(dpy, DefaultScreen(dpy));
    if (!XParseColor(dpy, cmap, colourName.c_str(), &c) || !XAllocColor(dpy, cmap, &c))
        throw std::runtime_error("no colour " + colourName);
    return to_rgb(DefaultVisual(dpy, DefaultScreen(dpy)), c.pixel);
}

void window_size(Display *dpy, Window w, int &width, int &height)
{
    XWindowAttributes a{};
    XGetWindowAttributes(dpy, w, &a);
    width = a.width;
    height = a.height;
}

// Writes a binary PPM, then has ImageMagick's convert write the final file; true only when convert
// exits with 0, and the PPM is removed either way.
bool save_png(const Image &image, const std::string &path)
{
    const std::string ppm = path + ".ppm";
    {
        std::ofstream out(ppm, std::ios::binary);
        out << "P6\n" << image.width << " " << image.height << "\n255\n";
        for (std::uint32_t p : image.pixels) {
            const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)};
            out.write(rgb, 3);
        }
    }
    const int rc = std::system(("convert '" + ppm + "' '" + path + "' 2>/dev/null").c_str());
    ::remove(ppm.c_str());
    return rc == 0;
}

// Draws on an offscreen pixmap cleared to black, with a white foreground and the given font set;
// the result is row-major, true wherever a pixel is not black.
std::vector<bool> drawn_pixels(Display *dpy, XFontStruct *font, int width, int height,
                               const std::function<void(Drawable, GC)> &draw)
{
    const int screen = DefaultScreen(dpy);
    const Pixmap p = XCreatePixmap(dpy, DefaultRootWindow(dpy), static_cast<unsigned>(width),
                                   static_cast<unsigned>(height), static_cast<unsigned>(DefaultDepth(dpy, screen)));
    XGCValues v;
    v.foreground = BlackPixel(dpy, screen);
    v.font = font->fid;
    GC gc = XCreateGC(dpy, p, GCForeground | GCFont, &v);
    XFillRectangle(dpy, p, gc, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSetForeground(dpy, gc, WhitePixel(dpy, screen));
    draw(p, gc);
    XImage *image = XGetImage(dpy, p, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                              ZPixmap);
    std::vector<bool> on;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            on.push_back(XGetPixel(image, x, y) != BlackPixel(dpy, screen));
    XDestroyImage(image);
    XFreeGC(dpy, gc);
    XFreePixmap(dpy, p);
    return on;
}

// The box starts at the string's origin on the baseline, with a 2-pixel margin: ascent 14 and
// descent 4 give top -16 and height 22.
Ink ink_of(Display *dpy, XFontStruct *font, const std::string &text)
{
    XCharStruct extent;
    int dir, ascent, descent;
    XTextExtents(font, text.data(), static_cast<int>(text.size()), &dir, &ascent, &descent, &extent);
    Ink ink;
    ink.left = std::min(0, static_cast<int>(extent.lbearing)) - 2;
    ink.top = -font->ascent - 2;
    ink.width = std::max(static_cast<int>(extent.rbearing), static_cast<int>(extent.width)) + 2 - ink.left;
    ink.height = font->ascent + font->descent + 4;
    ink.on = drawn_pixels(dpy, font, ink.width, ink.height, [&](Drawable p, GC gc) {
        XDrawString(dpy, p, gc, -ink.left, -ink.top, text.data(), static_cast<int>(text.size()));
    });
    return ink;
}

// x and y are the string's baseline origin; every pixel of the box must agree, drawn pixels having
// rgb and undrawn ones any other colour.
bool shows(const Image &img, std::uint32_t rgb, const Ink &ink, int x, int y)
{
    for (int j = 0; j < ink.height; ++j)
        for (int i = 0; i < ink.width; ++i)
            if ((img.at(x + ink.left + i, y + ink.top + j) == rgb) !=
                ink.on[static_cast<std::size_t>(j) * ink.width + i])
                return false;
    return true;
}

// Resizes the top-level window and waits until the inner window reports the requested size and the
// extra condition holds too.
bool resize_and_wait(Display *dpy, Window top, Window screen, int width, int height, const std::function<bool()> &also,
                     double timeoutSeconds)
{
    XResizeWindow(dpy, top, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(dpy, False);
    return wait_until(
        [&] {
            int w = 0, h = 0;
            window_size(dpy, screen, w, h);
            return w == width && h == height && also();
        },
        timeoutSeconds);
}

// The arguments pass through the shell as they stand; output is discarded, and the result is
// xdotool's exit status, or -1 if it did not exit normally.
int xdotool(const XServer &server, const std::string &arguments)
{
    const std::string command = "DISPLAY=" + server.name() + " xdotool " + arguments + " >/dev/null 2>&1";
    const int rc = std::system(command.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The condition is checked at least once even with a zero timeout, and its last check may fall up
// to about 20 ms past the deadline.
bool wait_until(const std::function<bool()> &cond, double timeoutSeconds)
{
    const double end = now() + timeoutSeconds;
    for (;;) {
        if (cond())
            return true;
        if (now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Resident size in KiB from the VmRSS line of /proc; -1 when the line is absent or the process is
// gone.
long rss_kib(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = -1;
    while (in >> key)
        if (key == "VmRSS:") {
            in >> value;
            break;
        }
    return value;
}

// The path is fixed when the harness is built, through the DIRNAUT_PROGRAM macro.
std::string program_path()
{
    return DIRNAUT_PROGRAM;
}

}  // namespace e2e
