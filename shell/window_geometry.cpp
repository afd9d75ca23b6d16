/*
 * Fits the shell's geometry resource to its screen before the window is realized. fitted_geometry
 * parses the text with XParseGeometry, replaces a zero width or height with the default size,
 * holds each to the screen and to SHRT_MAX, and rebuilds the text with the offsets as given,
 * together with a reason line; it returns empty when nothing needs to change.
 * clamp_window_geometry reads the shell's geometry and the screen widget's preferred size, prints
 * the reason to standard error and sets the fitted text on the shell.
 */
#include "shell/window_geometry.h"

#include <X11/Shell.h>
#include <X11/StringDefs.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

std::string size_text(unsigned width, unsigned height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

FittedGeometry fitted_geometry(const char *geometry, unsigned screenWidth, unsigned screenHeight, unsigned defaultWidth,
                               unsigned defaultHeight)
{
    if (geometry == nullptr)
        return {};
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
    const int flags = XParseGeometry(geometry, &x, &y, &width, &height);
    const bool hasWidth = (flags & WidthValue) != 0, hasHeight = (flags & HeightValue) != 0;
    // Taken before the default replaces the zero, so the reason can still name it.
    const bool zero = (hasWidth && width == 0) || (hasHeight && height == 0);
    if (hasWidth && width == 0)
        width = defaultWidth;
    if (hasHeight && height == 0)
        height = defaultHeight;
    // Example: on a 1920x1080 screen, 5000x300+10+10 gives maxWidth 1920, so wide is true and the
    // result is 1920x300+10+10.
    const unsigned maxWidth = std::min<unsigned>(screenWidth, SHRT_MAX);
    const unsigned maxHeight = std::min<unsigned>(screenHeight, SHRT_MAX);
    const bool wide = hasWidth && width > maxWidth, high = hasHeight && height > maxHeight;
    // Text that cannot be parsed yields no flags, so it also returns empty here.
    if (!zero && !wide && !high)
        return {};
    std::string out;
    // Only the parts that were given are written back, so a size-only geometry stays without
    // offsets.
    if (hasWidth)
        out += std::to_string(std::min(width, maxWidth));
    if (hasHeight)
        out += "x" + std::to_string(std::min(height, maxHeight));
    // A negative offset counts from the right or bottom edge; "-0" is one too.
    if (flags & XValue)
        out += (flags & XNegative) ? "-" + std::to_string(-x) : "+" + std::to_string(x);
    if (flags & YValue)
        out += (flags & YNegative) ? "-" + std::to_string(-y) : "+" + std::to_string(y);
    std::string why = std::string(geometry) + " has";
    if (zero)
        why += " a zero width or height (the default size is " + size_text(defaultWidth, defaultHeight) + ")";
    if (zero && (wide || high))
        why += " and";
    if (wide || high)
        why += " a size beyond the screen's " + size_text(maxWidth, maxHeight);
    return {out, why + "; using " + out};
}

namespace {

void free_kept_text(Widget, XtPointer text, XtPointer)
{
    XtFree(static_cast<char *>(text));
}

}  // namespace

void clamp_window_geometry(Widget toplevel, Widget screen)
{
    String geometry = nullptr;
    XtVaGetValues(toplevel, XtNgeometry, &geometry, nullptr);
    XtWidgetGeometry preferred{};
    XtQueryGeometry(screen, nullptr, &preferred);
    const FittedGeometry fitted = fitted_geometry(geometry, static_cast<unsigned>(WidthOfScreen(XtScreen(toplevel))),
                                                  static_cast<unsigned>(HeightOfScreen(XtScreen(toplevel))),
                                                  preferred.width, preferred.height);
    if (fitted.geometry.empty())
        return;
    std::fprintf(stderr, "clamp_window_geometry: %s\n", fitted.why.c_str());
    // The shell holds on to the text it is given: the text is the shell's,
    // freed when the shell goes.
    String kept = XtNewString(fitted.geometry.c_str());
    // The copy lives as long as the shell and is freed by this destroy callback.
    XtAddCallback(toplevel, XtNdestroyCallback, free_kept_text, kept);
    XtVaSetValues(toplevel, XtNgeometry, kept, nullptr);
}
