#include "Tests/Game/Support/FlatLayout.h"

#include "Tests/Support/PngFile.h"
#include "Tests/Support/TempFolder.h"

#include <sstream>

namespace test
{

namespace
{

constexpr std::uint32_t kRim = 0xFF202020;
constexpr int kRimWidth = 2;

/// The picture of e: its fill with a dark rim, or the rim alone when hollow.
std::string Picture(const FlatElement& e)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h),
                                      e.hollow ? 0u : e.fill);
    for (int y = 0; y < e.h; ++y)
    {
        for (int x = 0; x < e.w; ++x)
        {
            if (x < kRimWidth || y < kRimWidth || x + kRimWidth >= e.w || y + kRimWidth >= e.h)
                pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(e.w) + static_cast<std::size_t>(x)] =
                    kRim;
        }
    }
    return EncodePng(static_cast<unsigned>(e.w), static_cast<unsigned>(e.h), pixels);
}

} // namespace

void WriteFlatLayout(const TempFolder& folder, const std::string& path, const std::vector<FlatElement>& elements)
{
    std::ostringstream xml;
    xml << "<Layers>\n";
    for (const FlatElement& e : elements)
    {
        xml << "  <Layer name=\"" << e.name << "\" x=\"" << e.x << "\" y=\"" << e.y << "\" width=\"" << e.w
            << "\" height=\"" << e.h << "\"/>\n";
        if (e.fill != kFlatPlace)
            folder.WriteFile(path + e.name + ".png", Picture(e));
    }
    xml << "</Layers>\n";
    folder.WriteFile(path + "layers.xml", xml.str());
}

} // namespace test
