// The editres protocol, spoken to the running program as the editres client
// speaks it: the widget tree, the resources of screen1 and of the shell, and
// a resource set from outside. Every request is answered exactly once.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/e2e/harness.h"

namespace {

using namespace e2e;
using Bytes = std::vector<std::uint8_t>;

constexpr int kProtocolVersion = 5;
enum Op : std::uint8_t { SendWidgetTree = 0, SetValues = 1, GetResources = 2 };

// Request and reply bodies: big-endian numbers, strings and lists counted by
// a 16-bit number.
struct Writer {
    Bytes bytes;
    void u8(unsigned v) { bytes.push_back(static_cast<std::uint8_t>(v)); }
    void u16(unsigned v) { u8(v >> 8), u8(v); }
    void u32(std::uint32_t v) { u16(v >> 16), u16(v); }
    void str(const std::string &s)
    {
        u16(static_cast<unsigned>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    void widget(const std::vector<std::uint32_t> &ids)
    {
        u16(static_cast<unsigned>(ids.size()));
        for (std::uint32_t id : ids)
            u32(id);
    }
};

struct Reader {
    const Bytes &bytes;
    std::size_t at = 0;
    bool ok = true;
    unsigned u8()
    {
        if (at >= bytes.size()) {
            ok = false;
            return 0;
        }
        return bytes[at++];
    }
    unsigned u16() { return (u8() << 8) | u8(); }
    std::uint32_t u32() { return (static_cast<std::uint32_t>(u16()) << 16) | u16(); }
    std::string str()
    {
        const unsigned n = u16();
        std::string s;
        for (unsigned i = 0; i < n && ok; ++i)
            s += static_cast<char>(u8());
        return s;
    }
    std::vector<std::uint32_t> widget()
    {
        std::vector<std::uint32_t> ids(u16());
        for (std::uint32_t &id : ids)
            id = u32();
        return ids;
    }
    bool done() const { return ok && at == bytes.size(); }
};

// One exchange: the reply's header and body, and how often the program
// fetched the request (once for each handler that answered the message).
struct Exchange {
    int fetches = 0;
    bool replied = false;
    unsigned ident = 0, type = 0;
    std::uint32_t length = 0;
    Bytes body;
};

// The client side of the protocol: it owns a selection holding the request
// and tells the program so with a client message; the program fetches the
// request, runs it and takes the selection over, and the client then fetches
// the reply from it.
class EditresClient {
public:
    explicit EditresClient(Display *dpy) : dpy_(dpy)
    {
        window_ = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
        for (auto [atom, name] : {std::pair{&comm_, "EditresComm"},
                                  {&command_, "EditresCommand"},
                                  {&protocol_, "EditresProtocol"},
                                  {&clientValue_, "EditresClientVal"},
                                  {&editres_, "Editres"}})
            *atom = XInternAtom(dpy, name, False);
    }
    ~EditresClient() { XDestroyWindow(dpy_, window_); }

    Exchange request(Window app, Op op, const Bytes &body)
    {
        Writer request;
        request.u8(++serial_);
        request.u8(op);
        request.u32(static_cast<std::uint32_t>(body.size()));
        request.bytes.insert(request.bytes.end(), body.begin(), body.end());

        XSetSelectionOwner(dpy_, comm_, window_, CurrentTime);
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = app;
        message.xclient.message_type = editres_;
        message.xclient.format = 32;
        message.xclient.data.l[0] = CurrentTime;
        message.xclient.data.l[1] = static_cast<long>(comm_);
        message.xclient.data.l[2] = serial_;
        message.xclient.data.l[3] = kProtocolVersion;
        XSendEvent(dpy_, app, False, NoEventMask, &message);
        XFlush(dpy_);

        Exchange ex;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        XEvent ev;
        while (!ex.replied && next_event(ev, deadline)) {
            if (ev.type == SelectionRequest && ev.xselectionrequest.selection == comm_ &&
                ev.xselectionrequest.target == command_) {
                ++ex.fetches;
                answer(ev.xselectionrequest, request.bytes);
            } else if (ev.type == SelectionClear && ev.xselectionclear.selection == comm_) {
                // The program owns the selection now: its reply is there. Every
                // fetch of the request came before it took the selection over.
                XConvertSelection(dpy_, comm_, clientValue_, clientValue_, window_, CurrentTime);
                XFlush(dpy_);
            } else if (ev.type == SelectionNotify && ev.xselection.selection == comm_ &&
                       ev.xselection.property != None) {
                read_reply(ex);
            }
        }
        return ex;
    }

private:
    bool next_event(XEvent &ev, std::chrono::steady_clock::time_point deadline)
    {
        while (XPending(dpy_) == 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                    std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd fd{ConnectionNumber(dpy_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()));
        }
        XNextEvent(dpy_, &ev);
        return true;
    }

    void answer(const XSelectionRequestEvent &req, const Bytes &bytes)
    {
        XChangeProperty(dpy_, req.requestor, req.property, protocol_, 8, PropModeReplace, bytes.data(),
                        static_cast<int>(bytes.size()));
        XEvent notify{};
        notify.xselection.type = SelectionNotify;
        notify.xselection.requestor = req.requestor;
        notify.xselection.selection = req.selection;
        notify.xselection.target = req.target;
        notify.xselection.property = req.property;
        notify.xselection.time = req.time;
        XSendEvent(dpy_, req.requestor, False, NoEventMask, &notify);
        XFlush(dpy_);
    }

    void read_reply(Exchange &ex)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(dpy_, window_, clientValue_, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count,
                               &after, &data) != Success)
            return;
        const Bytes reply(data, data + count);
        XFree(data);
        ex.replied = true;
        Reader r{reply};
        ex.ident = r.u8();
        ex.type = r.u8();
        ex.length = r.u32();
        if (r.ok)
            ex.body.assign(reply.begin() + 6, reply.end());
    }

    Display *dpy_;
    Window window_;
    Atom comm_, command_, protocol_, clientValue_, editres_;
    unsigned serial_ = 0;
};

struct Entry {
    std::vector<std::uint32_t> widget;
    std::string name, cls;
};

// A well-formed reply: the request's serial, formatted, its length the body's.
::testing::AssertionResult well_formed(const Exchange &ex, unsigned serial)
{
    if (ex.fetches != 1)
        return ::testing::AssertionFailure() << "the request was fetched " << ex.fetches << " times";
    if (!ex.replied)
        return ::testing::AssertionFailure() << "no reply";
    if (ex.ident != serial || ex.type != 0 || ex.length != ex.body.size())
        return ::testing::AssertionFailure() << "reply header: serial " << ex.ident << ", type " << ex.type
                                             << ", length " << ex.length << " for " << ex.body.size() << " bytes";
    return ::testing::AssertionSuccess();
}

std::string dump(const Bytes &b)
{
    std::string s;
    for (std::uint8_t c : b)
        s += c >= 32 && c < 127 ? std::string(1, static_cast<char>(c)) : "\\x" + std::to_string(c) + " ";
    return s;
}

TEST(Editres, TreeResourcesAndSetValuesAreAnsweredOnceEach)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator keeps its heap far above 4 GiB, out of reach
    // of the protocol's 32-bit widget ids: editres cannot work with such a build.
    GTEST_SKIP() << "widgets above 4 GiB in a sanitizer build";
#endif
    XServer server;
    FixtureRoot root;
    Program p(server, {{}, &root});
    const Window top = p.wait_for_window();
    const Window screen = p.screen_window();
    ASSERT_NE(screen, 0u) << p.err();
    Display *dpy = server.display();
    const std::uint32_t green = rgb_of(dpy, "green");
    // The info panel, top left.
    const auto info_pixels = [&] {
        const Image img = grab(dpy, screen);
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 320; ++x)
                n += img.at(x, y) == green;
        return n;
    };
    ASSERT_TRUE(wait_until([&] { return info_pixels() > 100; }, 10));

    EditresClient client(dpy);
    const Exchange tree = client.request(top, SendWidgetTree, {});
    ASSERT_TRUE(well_formed(tree, 1));
    Reader r{tree.body};
    std::vector<Entry> entries(r.u16());
    for (Entry &e : entries) {
        e.widget = r.widget();
        e.name = r.str();
        e.cls = r.str();
        r.u32();  // window
    }
    EXPECT_EQ(r.str(), "Xt");  // the toolkit
    ASSERT_TRUE(r.done()) << dump(tree.body);
    // The shell, its Athena extension object and screen1.
    ASSERT_EQ(entries.size(), 3u) << dump(tree.body);
    EXPECT_EQ(entries[0].name + " " + entries[0].cls, "dirnaut Dirnaut");
    EXPECT_EQ(entries[2].name + " " + entries[2].cls, "screen1 MainScreen");
    ASSERT_EQ(entries[2].widget.size(), 2u);
    const Entry shell = entries[0], screen1 = entries[2];
    entries = {shell, screen1};

    // The resources of the shell and of screen1, each found.
    Writer get;
    get.u16(2);
    get.widget(entries[0].widget);
    get.widget(entries[1].widget);
    const Exchange resources = client.request(top, GetResources, get.bytes);
    ASSERT_TRUE(well_formed(resources, 2));
    Reader rr{resources.body};
    ASSERT_EQ(rr.u16(), 2u);
    std::vector<std::string> screenResources;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(rr.widget(), entries[i].widget);
        ASSERT_EQ(rr.u8(), 0u) << rr.str();  // no error
        const unsigned n = rr.u16();
        for (unsigned k = 0; k < n; ++k) {
            rr.u8();  // normal or constraint
            const std::string name = rr.str(), cls = rr.str(), type = rr.str();
            if (i == 1)
                screenResources.push_back(name + " " + cls + " " + type);
        }
    }
    ASSERT_TRUE(rr.done());
    EXPECT_NE(std::find(screenResources.begin(), screenResources.end(), "showInfo ShowInfo Boolean"),
              screenResources.end());

    // showInfo set to False from outside: the info panel goes.
    Writer set;
    set.str("showInfo");
    set.str("String");
    set.str("False");
    set.u16(1);
    set.widget(entries[1].widget);
    const Exchange setValues = client.request(top, SetValues, set.bytes);
    ASSERT_TRUE(well_formed(setValues, 3));
    Reader rs{setValues.body};
    EXPECT_EQ(rs.u16(), 0u) << "errors reported";  // only failures are listed
    EXPECT_TRUE(rs.done());
    EXPECT_TRUE(wait_until([&] { return info_pixels() == 0; }, 10));
    EXPECT_TRUE(p.running());
    EXPECT_EQ(p.err(), "");
}

}  // namespace
