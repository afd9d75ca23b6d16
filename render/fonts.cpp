#include "render/fonts.h"

#include <langinfo.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/text_encoding.h"
#include "render/x_notes.h"

bool utf8_locale()
{
    const char *codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

namespace {

// The atom's name, or null when the font lacks the property.
char *property_name(Display *dpy, XFontStruct *font, const char *property)
{
    unsigned long value = 0;
    if (!XGetFontProperty(font, XInternAtom(dpy, property, False), &value) || value == None)
        return nullptr;
    return XGetAtomName(dpy, static_cast<Atom>(value));
}

// A font's encoding is noted on the font itself the first time it is asked
// for (its properties name atoms, which cost a round trip to read), and goes
// when the font is freed. The note holds a value, not a pointer.
FontEncoding encoding_of(Display *dpy, XFontStruct *font)
{
    if (XExtData *note = find_note(note_object(font), NoteKind::FontEncoding))
        return static_cast<FontEncoding>(reinterpret_cast<std::intptr_t>(note->private_data));
    char *registry = property_name(dpy, font, "CHARSET_REGISTRY");
    char *encoding = property_name(dpy, font, "CHARSET_ENCODING");
    const FontEncoding result = font_encoding(font->min_byte1 != 0 || font->max_byte1 != 0, registry, encoding);
    XFree(registry);
    XFree(encoding);
    if (XExtData *note = note_on(note_object(font), NoteKind::FontEncoding))
        note->private_data = reinterpret_cast<XPointer>(static_cast<std::intptr_t>(result));
    return result;
}

// A queried font description has no font of its own to close: its memory
// and its notes are all there is to free. Xlib reads the notes while it frees
// the description (the shared metrics are noted there), so they go after it.
int free_font_description(XExtData *note)
{
    if (auto *font = reinterpret_cast<XFontStruct *>(note->private_data)) {
        XExtData *notes = font->ext_data;
        XFreeFontInfo(nullptr, font, 1);
        free_notes(notes);
    }
    return 0;
}

}  // namespace

XFontStruct *server_default_font(Display *dpy)
{
    // One query per display: the description is noted on the display and
    // freed when the connection closes.
    XExtData *note = note_on(note_object(dpy), NoteKind::DefaultFont, free_font_description);
    if (note != nullptr && note->private_data != nullptr)
        return reinterpret_cast<XFontStruct *>(note->private_data);
    XFontStruct *font = XQueryFont(dpy, XGContextFromGC(DefaultGC(dpy, DefaultScreen(dpy))));
    if (note != nullptr)
        note->private_data = reinterpret_cast<XPointer>(font);
    return font;
}

FontText font_text(Display *dpy, XFontStruct *font, const char *text, int length, std::vector<char> &narrow,
                   std::vector<XChar2b> &wide)
{
    const FontText asIs{text, nullptr, length};
    const std::size_t n = length > 0 ? static_cast<std::size_t>(length) : 0;
    if (font == nullptr || !has_high_byte(text, n) || !utf8_locale())
        return asIs;
    switch (text_form(text, n, true, encoding_of(dpy, font))) {
    case TextForm::Bytes:
        return asIs;
    case TextForm::Latin1:
        narrow.resize(n);
        return {narrow.data(), nullptr, static_cast<int>(utf8_to_latin1(text, n, narrow.data()))};
    case TextForm::Ucs2:
        wide.resize(n);
        return {nullptr, wide.data(), static_cast<int>(utf8_to_ucs2(text, n, font->default_char, wide.data()))};
    }
    return asIs;
}

int font_text_width(const XFontStruct *font, const FontText &text)
{
    auto *f = const_cast<XFontStruct *>(font);
    if (f == nullptr)
        return 0;
    return text.wide != nullptr ? XTextWidth16(f, text.wide, text.count) : XTextWidth(f, text.bytes, text.count);
}
