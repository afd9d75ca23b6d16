#include "render/x_notes.h"

#include <cstdlib>

namespace {

// A note whose data Xlib must leave alone: a value, or storage owned elsewhere.
int keep_data(XExtData *)
{
    return 0;
}

}  // namespace

XExtData *find_note(XEDataObject object, NoteKind kind)
{
    return XFindOnExtensionList(XEHeadOfExtensionList(object), static_cast<int>(kind));
}

XExtData *note_on(XEDataObject object, NoteKind kind, int (*free_data)(XExtData *))
{
    if (XExtData *note = find_note(object, kind))
        return note;
    // Xlib frees the note itself with XFree, which is free.
    auto *note = static_cast<XExtData *>(std::calloc(1, sizeof(XExtData)));
    if (note == nullptr)
        return nullptr;
    note->number = static_cast<int>(kind);
    note->free_private = free_data != nullptr ? free_data : keep_data;
    XAddToExtensionList(XEHeadOfExtensionList(object), note);
    return note;
}

void free_notes(XExtData *list)
{
    while (list != nullptr) {
        XExtData *next = list->next;
        if (list->free_private != nullptr)
            list->free_private(list);
        else
            XFree(list->private_data);
        XFree(list);
        list = next;
    }
}
