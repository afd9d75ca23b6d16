#pragma once

// Anti-aliased text through Xft: a fontconfig face opened once per size of
// the core fonts it stands in for, every character drawn from the face or,
// when the face lacks it, from the font fontconfig sorts first for it.

#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "render/canvas.h"

class Faces {
public:
    // The face a pattern names, drawn with this visual and colormap; null
    // when the server has no RENDER extension or the face is not installed,
    // with the reason in `why`.
    static Faces *open(Display *dpy, int screen, Visual *visual, Colormap colormap, const char *pattern,
                       std::string &why);
    ~Faces();
    Faces(const Faces &) = delete;
    Faces &operator=(const Faces &) = delete;

    // The text's glyphs in the face at the size of the core font it
    // replaces, written into out, which the caller keeps until it has drawn.
    FontText shape(XFontStruct *font, const char *text, int length, std::vector<FaceGlyph> &out);
    // Glyphs from shape with their origin at (x, y), in the GC's foreground
    // and within its clip as set through clip().
    void draw(Drawable d, GC gc, int x, int y, const FontText &text);
    // Later text drawn with gc reaches only the area, as its core text does.
    void clip(GC gc, const XRectangle &area);

private:
    Faces(Display *dpy, int screen, Visual *visual, Colormap colormap, FcPattern *base, FcFontSet *sorted);

    // A character's glyph: its font and index, its advance, and its ink
    // from the pen position.
    struct Glyph {
        XftFont *font;
        FT_UInt index;
        short advance;
        short x0, y0, x1, y1;
    };
    struct Size {
        int pixels;
        FcPattern *request;               // the face at this size, substituted as Xft does
        XftFont *primary;                 // null: could not be opened
        std::vector<XftFont *> fallback;  // per font of the sorted set, opened on first need
        std::vector<Glyph> low;           // U+0000..U+07FF, looked up on first use (font null before)
        std::unordered_map<char32_t, Glyph> high;
    };

    Size *size_for(XFontStruct *font);
    const Glyph &glyph(Size &s, char32_t code);
    Glyph look_up(Size &s, char32_t code);
    XftColor colour(GC gc);

    Display *dpy_;
    int screen_;
    Visual *visual_;
    Colormap colormap_;
    FcPattern *base_;
    FcFontSet *sorted_;                             // every font, best first, for characters the face lacks
    std::unordered_map<char32_t, int> fallbackOf_;  // the sorted font chosen per character, -1 none
    std::vector<Size *> sizes_;
    std::vector<std::pair<const XFontStruct *, Size *>> ofFont_;
    std::vector<std::pair<unsigned long, XftColor>> colours_;  // per pixel, its colour queried once
    std::vector<std::pair<GC, XRectangle>> clips_;
    std::vector<char32_t> codes_;
    std::vector<XftGlyphFontSpec> specs_;
    XftDraw *draw_ = nullptr;
    Drawable drawable_ = None;
    bool clipped_ = false;  // the clip the draw holds
    XRectangle clip_{};
};
