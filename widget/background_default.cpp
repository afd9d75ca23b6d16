#include "widget/background_default.h"

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>

#include <cstring>

namespace {

constexpr char kFallbackBackground[] = "rgb:0/0/2", kToolkitBackground[] = "XtDefaultBackground";

// Whether the screen's resource database gives w a background, by the names
// and classes the toolkit looks it up with.
bool background_given(Widget w)
{
    if (w == nullptr)
        return false;
    constexpr int kMaxDepth = 32;
    XrmQuark names[kMaxDepth + 2], classes[kMaxDepth + 2];
    int depth = 0;
    for (Widget p = w; p != nullptr; p = XtParent(p), ++depth)
        if (depth == kMaxDepth)
            return false;
    String appName, appClass;
    XtGetApplicationNameAndClass(XtDisplay(w), &appName, &appClass);
    int i = depth;
    for (Widget p = w; p != nullptr; p = XtParent(p)) {
        --i;
        names[i] = p->core.xrm_name;
        // The top shell goes by the application's class.
        classes[i] = XtParent(p) == nullptr ? XrmStringToQuark(appClass) : XtClass(p)->core_class.xrm_class;
    }
    names[depth] = XrmStringToQuark(XtNbackground);
    classes[depth] = XrmStringToQuark(XtCBackground);
    names[depth + 1] = classes[depth + 1] = NULLQUARK;
    XrmRepresentation type;
    XrmValue value;
    return XrmQGetResource(XtScreenDatabase(XtScreen(w)), names, classes, &type, &value) == True;
}

}  // namespace

void background_default(Widget w, int, XrmValue *value)
{
    const char *text = background_given(w) ? kFallbackBackground : kToolkitBackground;
    // The converter only reads the text.
    XrmValue from{static_cast<unsigned>(std::strlen(text) + 1), const_cast<char *>(text)};
    XrmValue to{0, nullptr};
    // The converter keeps the pixel; a failure leaves the field as it is.
    *value = XtConvertAndStore(w, XtRString, &from, XtRPixel, &to) ? to : XrmValue{0, nullptr};
}
