#pragma once

#include <X11/Intrinsic.h>

// The background's default, with the toolkit's default-procedure signature.
// The toolkit asks for it when no background resource is given, and when the
// one given does not convert (after its own warning). The first keeps the
// toolkit's default background; the second takes the background of the
// fallback resources, rgb:0/0/2, on which the light labels and crosshair show
// (they vanish on the toolkit's white).
void background_default(Widget w, int offset, XrmValue *value);
