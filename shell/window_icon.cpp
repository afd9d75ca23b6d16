/*
 * Gives the top-level shell its icon from compiled-in XPM pictures. window_icon_set_pixmap, called
 * before realize, turns the 48-pixel picture into a pixmap in the screen's default depth and
 * colour map, plus a one-bit mask of its opaque pixels, and sets both on the shell unless a pixmap
 * is already set. window_icon_advertise must run after realize because it writes to the window: it
 * packs every picture as width, height and ARGB pixels into the _NET_WM_ICON property.
 */
#include "shell/window_icon.h"

#include <X11/Shell.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "shell/xpm_image.h"

namespace {

#include "shell/icons/dirnaut-16.xpm"
#include "shell/icons/dirnaut-32.xpm"
#include "shell/icons/dirnaut-48.xpm"
#include "shell/icons/dirnaut-64.xpm"

const char *const *const pictures[] = {dirnaut_16, dirnaut_32, dirnaut_48, dirnaut_64};
const char *const *const iconPicture = dirnaut_48;  // the size window managers most often show

// The picture in the screen's default visual and colour map.
Pixmap make_pixmap(Screen *screen, const ArgbImage &image)
{
    Display *dpy = DisplayOfScreen(screen);
    const int depth = DefaultDepthOfScreen(screen);
    // The data pointer starts null and is allocated next, sized from the bytes_per_line that
    // XCreateImage computes for 32-bit padding.
    XImage *ximage = XCreateImage(dpy, DefaultVisualOfScreen(screen), static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                                  static_cast<unsigned>(image.width), static_cast<unsigned>(image.height), 32, 0);
    ximage->data = static_cast<char *>(std::malloc(static_cast<std::size_t>(ximage->bytes_per_line) * image.height));
    // Each distinct colour is allocated from the colour map once and its pixel reused; masking
    // with 0xFFFFFF drops alpha, since transparency is left to the mask.
    std::map<std::uint32_t, unsigned long> allocated;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t rgb = image.pixels[static_cast<std::size_t>(y) * image.width + x] & 0xFFFFFFu;
            auto found = allocated.find(rgb);
            if (found == allocated.end()) {
                XColor colour{};
                // Multiplying by 257 widens an 8-bit channel to 16 bits: 0xFF becomes 0xFFFF and
                // 0x80 becomes 0x8080.
                colour.red = static_cast<unsigned short>((rgb >> 16) * 257);
                colour.green = static_cast<unsigned short>(((rgb >> 8) & 0xFF) * 257);
                colour.blue = static_cast<unsigned short>((rgb & 0xFF) * 257);
                const bool ok = XAllocColor(dpy, DefaultColormapOfScreen(screen), &colour) != 0;
                // A failed allocation falls back to black, which is cached as well, so that colour
                // is not requested again.
                found = allocated.emplace(rgb, ok ? colour.pixel : BlackPixelOfScreen(screen)).first;
            }
            XPutPixel(ximage, x, y, found->second);
        }
    const Pixmap pixmap = XCreatePixmap(dpy, RootWindowOfScreen(screen), static_cast<unsigned>(image.width),
                                        static_cast<unsigned>(image.height), static_cast<unsigned>(depth));
    GC gc = XCreateGC(dpy, pixmap, 0, nullptr);
    XPutImage(dpy, pixmap, gc, ximage, 0, 0, 0, 0, static_cast<unsigned>(image.width),
              static_cast<unsigned>(image.height));
    XFreeGC(dpy, gc);
    XDestroyImage(ximage);  // frees the data too
    return pixmap;
}

// The opaque pixels as a bitmap, rows padded to whole bytes, first pixel in
// the lowest bit.
Pixmap make_mask(Screen *screen, const ArgbImage &image)
{
    // Example: a width of 48 gives 6 bytes per row; a width of 10 gives 2, leaving the last six
    // bits of each row clear.
    const int rowBytes = (image.width + 7) / 8;
    std::vector<char> bits(static_cast<std::size_t>(rowBytes) * image.height, 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if ((image.pixels[static_cast<std::size_t>(y) * image.width + x] >> 24) != 0)
                bits[static_cast<std::size_t>(y) * rowBytes + x / 8] |= static_cast<char>(1 << (x % 8));
    return XCreateBitmapFromData(DisplayOfScreen(screen), RootWindowOfScreen(screen), bits.data(),
                                 static_cast<unsigned>(image.width), static_cast<unsigned>(image.height));
}

}  // namespace

void window_icon_set_pixmap(Widget toplevel)
{
    Pixmap given = None;
    XtVaGetValues(toplevel, XtNiconPixmap, &given, nullptr);
    // A pixmap already named by the iconPixmap resource is kept.
    if (given != None)
        return;
    const ArgbImage image = xpm_to_argb(iconPicture);
    // An empty image leaves the shell without an icon pixmap.
    if (image.width == 0)
        return;
    Screen *screen = XtScreen(toplevel);
    XtVaSetValues(toplevel, XtNiconPixmap, make_pixmap(screen, image), XtNiconMask, make_mask(screen, image), nullptr);
}

void window_icon_advertise(Widget toplevel)
{
    // CARDINAL properties travel as longs in Xlib, whatever their width.
    std::vector<long> data;
    // Each picture adds its width, its height, then width times height pixels: the 16-pixel
    // picture adds 2 + 256 longs.
    for (const char *const *picture : pictures) {
        const ArgbImage image = xpm_to_argb(picture);
        data.push_back(image.width);
        data.push_back(image.height);
        data.insert(data.end(), image.pixels.begin(), image.pixels.end());
    }
    Display *dpy = XtDisplay(toplevel);
    // Format 32 with the data held as longs, as noted above; PropModeReplace drops any earlier
    // value of the property.
    XChangeProperty(dpy, XtWindow(toplevel), XInternAtom(dpy, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(data.data()), static_cast<int>(data.size()));
}
