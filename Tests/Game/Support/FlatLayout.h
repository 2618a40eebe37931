#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test
{

class TempFolder;

/// One element of a test layout: its name, rectangle and fill (kFlatPlace: no picture, a place
/// only). A hollow picture is its rim alone, transparent inside.
struct FlatElement
{
    std::string name;
    int x, y, w, h;
    std::uint32_t fill;
    bool hollow = false;
};

/// The fill of an element that is a place only.
constexpr std::uint32_t kFlatPlace = 0;

/// Writes the layout folder path (ending in "/") of elements into folder: "layers.xml" and a
/// picture of each element with a fill, filled flat with a two-pixel dark rim.
void WriteFlatLayout(const TempFolder& folder, const std::string& path, const std::vector<FlatElement>& elements);

} // namespace test
