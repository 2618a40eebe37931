#pragma once

#include <string>
#include <vector>

namespace test
{

/// What the game does with a layout element: draws its picture, or uses only its rectangle.
enum class ElementKind
{
    Picture, ///< an image, button look, progress fill: needs its picture at the listed size
    Area,    ///< a text area, marker, hit area or viewport: the rectangle alone
};

/// One element name the game looks up in a layout.
struct CatalogueElement
{
    std::string name; ///< exactly as the game spells it
    ElementKind kind; ///< what the game does with it
};

/// One layout folder and every element name the game looks up in it.
struct CatalogueLayout
{
    std::string folder;                     ///< "data/gui/interface"
    std::vector<CatalogueElement> elements; ///< in no particular order
};

/// Every layout of the game with every element the game's screens and dialogs look up, written
/// from the game's own lookups (not from the generator), odd spellings included.
const std::vector<CatalogueLayout>& GameLayouts();

/// The layout of folder; fails the test (and returns an empty one) when there is none.
const CatalogueLayout& GameLayout(const std::string& folder);

} // namespace test
