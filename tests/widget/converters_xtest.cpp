// The list converters against a real server.

#include <gtest/gtest.h>

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/xt_app.h"
#include "widget/MainScreen.h"
#include "widget/MainScreenP.h"
#include "widget/converters.h"

namespace {

// Every warning the toolkit issues while a test runs lands here instead of on stderr; SetUp
// empties it and some tests clear it between cases so that warned() sees only the conversion just
// made.
std::vector<std::string> warnings;

// Warning handler: it looks up the message text by name, type and class, falling back to
// defaultMsg, then appends each parameter in brackets, so a check can match either the bad item or
// the target type named in the message.
void collect_warning(String name, String type, String cls, String defaultMsg, String *params, Cardinal *n)
{
    char text[1024];
    XtAppGetErrorDatabaseText(nullptr, name, type, cls, defaultMsg, text, sizeof text, nullptr);
    std::string line = text;
    for (Cardinal i = 0; i < *n; ++i)
        line += std::string(" [") + params[i] + "]";
    warnings.push_back(line);
}

class Converters : public testing::Test {
protected:
    // Initializing the class registers its converters, so this must run before any conversion; the
    // handler goes on this app's own context.
    void SetUp() override
    {
        warnings.clear();
        XtInitializeWidgetClass(mainScreenWidgetClass);  // registers the converters
        XtAppSetWarningMsgHandler(app.context(), collect_warning);
    }

    // Converts on the shell (its screen and colormap); null when it fails.
    PixelList *pixels(const char *value) { return convert<PixelList>(value, XtRPixelList); }
    FontStructList *fonts(const char *value) { return convert<FontStructList>(value, XtRFontStructList); }
    // Runs a single name through the toolkit's String-to-Pixel converter to get the reference
    // pixel that each list entry must equal; a failed conversion fails the test and yields 0.
    Pixel pixel(const char *name)
    {
        XrmValue from{static_cast<unsigned>(std::strlen(name) + 1), const_cast<char *>(name)};
        Pixel p = 0;
        XrmValue to{sizeof p, reinterpret_cast<XPointer>(&p)};
        EXPECT_TRUE(XtConvertAndStore(app.shell(), XtRString, &from, XtRPixel, &to)) << name;
        return p;
    }
    // A substring match over all collected lines, so a check passes if the needle appears in any
    // message or any bracketed parameter.
    bool warned(const std::string &needle) const
    {
        for (const std::string &w : warnings)
            if (w.find(needle) != std::string::npos)
                return true;
        return false;
    }

    e2e::XtApp app;

private:
    // The source size counts the terminating NUL, and the destination is a pointer-sized slot,
    // because the converter stores a pointer to its list, not the list itself; a failed conversion
    // gives null.
    template <typename List>
    List *convert(const char *value, const char *type)
    {
        XrmValue from{static_cast<unsigned>(std::strlen(value) + 1), const_cast<char *>(value)};
        List *list = nullptr;
        XrmValue to{sizeof list, reinterpret_cast<XPointer>(&list)};
        return XtConvertAndStore(app.shell(), XtRString, &from, const_cast<char *>(type), &to) ? list : nullptr;
    }
};

TEST_F(Converters, BlanksEmptyItemsAndTrailingCommasGiveTheSameList)
{
    const Pixel cyan = pixel("cyan"), gray = pixel("gray");
    // All five spellings must give cyan then gray; the last shows that blanks inside a name are
    // dropped too, so "cy an" reads as cyan.
    for (const char *value : {"cyan,gray", " cyan , gray ", "cyan,,gray", "cyan,gray,", "\tcy an,g ray"}) {
        const PixelList *list = pixels(value);
        ASSERT_NE(list, nullptr) << value;
        ASSERT_EQ(list->count, 2) << value;
        EXPECT_EQ(list->pixels[0], cyan) << value;
        EXPECT_EQ(list->pixels[1], gray) << value;
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Converters, BadNameIsLeftOutAfterTheToolkitsWarning)
{
    // Only the middle name fails, so the list shrinks to two and keeps red and blue in their
    // order.
    const PixelList *list = pixels("red,nosuchcolour,blue");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count, 2);
    EXPECT_EQ(list->pixels[0], pixel("red"));
    EXPECT_EQ(list->pixels[1], pixel("blue"));
    EXPECT_TRUE(warned("nosuchcolour"));
}

TEST_F(Converters, NoValidItemFailsWithTheListWarning)
{
    // None of these values has an item that converts, so the whole conversion fails and the
    // warning names the list type.
    for (const char *value : {",,,", " , \t ,", "nosuchcolour"}) {
        warnings.clear();
        EXPECT_EQ(pixels(value), nullptr) << value;
        EXPECT_TRUE(warned("XtRPixelList")) << value;
    }
    warnings.clear();
    EXPECT_EQ(fonts(" , "), nullptr);
    EXPECT_TRUE(warned("XtRFontStructList"));
}

TEST_F(Converters, FontListKeepsTheWrittenOrder)
{
    const FontStructList *list = fonts("*adobe-courier-bold-r*120*, *adobe-courier-bold-r*100*");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count, 2);
    const int first = list->fonts[0]->ascent + list->fonts[0]->descent;
    const int second = list->fonts[1]->ascent + list->fonts[1]->descent;
    // A 12-point font is taller than a 10-point one, so a greater ascent plus descent at index 0
    // shows that the written order was kept.
    EXPECT_GT(first, second);  // the 12-point font stays entry 0
}

TEST_F(Converters, LongListsAreKeptWhole)
{
    std::string value;
    // At i = 0 the item is blue, and the items alternate, so the 20th item (i = 19) is red.
    for (int i = 0; i < 20; ++i)
        value += i % 2 ? "red," : "blue,";
    value += std::string(300, 'x');  // no colour has such a name: left out with a warning
    const PixelList *list = pixels(value.c_str());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count, 20);
    EXPECT_EQ(list->pixels[19], pixel("red"));
    EXPECT_TRUE(warned(std::string(300, 'x')));
}

TEST_F(Converters, SizeProtocol)
{
    const char value[] = "red";
    XrmValue from{sizeof value, const_cast<char *>(value)};
    XrmValue args[2];
    Screen *screen = XtScreen(app.shell());
    Colormap cmap = DefaultColormapOfScreen(screen);
    args[0] = {sizeof(Screen *), reinterpret_cast<XPointer>(&screen)};
    args[1] = {sizeof(Colormap), reinterpret_cast<XPointer>(&cmap)};
    Cardinal n = 2;

    // With a destination too small for a pointer, the converter refuses and writes the size it
    // needs into to.size.
    short tooSmall = 0;
    XrmValue to{sizeof tooSmall, reinterpret_cast<XPointer>(&tooSmall)};
    EXPECT_FALSE(CvtStringToPixelList(app.display(), args, &n, &from, &to, nullptr));
    EXPECT_EQ(to.size, sizeof(PixelList *));

    // With no address given, the converter supplies its own storage, points addr at it, and
    // reports the pointer's size.
    XrmValue noAddress{0, nullptr};
    ASSERT_TRUE(CvtStringToPixelList(app.display(), args, &n, &from, &noAddress, nullptr));
    EXPECT_EQ(noAddress.size, sizeof(PixelList *));
    EXPECT_EQ((*reinterpret_cast<PixelList **>(noAddress.addr))->count, 1);
}

// A typed argument asks the converter for its value with no place to put it
// (editres sets resources this way): the list still arrives whole, and the
// next conversion does not change the one delivered before.
TEST(ConverterCache, TypedArgumentsGetTheirOwnLists)
{
    e2e::XtApp app;
    Widget w = app.create_screen();
    const char first[] = "red, blue", second[] = "green";
    // The size passed counts the NUL, so the typed argument's converter sees the whole string.
    XtVaSetValues(w, XtVaTypedArg, XtNinnerGalaxyColors, XtRString, first, static_cast<int>(sizeof first), nullptr);
    XtVaSetValues(w, XtVaTypedArg, XtNouterGalaxyColors, XtRString, second, static_cast<int>(sizeof second), nullptr);
    const MainScreenPart &ms = screen_part(w);
    ASSERT_NE(ms.innerGalaxyColors, nullptr);
    ASSERT_NE(ms.outerGalaxyColors, nullptr);
    ASSERT_EQ(ms.innerGalaxyColors->count, 2);
    ASSERT_EQ(ms.outerGalaxyColors->count, 1);
    // The expected pixels come from allocating the same names in the same default colormap.
    Colormap cmap = DefaultColormapOfScreen(XtScreen(w));
    XColor red{}, blue{}, green{}, exact{};
    ASSERT_TRUE(XAllocNamedColor(app.display(), cmap, "red", &red, &exact));
    ASSERT_TRUE(XAllocNamedColor(app.display(), cmap, "blue", &blue, &exact));
    ASSERT_TRUE(XAllocNamedColor(app.display(), cmap, "green", &green, &exact));
    EXPECT_EQ(ms.innerGalaxyColors->pixels[0], red.pixel);
    EXPECT_EQ(ms.innerGalaxyColors->pixels[1], blue.pixel);
    EXPECT_EQ(ms.outerGalaxyColors->pixels[0], green.pixel);
}

TEST(ConverterCache, EqualStringsShareOneList)
{
    // Two resources with the same string value get the very same list pointer back from the
    // conversion cache; outerGalaxyColors is not given this string, so it holds a different list.
    e2e::XtApp app({"*innerGalaxyColors: red, blue", "*outerPlanetColors: red, blue"});
    Widget w = app.create_screen();
    const MainScreenPart &ms = screen_part(w);
    ASSERT_NE(ms.innerGalaxyColors, nullptr);
    EXPECT_EQ(ms.innerGalaxyColors, ms.outerPlanetColors);
    EXPECT_NE(ms.innerGalaxyColors, ms.outerGalaxyColors);
}

}  // namespace
