#pragma once

// The display-free choices behind drawing text in faces: the size a face is
// opened at, whether a named face is installed, and which font draws a
// character the face lacks.

#include <fontconfig/fontconfig.h>

// The pixel size of the face that replaces a core font: the font's
// PIXEL_SIZE (its em, as its name gives it) when it has one (0: none), else
// its ascent plus descent. At least 1.
int face_pixel_size(long pixelSizeProperty, int ascent, int descent);

// Whether fontconfig knows the face a pattern names: one of its families is
// that of an installed font or a generic name (monospace, sans-serif...). A
// pattern naming no family (":bold") is known, a null one (not a pattern)
// is not.
bool face_known(FcConfig *config, const FcPattern *pattern);

// The first font of a sorted set (fontconfig's best first) that has the
// character and is no colour font; -1 when none has it.
int fallback_font(const FcFontSet *sorted, FcChar32 character);
