#pragma once

// The navigator profile: resources and bindings for a person at a desktop,
// selected as the X customization "-navigator" (-xrm '*customization:
// -navigator', or the option -navigator). Installed, it is the app-defaults
// file Dirnaut-navigator, which includes Dirnaut; the same lines are
// compiled in for when that file is not found.

#include <X11/Intrinsic.h>

#include <cstdio>

inline constexpr char kNavigatorCustomization[] = "-navigator";

// The profile's resource lines, one resource each, as the installed file
// holds them below its #include line.
extern const char *const navigatorLines[];
extern const int navigatorLineCount;

// Writes the app-defaults file Dirnaut-navigator: a comment header, the
// #include of Dirnaut and the profile's lines.
void write_navigator_defaults(std::FILE *out);

// When the display's customization is the profile's and no Dirnaut-navigator
// file was found, puts the profile's lines into the screen's database below
// the user's own resources and command-line lines: a resource the user set
// keeps the user's value, one set only by the defaults takes the profile's.
void merge_navigator_profile(Widget toplevel);
