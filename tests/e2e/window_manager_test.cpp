// The program among window managers and desktop tools: the close button, the
// process id on the window, and a window destroyed by another client.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "shell/wm_protocols.h"
#include "tests/e2e/harness.h"

namespace {

using namespace e2e;

Atom atom(Display *dpy, const char *name)
{
    return XInternAtom(dpy, name, False);
}

// What a window manager sends when the user closes a window (or another
// protocol message, by its atom).
void send_protocol(Display *dpy, Window w, const char *protocol)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = atom(dpy, "WM_PROTOCOLS");
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(atom(dpy, protocol));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &ev);
    XSync(dpy, False);
}

// A picture of the program's icon as ImageMagick reads the XPM file (a reader
// of its own), as 0xAARRGGBB with the colour of transparent pixels dropped.
std::vector<std::uint32_t> icon_pixels(int size)
{
    const std::string path = std::string(DIRNAUT_SOURCE_DIR) + "/shell/icons/dirnaut-" + std::to_string(size) + ".xpm";
    std::FILE *p = popen(("convert '" + path + "' -depth 8 rgba:- 2>/dev/null").c_str(), "r");
    std::vector<std::uint32_t> pixels;
    if (p == nullptr)
        return pixels;
    for (unsigned char px[4]; std::fread(px, 1, 4, p) == 4;)
        pixels.push_back(px[3] == 0 ? 0u : 0xFF000000u | (px[0] << 16) | (px[1] << 8) | px[2]);
    pclose(p);
    return pixels;
}

// The longs of a window property of 32-bit items.
std::vector<long> property_longs(Display *dpy, Window w, const char *name)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(dpy, w, XInternAtom(dpy, name, False), 0, 1 << 20, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success &&
        format == 32)
        values.assign(reinterpret_cast<long *>(data), reinterpret_cast<long *>(data) + count);
    if (data != nullptr)
        XFree(data);
    return values;
}

// The icon hints, once the window carries them.
XWMHints *icon_hints(Display *dpy, Window w)
{
    XWMHints *hints = nullptr;
    wait_until(
        [&] {
            if (hints != nullptr)
                XFree(hints);
            hints = XGetWMHints(dpy, w);
            return hints != nullptr && (hints->flags & IconPixmapHint) != 0;
        },
        10);
    return hints;
}

// The program running on a server of its own, its top-level window mapped.
class WindowManager : public testing::Test {
protected:
    void SetUp() override
    {
        top = p.wait_for_window();
        ASSERT_NE(top, 0u) << p.err();
        dpy = server.display();
    }

    XServer server;
    Program p{server, {}};
    Window top = 0;
    Display *dpy = nullptr;
};

TEST_F(WindowManager, ShellAdvertisesDeleteAndItsProcess)
{
    // The properties follow the map request: wait for them.
    Atom *protocols = nullptr;
    int n = 0;
    ASSERT_TRUE(wait_until([&] { return XGetWMProtocols(dpy, top, &protocols, &n) != 0; }, 10));
    const std::vector<Atom> advertised(protocols, protocols + n);
    XFree(protocols);
    EXPECT_EQ(advertised, (std::vector<Atom>{atom(dpy, "WM_DELETE_WINDOW"), atom(dpy, "_NET_WM_PING")}));

    ASSERT_TRUE(wait_until(
        [&] {
            int count = 0;
            Atom *props = XListProperties(dpy, top, &count);
            const Atom pid = atom(dpy, "_NET_WM_PID");
            const bool has = props != nullptr && std::find(props, props + count, pid) != props + count;
            XFree(props);
            return has;
        },
        10));
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    ASSERT_EQ(XGetWindowProperty(dpy, top, atom(dpy, "_NET_WM_PID"), 0, 1, False, XA_CARDINAL, &type, &format, &count,
                                 &after, &data),
              Success);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(format, 32);
    EXPECT_EQ(*reinterpret_cast<long *>(data), static_cast<long>(p.pid()));
    XFree(data);
}

TEST_F(WindowManager, DeleteRequestEndsTheProgramWithStatusZero)
{
    // Other protocol messages leave it running.
    for (const char *other : {"WM_TAKE_FOCUS", "_NET_WM_PING"})
        send_protocol(dpy, top, other);
    EXPECT_EQ(p.wait_exit(1), -1) << p.err();

    send_protocol(dpy, top, "WM_DELETE_WINDOW");
    EXPECT_EQ(p.wait_exit(10), 0);
    EXPECT_EQ(p.err(), "");
}

// A desktop pings the window and waits for the same message on the root
// window; one that does not come marks the program as not responding.
TEST_F(WindowManager, PingComesBackToTheRootWindow)
{
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    constexpr long kStamp = 4242;
    for (long round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        XEvent ping{};
        ping.xclient.type = ClientMessage;
        ping.xclient.window = top;
        ping.xclient.message_type = atom(dpy, "WM_PROTOCOLS");
        ping.xclient.format = 32;
        ping.xclient.data.l[0] = static_cast<long>(atom(dpy, "_NET_WM_PING"));
        ping.xclient.data.l[1] = kStamp + round;
        ping.xclient.data.l[2] = static_cast<long>(top);
        XSendEvent(dpy, top, False, NoEventMask, &ping);
        XSync(dpy, False);
        bool answered = false;
        wait_until(
            [&] {
                XEvent ev;
                while (!answered && XCheckTypedWindowEvent(dpy, root, ClientMessage, &ev))
                    answered = ev.xclient.message_type == atom(dpy, "WM_PROTOCOLS") &&
                               static_cast<Atom>(ev.xclient.data.l[0]) == atom(dpy, "_NET_WM_PING") &&
                               ev.xclient.data.l[1] == kStamp + round &&
                               static_cast<Window>(ev.xclient.data.l[2]) == top && ev.xclient.send_event;
                return answered;
            },
            10);
        EXPECT_TRUE(answered);
    }
    EXPECT_TRUE(p.running());
    EXPECT_EQ(p.err(), "");
}

TEST_F(WindowManager, IconIsInTheHintsAndAsArgbPicturesOfFourSizes)
{
    XWMHints *hints = icon_hints(dpy, top);
    ASSERT_NE(hints, nullptr);
    ASSERT_TRUE((hints->flags & IconMaskHint) != 0);
    const Pixmap pixmap = hints->icon_pixmap, mask = hints->icon_mask;
    XFree(hints);

    // The pixmap and its mask are the 48-pixel picture.
    Window rootWindow;
    int x, y;
    unsigned width = 0, height = 0, border, depth = 0;
    ASSERT_TRUE(XGetGeometry(dpy, pixmap, &rootWindow, &x, &y, &width, &height, &border, &depth));
    ASSERT_EQ(width, 48u);
    ASSERT_EQ(height, 48u);
    ASSERT_TRUE(XGetGeometry(dpy, mask, &rootWindow, &x, &y, &width, &height, &border, &depth));
    ASSERT_EQ(depth, 1u);
    const std::vector<std::uint32_t> want = icon_pixels(48);
    ASSERT_EQ(want.size(), 48u * 48u);
    XImage *colours = XGetImage(dpy, pixmap, 0, 0, 48, 48, AllPlanes, ZPixmap);
    XImage *shape = XGetImage(dpy, mask, 0, 0, 48, 48, 1, XYPixmap);
    ASSERT_NE(colours, nullptr);
    ASSERT_NE(shape, nullptr);
    int wrong = 0, opaque = 0;
    for (int py = 0; py < 48; ++py)
        for (int px = 0; px < 48; ++px) {
            const std::uint32_t w = want[static_cast<std::size_t>(py) * 48 + px];
            const bool shown = XGetPixel(shape, px, py) != 0;
            opaque += shown;
            const std::uint32_t got = shown ? 0xFF000000u | static_cast<std::uint32_t>(XGetPixel(colours, px, py)) : 0u;
            wrong += got != w;
        }
    XDestroyImage(colours);
    XDestroyImage(shape);
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(opaque, 48 * 48 / 2);  // a picture, not an empty mask

    // _NET_WM_ICON: width, height and the pixels of each size in turn.
    // Set just after the window is mapped: wait for it.
    std::vector<long> icon;
    EXPECT_TRUE(wait_until([&] { return !(icon = property_longs(dpy, top, "_NET_WM_ICON")).empty(); }, 10));
    std::size_t at = 0;
    for (int size : {16, 32, 48, 64}) {
        SCOPED_TRACE(size);
        ASSERT_LE(at + 2, icon.size());
        EXPECT_EQ(icon[at], size);
        EXPECT_EQ(icon[at + 1], size);
        const std::size_t n = static_cast<std::size_t>(size) * size;
        ASSERT_LE(at + 2 + n, icon.size());
        std::vector<std::uint32_t> got;
        for (std::size_t i = 0; i < n; ++i)
            got.push_back(static_cast<std::uint32_t>(icon[at + 2 + i]));
        EXPECT_EQ(got, icon_pixels(size));
        at += 2 + n;
    }
    EXPECT_EQ(at, icon.size());
}

// As xdotool windowclose and some session managers do, to a program that has
// finished starting (its last property is set): at rest, where frames send
// nothing and only the destroy notice can end the program, and in flight with
// frames back to back, where a frame may draw into the destroyed window first.
TEST(WindowDestroyed, ByAnotherClientTheProgramEndsWithALineAtRestAndInFlight)
{
    struct Case {
        const char *what;
        std::vector<std::string> args;
        bool fly;
    };
    for (const Case &c : {Case{"at rest", {}, false}, Case{"in flight", {"-delay", "0"}, true}}) {
        SCOPED_TRACE(c.what);
        XServer server;
        FixtureRoot root;
        root.mkdir("alpha");
        Program p(server, {c.args, &root});
        const Window top = p.wait_for_window();
        ASSERT_NE(top, 0u) << p.err();
        Display *dpy = server.display();
        ASSERT_TRUE(wait_until([&] { return !property_longs(dpy, top, "_NET_WM_ICON").empty(); }, 10));
        if (c.fly) {
            const Window screen = p.screen_window();
            const Image before = grab(dpy, screen);
            xdotool(server, "mousemove --window " + std::to_string(screen) + " 330 250 mousedown 1");
            ASSERT_TRUE(wait_until([&] { return !same(grab(dpy, screen), before); }, 20)) << "not in flight";
        }
        XDestroyWindow(dpy, top);
        XSync(dpy, False);
        EXPECT_EQ(p.wait_exit(10), kDestroyedStatus);
        EXPECT_EQ(p.err(), "wm_exit_on_destroy: the window was destroyed by another client\n");
        if (c.fly)
            xdotool(server, "mouseup 1");
    }
}

// The toolkit's own iconPixmap resource still names the icon pixmap.
TEST(WindowIcon, IconPixmapResourceOverridesThePicture)
{
    char path[] = "/tmp/dirnaut-icon-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    // The reader wants the numbers on the lines after the declaration.
    std::ofstream(path) << "#define t_width 8\n#define t_height 8\nstatic unsigned char t_bits[] = {\n"
                           "  0xff, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xff};\n";
    XServer server;
    Program p(server, {{"-xrm", std::string("dirnaut.iconPixmap: ") + path}});
    const Window top = p.wait_for_window();
    ASSERT_NE(top, 0u) << p.err();
    Display *dpy = server.display();
    XWMHints *hints = icon_hints(dpy, top);
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->flags & IconMaskHint, 0);
    Window rootWindow;
    int x, y;
    unsigned width = 0, height = 0, border, depth = 0;
    ASSERT_TRUE(XGetGeometry(dpy, hints->icon_pixmap, &rootWindow, &x, &y, &width, &height, &border, &depth));
    XFree(hints);
    EXPECT_EQ(width, 8u);
    EXPECT_EQ(height, 8u);
    EXPECT_EQ(depth, 1u);
    EXPECT_TRUE(wait_until([&] { return !property_longs(dpy, top, "_NET_WM_ICON").empty(); }, 10));
    EXPECT_EQ(p.err(), "");
    ::unlink(path);
}

}  // namespace
