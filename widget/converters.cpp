#include "widget/converters.h"

#include <X11/StringDefs.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "widget/list_items.h"
#include "widget/lists.h"

namespace {

// A converted list in one block with a pointer to itself. A caller that
// gives a converter no place for the value (a typed argument to
// XtVaSetValues, as editres sends) is handed the address of storage that
// outlives the call: the list's own pointer to itself lives as long as the
// list, which the conversion cache keeps for the life of the process. The
// list comes first: the block starts where the list does.
template <typename List>
struct Delivered {
    List list;
    List *self;
};

// A place for the result too small for a list's pointer: the toolkit is told
// the size it needs, before anything is made that would then be lost.
template <typename List>
bool too_small(XrmValuePtr to)
{
    if (to->addr == nullptr || to->size >= sizeof(List *))
        return false;
    to->size = sizeof(List *);
    return true;
}

// Delivers a converted list by the toolkit's rules for converters.
template <typename List>
Boolean deliver(Delivered<List> *block, XrmValuePtr to)
{
    List *list = &block->list;
    if (to->addr == nullptr) {
        block->self = list;
        to->addr = reinterpret_cast<XPointer>(&block->self);
    } else {
        *reinterpret_cast<List **>(to->addr) = list;
    }
    to->size = sizeof(List *);
    return True;
}

Boolean fail(Display *dpy, XrmValuePtr from, XrmValuePtr to, const char *typeName)
{
    XtDisplayStringConversionWarning(dpy, reinterpret_cast<char *>(from->addr), const_cast<char *>(typeName));
    to->addr = nullptr;
    to->size = 0;
    return False;
}

// Converts each item with the toolkit's own converter; an item that fails has
// already been warned about by that converter and is left out.
template <typename Element>
std::vector<Element> convert_items(Display *dpy, XtTypeConverter converter, XrmValuePtr args, Cardinal numArgs,
                                   XrmValuePtr from)
{
    std::vector<Element> out;
    for (const std::string &item : split_list_items(reinterpret_cast<const char *>(from->addr))) {
        XrmValue in{static_cast<unsigned int>(item.size() + 1), const_cast<char *>(item.c_str())};
        Element value{};
        XrmValue result{sizeof(Element), reinterpret_cast<XPointer>(&value)};
        if (XtCallConverter(dpy, converter, args, numArgs, &in, &result, nullptr))
            out.push_back(value);
    }
    return out;
}

// Converts every item and delivers the counted list; a list with no valid
// item fails with the warning that names the list type.
template <typename List, typename Element>
Boolean convert_list(Display *dpy, XtTypeConverter converter, XrmValuePtr args, Cardinal numArgs, XrmValuePtr from,
                     XrmValuePtr to, const char *typeName, Element *List::*array)
{
    if (too_small<List>(to))
        return False;
    const std::vector<Element> items = convert_items<Element>(dpy, converter, args, numArgs, from);
    auto *block = items.empty() ? nullptr : static_cast<Delivered<List> *>(std::malloc(sizeof(Delivered<List>)));
    auto *elements = block == nullptr ? nullptr : static_cast<Element *>(std::malloc(items.size() * sizeof(Element)));
    if (elements == nullptr) {
        std::free(block);
        return fail(dpy, from, to, typeName);
    }
    std::memcpy(elements, items.data(), items.size() * sizeof(Element));
    block->list.count = static_cast<int>(items.size());
    block->list.*array = elements;
    return deliver(block, to);
}

}  // namespace

Boolean CvtStringToPixelList(Display *dpy, XrmValuePtr args, Cardinal *numArgs, XrmValuePtr from, XrmValuePtr to,
                             XtPointer *)
{
    return convert_list(dpy, XtCvtStringToPixel, args, *numArgs, from, to, "XtRPixelList", &PixelList::pixels);
}

Boolean CvtStringToFontStructList(Display *dpy, XrmValuePtr, Cardinal *, XrmValuePtr from, XrmValuePtr to, XtPointer *)
{
    // The font converter takes the display as its one argument.
    XrmValue displayArg{sizeof(Display *), reinterpret_cast<XPointer>(&dpy)};
    return convert_list(dpy, XtCvtStringToFontStruct, &displayArg, 1, from, to, "XtRFontStructList",
                        &FontStructList::fonts);
}
