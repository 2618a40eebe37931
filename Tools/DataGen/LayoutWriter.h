#pragma once

#include "Tools/DataGen/Canvas.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace datagen
{

class DataSet;

/// A rectangle of a layout, in screen units of the 1024 × 768 screen.
struct LayoutRect
{
    int x = 0;      ///< left
    int y = 0;      ///< top
    int width = 0;  ///< width
    int height = 0; ///< height

    /// The centre, x.
    constexpr int CentreX() const { return x + width / 2; }
    /// The centre, y.
    constexpr int CentreY() const { return y + height / 2; }
    /// The right edge.
    constexpr int Right() const { return x + width; }
    /// The bottom edge.
    constexpr int Bottom() const { return y + height; }
};

/// One layout folder of the game ("data/gui/<name>/"): a "layers.xml" listing every element
/// with its rectangle, and one PNG per picture element named after it ("field/chips/red_chip"
/// goes to "field/chips/red_chip.png"), drawn at exactly the size the list gives. Rectangle-only
/// elements (text areas, markers) have no picture. Names the game could not look up (repeated,
/// empty, holding "|box" or "|center") and pictures cairo cannot draw are failures of the write.
class LayoutWriter
{
public:
    /// Draws a picture on a transparent canvas of the element's size.
    using Painter = std::function<void(Canvas&)>;

    /// A layout written to folder ("data/gui/interface").
    explicit LayoutWriter(std::string folder);

    /// Adds a picture element at rect, drawn by paint.
    void Picture(const std::string& name, const LayoutRect& rect, const Painter& paint);
    /// Adds a rectangle-only element.
    void Area(const std::string& name, const LayoutRect& rect);
    /// Adds a point marker (a rectangle of no size at (x, y)).
    void Point(const std::string& name, int x, int y);

    /// The rectangle of element name; a zero rectangle when there is none.
    LayoutRect Find(const std::string& name) const;
    /// The layout's folder.
    const std::string& Folder() const { return mFolder; }

    /// Writes "layers.xml" and the pictures into set. False (reported) on any failure.
    bool Write(DataSet& set) const;

private:
    struct Element
    {
        std::string name;
        LayoutRect rect;
        std::string png; ///< empty for a rectangle-only element
        bool picture = false;
    };

    void Add(Element element);

    std::string mFolder;
    std::vector<Element> mElements;
    std::map<std::string, std::size_t> mIndex;
    std::vector<std::string> mErrors;
};

} // namespace datagen
