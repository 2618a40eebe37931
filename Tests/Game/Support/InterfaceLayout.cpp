#include "Tests/Game/Support/InterfaceLayout.h"

#include "Platform/Magic/Description.h"
#include "Platform/Magic/Writer.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/PngFile.h"
#include "Tests/Support/SceneFixtures.h"
#include "Tests/Support/TempFolder.h"

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace test
{

namespace
{

constexpr std::uint32_t kRim = 0xFF202020;
constexpr std::uint32_t kClear = 0x00000000;
constexpr const char* kLayout = "data/gui/interface/";

/// A side × side square of fill with a two-pixel rim.
std::string Square(unsigned side, std::uint32_t fill)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side, fill);
    for (unsigned y = 0; y < side; ++y)
    {
        for (unsigned x = 0; x < side; ++x)
        {
            if (x < 2 || y < 2 || x + 2 >= side || y + 2 >= side)
                pixels[static_cast<std::size_t>(y) * side + x] = kRim;
        }
    }
    return EncodePng(side, side, pixels);
}

/// A side × side arrow pointing down (+y): a white triangle on clear pixels.
std::string Arrow(unsigned side)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side, kClear);
    for (unsigned y = 0; y < side; ++y)
    {
        const unsigned half = (side - y) / 2;
        for (unsigned x = side / 2 - half; x < side / 2 + half; ++x)
            pixels[static_cast<std::size_t>(y) * side + x] = 0xFFFFFFFF;
    }
    return EncodePng(side, side, pixels);
}

/// One "Layer" line of layers.xml.
void AddElement(std::ostringstream& xml, const std::string& name, int x, int y, unsigned width, unsigned height)
{
    xml << "  <Layer name=\"" << name << "\" x=\"" << x << "\" y=\"" << y << "\" width=\"" << width << "\" height=\""
        << height << "\"/>\n";
}

/// A picture element at (x, y) of side pixels, with its centre marker.
void AddChipArt(std::ostringstream& xml, const TempFolder& folder, const std::string& picture,
                const std::string& marker, int x, int y, unsigned side, std::uint32_t fill)
{
    AddElement(xml, picture, x, y, side, side);
    AddElement(xml, marker, x + static_cast<int>(side / 2), y + static_cast<int>(side / 2), 0, 0);
    folder.WriteFile(kLayout + picture + ".png", Square(side, fill));
}

} // namespace

std::uint32_t ChipFill(int colour)
{
    static const std::uint32_t fills[] = {0xFFFFFFFF, 0xFFE83040, 0xFF3070E0, 0xFF30B040, 0xFFF0C020};
    return colour >= 1 && colour <= 4 ? fills[colour] : fills[0];
}

std::uint32_t FigureSquareFill(int number)
{
    static const std::uint32_t fills[] = {0xFFFFFFFF, 0x80F0D040, 0x80F070A0, 0x8050E0C0};
    return number >= 1 && number <= 3 ? fills[number] : fills[0];
}

std::uint32_t BonusFill(int kind)
{
    static const std::uint32_t fills[] = {0xFFFFFFFF, 0xFF8040C0, 0xFF40E0E0, 0xFFC040A0, 0xFF80F0FF};
    return kind >= 1 && kind <= 4 ? fills[kind] : fills[0];
}

void WriteInterfaceLayout(const TempFolder& folder, const BoardGeometry& geometry)
{
    static const char* const chips[] = {"red", "blue", "green", "yellow"};
    static const char* const bonuses[] = {"field/bomb", "field/lightning", "field/chain_bomb", "field/chain_light"};
    std::ostringstream xml;
    xml << "<Layers>\n";
    const unsigned side = geometry.chipSide;
    for (int i = 0; i < 4; ++i)
    {
        const std::string chip = std::string("field/chips/") + chips[i];
        AddChipArt(xml, folder, chip + "_chip", chip + "_c", 0, i * static_cast<int>(side), side, ChipFill(i + 1));
        AddChipArt(xml, folder, bonuses[i], std::string(bonuses[i]) + "_c", static_cast<int>(side),
                   i * static_cast<int>(side), side, BonusFill(i + 1));
    }
    const int lastX = geometry.originX + geometry.pitch * static_cast<int>(geometry.cols - 1);
    const int lastY = geometry.originY + geometry.pitch * static_cast<int>(geometry.rows - 1);
    AddElement(xml, "field/chips/l_t", geometry.originX, geometry.originY, 0, 0);
    AddElement(xml, "field/chips/r_b", lastX, lastY, 0, 0);
    const unsigned arrow = side / 2;
    AddElement(xml, "field/arrow/arrow", 0, 0, arrow, arrow);
    folder.WriteFile(std::string(kLayout) + "field/arrow/arrow.png", Arrow(arrow));
    for (int n = 1; n <= 3; ++n)
    {
        const std::string square = "field/figure_chees_" + std::to_string(n);
        AddElement(xml, square, 0, 4 * static_cast<int>(side), static_cast<unsigned>(geometry.pitch),
                   static_cast<unsigned>(geometry.pitch));
        folder.WriteFile(kLayout + square + ".png", Square(static_cast<unsigned>(geometry.pitch), FigureSquareFill(n)));
    }
    xml << "</Layers>\n";
    folder.WriteFile(std::string(kLayout) + "layers.xml", xml.str());
}

void WriteLightningPicture(const TempFolder& folder)
{
    constexpr unsigned side = 64;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side, 0xFF000000);
    for (unsigned y = 0; y < side; ++y)
    {
        for (unsigned x = 0; x < side; ++x)
        {
            const unsigned band = y % (side / 2);
            if (band >= 13 && band <= 18)
                pixels[static_cast<std::size_t>(y) * side + x] = 0xFF80E0FF;
        }
    }
    folder.WriteFile("data/fx/lightning.png", EncodePng(side, side, pixels));
}

void WriteLightningScenes(const TempFolder& folder)
{
    scenewriter::SceneDesc scene;
    scene.objects = {scenewriter::SceneObjectDesc("bolt")};
    for (int cells = 2; cells <= 7; ++cells)
    {
        scene.end = static_cast<float>(cells);
        WriteSceneFile(folder, "data/scene/" + std::to_string(cells) + "_la.scn", scene);
    }
}

void WriteBoardEffects(const TempFolder& folder)
{
    static const char* const names[] = {
        "red_t",        "blue_t",        "green_t",       "yellow_t",       "red_t_fast",    "blue_t_fast",
        "green_t_fast", "yellow_t_fast", "red_crust_a",   "blue_crust_a",   "green_crust_a", "yellow_crust_a",
        "red_crust_b",  "blue_crust_b",  "green_crust_b", "yellow_crust_b", "bonus_sp",      "meteor",
        "blow_01",      "blow_02",       "blow_03",       "blow_04",        "blow_05",       "la_target2",
        "sq_01",        "la_target_3"};
    WriteSparkEffects(folder, std::vector<std::string>(std::begin(names), std::end(names)), 3);
}

void WriteSparkEffects(const TempFolder& folder, const std::vector<std::string>& names, std::uint32_t seed)
{
    magic::LibraryDesc library;
    library.atlases = {"atlas.png"};
    for (const std::string& name : names)
    {
        magic::ParticleTypeDesc type;
        type.rate = 20.0f;
        type.life = 300.0f;
        type.sizes = {{0.0f, 6.0f}};
        magic::EmitterDesc emitter;
        emitter.seed = seed;
        emitter.duration = 500.0f;
        emitter.types = {type};
        library.entries.push_back(magic::EntryDesc{name, true, emitter, {}});
    }
    const std::vector<std::uint8_t> bytes = magic::WriteParticleFile(library);
    folder.WriteFile("data/fx/fx2.ptc", std::string(bytes.begin(), bytes.end()));
    WriteImageFixture(folder, "data/fx/atlas.png", "picture.png");
}

} // namespace test
