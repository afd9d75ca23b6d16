#include "shell/window_geometry.h"

#include <X11/Shell.h>
#include <X11/StringDefs.h>
#include <X11/Xutil.h>

#include <climits>
#include <cstdio>

std::string clamped_geometry(const char *geometry)
{
    if (geometry == nullptr)
        return {};
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
    const int flags = XParseGeometry(geometry, &x, &y, &width, &height);
    const bool wide = (flags & WidthValue) != 0 && width > SHRT_MAX;
    const bool high = (flags & HeightValue) != 0 && height > SHRT_MAX;
    if (!wide && !high)
        return {};
    std::string out;
    if (flags & WidthValue)
        out += std::to_string(wide ? SHRT_MAX : width);
    if (flags & HeightValue)
        out += "x" + std::to_string(high ? SHRT_MAX : height);
    // A negative offset counts from the right or bottom edge; "-0" is one too.
    if (flags & XValue)
        out += (flags & XNegative) ? "-" + std::to_string(-x) : "+" + std::to_string(x);
    if (flags & YValue)
        out += (flags & YNegative) ? "-" + std::to_string(-y) : "+" + std::to_string(y);
    return out;
}

namespace {

void free_kept_text(Widget, XtPointer text, XtPointer)
{
    XtFree(static_cast<char *>(text));
}

}  // namespace

void clamp_window_geometry(Widget toplevel)
{
    String geometry = nullptr;
    XtVaGetValues(toplevel, XtNgeometry, &geometry, nullptr);
    const std::string clamped = clamped_geometry(geometry);
    if (clamped.empty())
        return;
    std::fprintf(stderr, "clamp_window_geometry: %s is beyond 32767 pixels; using %s\n", geometry, clamped.c_str());
    // The shell holds on to the text it is given: the text is the shell's,
    // freed when the shell goes.
    String kept = XtNewString(clamped.c_str());
    XtAddCallback(toplevel, XtNdestroyCallback, free_kept_text, kept);
    XtVaSetValues(toplevel, XtNgeometry, kept, nullptr);
}
