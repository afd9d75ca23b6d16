#include "render/face_choice.h"

#include <algorithm>
#include <initializer_list>

int face_pixel_size(long pixelSizeProperty, int ascent, int descent)
{
    const long size = pixelSizeProperty > 0 ? pixelSizeProperty : static_cast<long>(ascent) + descent;
    return static_cast<int>(std::clamp(size, 1L, 4096L));
}

namespace {

// fontconfig's own generic families: every configuration maps them to some
// installed font, so they are never missing.
bool generic_family(const FcChar8 *family)
{
    for (const char *name :
         {"sans-serif", "sans", "serif", "monospace", "mono", "system-ui", "cursive", "fantasy", "emoji", "math"})
        if (FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8 *>(name)) == 0)
            return true;
    return false;
}

bool family_installed(FcConfig *config, const FcChar8 *family)
{
    FcPattern *only = FcPatternCreate();
    FcPatternAddString(only, FC_FAMILY, family);
    FcObjectSet *fields = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *found = FcFontList(config, only, fields);
    const bool any = found != nullptr && found->nfont > 0;
    if (found != nullptr)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(fields);
    FcPatternDestroy(only);
    return any;
}

}  // namespace

bool face_known(FcConfig *config, const FcPattern *pattern)
{
    if (pattern == nullptr)
        return false;
    FcChar8 *family = nullptr;
    int families = 0;
    // A list names fallbacks in order: one installed (or generic) family is
    // enough for fontconfig to draw with.
    for (; FcPatternGetString(pattern, FC_FAMILY, families, &family) == FcResultMatch; ++families)
        if (generic_family(family) || family_installed(config, family))
            return true;
    return families == 0;
}

int fallback_font(const FcFontSet *sorted, FcChar32 character)
{
    if (sorted == nullptr)
        return -1;
    for (int i = 0; i < sorted->nfont; ++i) {
        FcBool colour = FcFalse;
        if (FcPatternGetBool(sorted->fonts[i], FC_COLOR, 0, &colour) == FcResultMatch && colour)
            continue;  // older Xft fails on colour (emoji) fonts
        FcCharSet *chars = nullptr;
        if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &chars) == FcResultMatch &&
            FcCharSetHasChar(chars, character))
            return i;
    }
    return -1;
}
