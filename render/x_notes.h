#pragma once

// Data of the program's own kept on an Xlib object (a display, a font) in the
// object's extension list, under numbers of the program's own. An X error
// handler is handed the display and nothing else: what it needs to know is
// noted on the display. Xlib frees the list with the object.

#include <X11/Xlib.h>

// The numbers of the notes, far above the small ones Xlib gives extensions.
enum class NoteKind : int {
    FontEncoding = 0x646e7574,  // a font's encoding, worked out from its properties
    DefaultFont,                // the server's default font as the display queried it
    WatchedShell,               // the shell whose window's errors end the program
    PixmapWatch,                // the pixmap request being checked, during one build
};

inline XEDataObject note_object(Display *dpy)
{
    XEDataObject object;
    object.display = dpy;
    return object;
}

inline XEDataObject note_object(XFontStruct *font)
{
    XEDataObject object;
    object.font = font;
    return object;
}

// The object's note of that kind, or null when it has none.
XExtData *find_note(XEDataObject object, NoteKind kind);

// The object's note of that kind, added holding null when it has none yet.
// free_data, when given, frees what the note holds when Xlib frees the note;
// without it the note holds nothing Xlib must free. Null only when memory
// runs out.
XExtData *note_on(XEDataObject object, NoteKind kind, int (*free_data)(XExtData *) = nullptr);

// Frees a list of notes as Xlib frees one with its object, for an object
// that Xlib frees without its list (a font description from XQueryFont).
void free_notes(XExtData *list);
