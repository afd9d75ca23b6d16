#include "shell/profile.h"

#include <X11/Xresource.h>

#include <cstring>
#include <string>

#include "shell/options.h"

// Loose bindings (*name), as a person writes them: a line of the person's own
// for the same name wins over the profile's. The translations are base
// translations, so a person's translations line with #override adds to them.
const char *const navigatorLines[] = {
    "*screen1.baseTranslations: #override \\n"
    "<Btn2Up>: flyTo()\\n"
    "<KeyDown>Home: home()\\n"
    // ":" reads the key with its Shift: "?" is Shift and the "/" key on most
    // keyboards, and without it either line would take both.
    "<KeyDown>F1: help()\\n"
    ":<KeyDown>question: help()\\n"
    ":<KeyDown>slash: find()\\n"
    "Ctrl<KeyDown>f: find()\\n"
    "<KeyDown>c: copyPath()\\n"
    // o as Return: the defaults' "open %s" starts whatever program is called
    // open on the system, and on some that is not an opener.
    "<KeyDown>Return: open(\"xdg-open %s\")\\n"
    "<KeyDown>o: open(\"xdg-open %s\")\\n"
    // Each notch of the wheel a step of the Button 1 and 3 hold, so a mouse
    // without a third button can slow down and fly back.
    "<Btn4Down>: stepVelocity(0.05)\\n"
    "<Btn5Down>: stepVelocity(-0.05)",
    // Enough for the directories of a real system to show whole (the most
    // crowded of /usr hold a few thousand entries), at a frame cost measured
    // by bench/whole_frame.sh inside a galaxy of that many stars.
    "*maxStars: 8192",
    "*declutterLabels: True",
    "*runCommands: True",
    "*showMessages: True",
    "*centerOnLeave: True",
    // Anti-aliased text in every script; any sans face where DejaVu is missing.
    "*faceName: DejaVu Sans,sans-serif",
    // Upright faces: the defaults' patterns also match oblique ones.
    "*labelFonts: -adobe-helvetica-bold-r-normal--10-*-75-75-p-*-iso10646-1,"
    "-adobe-helvetica-bold-r-normal--12-*-75-75-p-*-iso10646-1,"
    "-adobe-helvetica-bold-r-normal--14-*-75-75-p-*-iso10646-1,"
    "-adobe-helvetica-bold-r-normal--18-*-75-75-p-*-iso10646-1,"
    "-adobe-helvetica-bold-r-normal--24-*-75-75-p-*-iso10646-1",
};
const int navigatorLineCount = static_cast<int>(sizeof(navigatorLines) / sizeof(navigatorLines[0]));

void write_navigator_defaults(std::FILE *out)
{
    // The file goes through the C preprocessor under xrdb: its comments hold
    // no apostrophe or other unbalanced quote, which the preprocessor warns of.
    std::fputs(
        "! Dirnaut-navigator: the navigator profile of dirnaut, the X customization\n"
        "! \"-navigator\" (dirnaut -navigator, or -xrm '*customization: -navigator').\n"
        "! Generated at build time from the lines compiled into the program; a line\n"
        "! of your own resources for the same name wins over the one here.\n"
        "#include \"Dirnaut\"\n",
        out);
    for (int i = 0; i < navigatorLineCount; ++i)
        std::fprintf(out, "%s\n", navigatorLines[i]);
}

namespace {

// The resource name of a line ("*maxStars: 8192" gives "*maxStars").
std::string resource_name(const char *line)
{
    const char *colon = std::strchr(line, ':');
    return colon != nullptr ? std::string(line, colon) : std::string(line);
}

// The value the defaults give a resource name, or null when they give none.
const char *fallback_value(const std::string &resource)
{
    for (String *line = fallbackResources; *line != nullptr; ++line)
        if (resource_name(*line) == resource) {
            const char *v = std::strchr(*line, ':') + 1;
            while (*v == ' ' || *v == '\t')
                ++v;
            return v;
        }
    return nullptr;
}

// Whether the app-defaults file the toolkit found is the profile's own.
bool profile_file_found(Display *dpy)
{
    String path = XtResolvePathname(dpy, const_cast<char *>("app-defaults"), nullptr, nullptr, nullptr, nullptr, 0,
                                    nullptr);
    if (path == nullptr)
        return false;
    const char *base = std::strrchr(path, '/');
    base = base != nullptr ? base + 1 : path;
    String name, cls;
    XtGetApplicationNameAndClass(dpy, &name, &cls);
    const bool found = std::string(base) == std::string(cls) + kNavigatorCustomization;
    XtFree(path);
    return found;
}

}  // namespace

void merge_navigator_profile(Widget toplevel)
{
    Display *dpy = XtDisplay(toplevel);
    XrmDatabase db = XtScreenDatabase(XtScreen(toplevel));
    String name, cls;
    XtGetApplicationNameAndClass(dpy, &name, &cls);
    char *type = nullptr;
    XrmValue value{};
    const std::string n = std::string(name) + ".customization", c = std::string(cls) + ".Customization";
    if (db == nullptr || !XrmGetResource(db, n.c_str(), c.c_str(), &type, &value) || value.addr == nullptr ||
        std::strcmp(value.addr, kNavigatorCustomization) != 0 || profile_file_found(dpy))
        return;
    // Lines the defaults do not set go in below whatever the database
    // holds; a line the defaults set too replaces theirs where the database
    // still holds the defaults' value for it, as the installed file would.
    XrmDatabase below = nullptr;
    for (int i = 0; i < navigatorLineCount; ++i) {
        const std::string resource = resource_name(navigatorLines[i]);
        const char *defaults = fallback_value(resource);
        if (defaults == nullptr) {
            XrmPutLineResource(&below, navigatorLines[i]);
            continue;
        }
        // The line's own entry, asked for by a name that its loose binding
        // matches.
        const std::string last = resource.substr(resource.rfind('*') + 1);
        const std::string probe = std::string(name) + ".screen1." + last;
        const std::string probeClass = std::string(cls) + ".MainScreen." + last;
        if (XrmGetResource(db, probe.c_str(), probeClass.c_str(), &type, &value) && value.addr != nullptr &&
            std::strcmp(value.addr, defaults) == 0)
            XrmPutLineResource(&db, navigatorLines[i]);
    }
    XrmCombineDatabase(below, &db, False);
}
