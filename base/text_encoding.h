#pragma once

// File names are bytes; in a UTF-8 locale they are meant as characters. This
// decides how a text is drawn with a core X font and converts it to the
// font's own encoding, without a display.

#include <X11/Xlib.h>

#include <cstddef>

// How a font's glyphs are indexed, as far as drawing names is concerned.
enum class FontEncoding {
    Latin1,    // one-byte ISO 8859-1, or a font that does not say
    Iso10646,  // registered as ISO 10646, or two-byte and unregistered: UCS-2 indices
    Other,     // any other set: names drawn as bytes, as always
};

// From the font's shape and its CHARSET_REGISTRY and CHARSET_ENCODING
// properties (null when the font has none).
FontEncoding font_encoding(bool twoByte, const char *registry, const char *encoding);

// One character decoded from UTF-8: its code point and how many bytes it
// took, or length 0 for a byte that starts no well-formed sequence.
struct Utf8Char {
    char32_t code;
    int length;
};
// Reads at most `available` bytes (at least 1). Overlong forms, surrogates,
// code points above U+10FFFF and sequences cut short are not well-formed.
Utf8Char utf8_decode(const unsigned char *text, std::size_t available);
bool utf8_valid(const char *text, std::size_t length);

// How a text is drawn.
enum class TextForm {
    Bytes,   // its own bytes, one glyph each: ASCII, not UTF-8, or not a UTF-8 locale
    Latin1,  // its characters up to U+00FF as themselves, any other as '?'
    Ucs2,    // its characters as two-byte indices
};
// Only a valid UTF-8 text with a byte above 127, in a UTF-8 locale, is drawn
// as characters, and only in a font whose encoding is known.
TextForm text_form(const char *text, std::size_t length, bool utf8Locale, FontEncoding font);
// text_form's first question: does the text hold a byte above 127?
bool has_high_byte(const char *text, std::size_t length);

// Conversions of a valid UTF-8 text; out holds room for `length` entries, and
// the number written (the number of characters) is returned.
std::size_t utf8_to_latin1(const char *text, std::size_t length, char *out);
// Characters beyond U+FFFF become defaultChar (the font's default character,
// byte1 in the high byte); glyphs the font lacks the server replaces itself.
std::size_t utf8_to_ucs2(const char *text, std::size_t length, unsigned defaultChar, XChar2b *out);

// A text's characters for a face, which indexes by Unicode: a valid UTF-8
// text in a UTF-8 locale as its characters, any other one byte by byte as
// Latin-1, as a Latin-1 core font shows it. out holds room for `length`
// entries; returns the number written.
std::size_t text_code_points(const char *text, std::size_t length, bool utf8Locale, char32_t *out);
