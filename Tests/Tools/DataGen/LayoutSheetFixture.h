#pragma once

#include "Tests/Tools/DataGen/LayoutPainter.h"
#include "Tests/Tools/DataGen/SheetFixture.h"

#include <string>

namespace test
{

/// A SheetFixture drawing layouts the way the screens place them: buttons with their labels,
/// texts placed on text areas.
class LayoutSheetFixture : public SheetFixture
{
public:
    /// Where a text stands against its area.
    enum class Place
    {
        Centre, ///< centred on the area
        Left,   ///< left edge at the area's x, vertically centred
        Right,  ///< right edge at the area's right edge, vertically centred
        Bottom, ///< horizontally centred, its bottom on the area's bottom
    };

protected:
    /// A button: its base sh, its look (ac when hover, else in) and label centred on the look in
    /// font (no label when empty).
    void Button(render::Graphics& graphics, LayoutPainter& ui, const std::string& in, const std::string& ac,
                const std::string& sh, bool hover, const std::wstring& label = L"", int font = 1);
    /// The button whose elements are "<prefix>/in", "ac" and "sh".
    void Button(render::Graphics& graphics, LayoutPainter& ui, const std::string& prefix, bool hover,
                const std::wstring& label = L"", int font = 1);
    /// text in font on the text area name, placed as place; wrapped to the area's width when wrap.
    void AreaText(render::Graphics& graphics, LayoutPainter& ui, const std::string& name, const std::wstring& text,
                  int font, Place place = Place::Centre, bool wrap = false, float scale = 1.0f);
    /// The text of id in the language table's "GUI" section (the generator's texts).
    static std::wstring Gui(const std::string& id);
    /// A dim over the whole screen, as the dialogs' fade frame draws it.
    static void Dim(render::Graphics& graphics);
};

} // namespace test
