/*
 * Draws text through Xft in place of core fonts. open checks for RENDER and that the pattern names
 * a known face, drops its size, and sorts every font once for fallback. shape maps a core font to
 * a Size (one per pixel size, shared by core fonts of equal size), turns the bytes into code
 * points and lays out glyphs with pen offsets and an ink box. draw then paints those glyphs
 * through one XftDraw retargeted per drawable, in the GC's foreground and within the rectangle
 * last given to clip for that GC.
 */
#include "render/faces.h"

#include <X11/extensions/Xrender.h>

#include <algorithm>
#include <climits>

#include "base/text_encoding.h"
#include "render/face_choice.h"
#include "render/fonts.h"

namespace {

// Code points below this are cached in each Size's low table, one slot each; higher ones go to its
// map.
constexpr char32_t kLowCodes = 0x800;  // Latin, Greek, Cyrillic and more in a table

// Saturates instead of wrapping: a pen position of 40000 becomes 32767.
short to_short(int v)
{
    return static_cast<short>(std::clamp(v, SHRT_MIN, SHRT_MAX));
}

// 0 stands for no PIXEL_SIZE, which face_pixel_size turns into ascent plus descent.
long pixel_size_property(Display *dpy, XFontStruct *font)
{
    unsigned long value = 0;
    if (XGetFontProperty(font, XInternAtom(dpy, "PIXEL_SIZE", False), &value))
        return static_cast<long>(value);
    return 0;
}

}  // namespace

Faces *Faces::open(Display *dpy, int screen, Visual *visual, Colormap colormap, const char *pattern, std::string &why)
{
    int event = 0, error = 0;
    if (!XRenderQueryExtension(dpy, &event, &error)) {
        why = "the X server has no RENDER extension";
        return nullptr;
    }
    FcPattern *base = FcNameParse(reinterpret_cast<const FcChar8 *>(pattern));
    // A pattern that fails to parse gives null here and is rejected, so base is non-null past this
    // test.
    if (!face_known(nullptr, base)) {
        why = "no installed font matches the face";
        if (base != nullptr)
            FcPatternDestroy(base);
        return nullptr;
    }
    // A face's size comes from the core font it replaces.
    FcPatternDel(base, FC_SIZE);
    FcPatternDel(base, FC_PIXEL_SIZE);
    // Only a copy is substituted: base stays bare, and each Size later substitutes its own copy
    // with its pixel size. A null sorted set is kept and means no fallbacks.
    FcPattern *forSort = FcPatternDuplicate(base);
    FcConfigSubstitute(nullptr, forSort, FcMatchPattern);
    XftDefaultSubstitute(dpy, screen, forSort);
    FcResult result = FcResultNoMatch;
    FcFontSet *sorted = FcFontSort(nullptr, forSort, FcFalse, nullptr, &result);
    FcPatternDestroy(forSort);
    // The Faces owns base and sorted from here and frees them in its destructor.
    return new Faces(dpy, screen, visual, colormap, base, sorted);
}

Faces::Faces(Display *dpy, int screen, Visual *visual, Colormap colormap, FcPattern *base, FcFontSet *sorted)
    : dpy_(dpy), screen_(screen), visual_(visual), colormap_(colormap), base_(base), sorted_(sorted)
{
}

Faces::~Faces()
{
    // Fallback slots stay null until a character first needs that font.
    if (draw_ != nullptr)
        XftDrawDestroy(draw_);
    for (Size *s : sizes_) {
        if (s->primary != nullptr)
            XftFontClose(dpy_, s->primary);
        for (XftFont *f : s->fallback)
            if (f != nullptr)
                XftFontClose(dpy_, f);
        FcPatternDestroy(s->request);
        delete s;
    }
    if (sorted_ != nullptr)
        FcFontSetDestroy(sorted_);
    FcPatternDestroy(base_);
}

Faces::Size *Faces::size_for(XFontStruct *font)
{
    // The same core font is found directly; a new one with an already seen pixel size shares that
    // Size, so two 12-pixel core fonts open one Xft font.
    for (const auto &[core, size] : ofFont_)
        if (core == font)
            return size;
    const int pixels = face_pixel_size(pixel_size_property(dpy_, font), font->ascent, font->descent);
    Size *found = nullptr;
    for (Size *s : sizes_)
        if (s->pixels == pixels)
            found = s;
    if (found == nullptr) {
        FcPattern *request = FcPatternDuplicate(base_);
        // The size goes in before substitution so configuration rules that test the size apply to
        // it.
        FcPatternAddDouble(request, FC_PIXEL_SIZE, pixels);
        FcConfigSubstitute(nullptr, request, FcMatchPattern);
        XftDefaultSubstitute(dpy_, screen_, request);  // Xft.dpi, antialias, hinting, rgba
        FcResult result = FcResultNoMatch;
        FcPattern *match = FcFontMatch(nullptr, request, &result);
        XftFont *primary = match != nullptr ? XftFontOpenPattern(dpy_, match) : nullptr;
        // The match is destroyed here only when no font took it.
        if (primary == nullptr && match != nullptr)
            FcPatternDestroy(match);
        // One null fallback slot per sorted font, opened lazily by look_up; a Size whose primary
        // failed is still cached, and shape then leaves every text in it to the core font.
        const int fonts = sorted_ != nullptr ? sorted_->nfont : 0;
        found = new Size{pixels,
                         request,
                         primary,
                         std::vector<XftFont *>(static_cast<std::size_t>(fonts)),
                         std::vector<Glyph>(kLowCodes, Glyph{}),
                         {}};
        sizes_.push_back(found);
    }
    ofFont_.emplace_back(font, found);
    return found;
}

// Only reached with a non-null primary, since shape returns before glyph when it is missing.
Faces::Glyph Faces::look_up(Size &s, char32_t code)
{
    XftFont *font = s.primary;
    if (!XftCharExists(dpy_, font, code)) {
        auto known = fallbackOf_.find(code);
        if (known == fallbackOf_.end())
            known = fallbackOf_.emplace(code, fallback_font(sorted_, code)).first;
        const int k = known->second;
        if (k >= 0) {
            XftFont *&other = s.fallback[static_cast<std::size_t>(k)];
            if (other == nullptr) {
                // The chosen font is opened at this Size's request so it matches the primary's
                // pixel size and rendering options.
                FcPattern *prepared = FcFontRenderPrepare(nullptr, s.request, sorted_->fonts[k]);
                other = prepared != nullptr ? XftFontOpenPattern(dpy_, prepared) : nullptr;
                if (other == nullptr && prepared != nullptr)
                    FcPatternDestroy(prepared);
            }
            if (other != nullptr)
                font = other;
        }
    }
    // No font has it: index 0, the face's missing-glyph box.
    FT_UInt index = XftCharIndex(dpy_, font, code);
    XGlyphInfo info{};
    XftGlyphExtents(dpy_, font, &index, 1, &info);
    // The ink box is relative to the pen and inclusive: info.x -1 and width 7 give x0 1 and x1 7.
    // A glyph with no ink (width 0) gets x1 below x0, which shape skips.
    const int x0 = -info.x, y0 = -info.y;
    return {font,
            index,
            to_short(info.xOff),
            to_short(x0),
            to_short(y0),
            to_short(x0 + info.width - 1),
            to_short(y0 + info.height - 1)};
}

const Faces::Glyph &Faces::glyph(Size &s, char32_t code)
{
    if (code < kLowCodes) {
        // A null font marks a slot not yet looked up.
        Glyph &g = s.low[code];
        if (g.font == nullptr)
            g = look_up(s, code);
        return g;
    }
    // The returned reference survives later inserts, as unordered_map keeps element references
    // across rehashing.
    auto it = s.high.find(code);
    if (it == s.high.end())
        it = s.high.emplace(code, look_up(s, code)).first;
    return it->second;
}

FontText Faces::shape(XFontStruct *font, const char *text, int length, std::vector<FaceGlyph> &out)
{
    const std::size_t n = length > 0 ? static_cast<std::size_t>(length) : 0;
    Size *s = font != nullptr ? size_for(font) : nullptr;
    if (s == nullptr || s->primary == nullptr)
        return {text, nullptr, length};  // the core font draws it
    codes_.resize(n);
    const std::size_t count = text_code_points(text, n, utf8_locale(), codes_.data());
    out.resize(count);
    // ink starts empty (x1 below x0); the first inked glyph sets it and later ones widen it. Two
    // glyphs advancing 6 with ink 0..5 give ink 0..11 and a width of 12.
    PixelBox ink{0, 0, -1, -1};
    int pen = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Glyph &g = glyph(*s, codes_[i]);
        out[i] = {g.font, g.index, to_short(pen), 0};
        if (g.x1 >= g.x0 && g.y1 >= g.y0) {
            const bool first = ink.x1 < ink.x0;
            ink = {first ? pen + g.x0 : std::min(ink.x0, pen + g.x0), first ? g.y0 : std::min<int>(ink.y0, g.y0),
                   first ? pen + g.x1 : std::max(ink.x1, pen + g.x1), first ? g.y1 : std::max<int>(ink.y1, g.y1)};
        }
        pen += g.advance;
    }
    return {nullptr, nullptr, static_cast<int>(count), out.data(), pen, ink};
}

void Faces::clip(GC gc, const XRectangle &area)
{
    // One rectangle per GC; a repeated call replaces it.
    for (auto &[owner, rect] : clips_)
        if (owner == gc) {
            rect = area;
            return;
        }
    clips_.emplace_back(gc, area);
}

XftColor Faces::colour(GC gc)
{
    XGCValues values{};
    XGetGCValues(dpy_, gc, GCForeground, &values);  // kept by Xlib: no round trip
    for (const auto &[pixel, c] : colours_)
        if (pixel == values.foreground)
            return c;
    XColor query{};
    query.pixel = values.foreground;
    XQueryColor(dpy_, colormap_, &query);
    // Alpha is always opaque; the colormap is queried once per pixel value.
    XftColor c{values.foreground, {query.red, query.green, query.blue, 0xFFFF}};
    colours_.emplace_back(values.foreground, c);
    return c;
}

void Faces::draw(Drawable d, GC gc, int x, int y, const FontText &text)
{
    if (text.glyphs == nullptr || text.count <= 0)
        return;
    // One XftDraw serves every drawable, created on first use and moved when the target changes.
    if (draw_ == nullptr)
        draw_ = XftDrawCreate(dpy_, d, visual_, colormap_);
    else if (drawable_ != d)
        XftDrawChange(draw_, d);
    drawable_ = d;
    if (draw_ == nullptr)
        return;
    const XRectangle *area = nullptr;
    for (const auto &[owner, rect] : clips_)
        if (owner == gc)
            area = &rect;
    if (area != nullptr) {
        // The clip is sent only when it differs from what the draw already holds.
        if (!clipped_ || area->x != clip_.x || area->y != clip_.y || area->width != clip_.width ||
            area->height != clip_.height) {
            clip_ = *area;
            XftDrawSetClipRectangles(draw_, 0, 0, &clip_, 1);
            clipped_ = true;
        }
    } else if (clipped_) {
        XftDrawSetClip(draw_, nullptr);
        clipped_ = false;
    }
    specs_.resize(static_cast<std::size_t>(text.count));
    for (std::size_t i = 0; i < specs_.size(); ++i) {
        const FaceGlyph &g = text.glyphs[i];
        specs_[i] = {static_cast<XftFont *>(const_cast<void *>(g.face)), g.glyph, to_short(x + g.x), to_short(y + g.y)};
    }
    const XftColor c = colour(gc);
    XftDrawGlyphFontSpec(draw_, &c, specs_.data(), static_cast<int>(specs_.size()));
}
