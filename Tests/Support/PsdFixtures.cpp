#include "Tests/Support/PsdFixtures.h"

#include "Tests/Support/TestFiles.h"

namespace test
{

namespace
{

std::uint32_t BigEndian(const std::string& bytes, std::size_t offset, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(offset + static_cast<std::size_t>(i)));
    return value;
}

void PutBigEndian32(std::string& bytes, std::size_t offset, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<char>(value >> (8 * (3 - i)) & 0xFF);
}

/// The offset of layer record index (its top edge) in a Photoshop file, from the file's lengths.
std::size_t RecordOffset(const std::string& psd, int index)
{
    std::size_t offset = 26;
    offset += 4 + BigEndian(psd, offset, 4); // colour mode data
    offset += 4 + BigEndian(psd, offset, 4); // image resources
    offset += 4 + 4 + 2;                     // layer section and layer info lengths, layer count
    for (int i = 0; i < index; ++i)
    {
        const std::size_t extra = offset + 18 + 6 * BigEndian(psd, offset + 16, 2) + 12;
        offset = extra + 4 + BigEndian(psd, extra, 4);
    }
    return offset;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

const std::vector<FixtureLayer>& LayoutFixtureLayers()
{
    static const std::vector<FixtureLayer> layers = {
        {L"Background", {0, 0, 32, 32}, 255, file::PSD_LAYER_NORMAL, 0, false},
        {L"</Layer group>", {}, 255, file::PSD_LAYER_FOLDER_END},
        {L"play", {3, 4, 6, 5}, 255, file::PSD_LAYER_NORMAL, 1},
        {L"quit", {12, 6, 7, 3}, 204, file::PSD_LAYER_NORMAL, 2},
        {L"menu", {}, 255, file::PSD_LAYER_FOLDER},
        {L"hit|box", {20, 2, 4, 4}, 255, file::PSD_LAYER_NORMAL, 3},
        {L"pivot|center", {10, 20, 5, 7}, 255, file::PSD_LAYER_NORMAL, 4},
        {L"\u00e9toile", {25, 25, 3, 3}, 255, file::PSD_LAYER_NORMAL, 5},
        {L"title", {1, 28, 10, 2}, 128, file::PSD_LAYER_NORMAL, 6},
    };
    return layers;
}

const std::vector<FixtureLayer>& FlatFixtureLayers()
{
    static const std::vector<FixtureLayer> layers = {
        {L"Background", {0, 0, 32, 32}, 255, file::PSD_LAYER_NORMAL, 0, false},
        {L"play", {3, 4, 6, 5}, 255, file::PSD_LAYER_NORMAL, 1},
        {L"pivot|center", {10, 20, 5, 7}, 255, file::PSD_LAYER_NORMAL, 4},
    };
    return layers;
}

std::string ReadFixture(const std::string& name)
{
    return ReadTestFile("Core/File/fixtures/" + name);
}

std::string FlatFixtureWithBackwardsPlay(bool rightOfLeft, bool belowTop)
{
    std::string bytes = ReadFixture("flat_raw.psd");
    const std::size_t play = RecordOffset(bytes, 1);
    const std::uint32_t top = BigEndian(bytes, play, 4);
    const std::uint32_t left = BigEndian(bytes, play + 4, 4);
    if (!belowTop)
        PutBigEndian32(bytes, play + 8, top - 1);
    if (!rightOfLeft)
        PutBigEndian32(bytes, play + 12, left - 1);
    return bytes;
}

std::vector<std::uint32_t> FixturePixels(const FixtureLayer& layer)
{
    std::vector<std::uint32_t> pixels;
    if (layer.number < 0)
        return pixels;
    const auto n = static_cast<std::uint32_t>(layer.number);
    for (int y = 0; y < layer.rect.h; ++y)
    {
        for (int x = 0; x < layer.rect.w; ++x)
        {
            const std::uint32_t a = layer.hasAlpha && (x + y) % 3 == 0 ? 128 : 255;
            const std::uint32_t r = (37 * static_cast<std::uint32_t>(x) + 50 * n) % 256;
            const std::uint32_t g = (23 * static_cast<std::uint32_t>(y) + 11 * n) % 256;
            const std::uint32_t b = 40 * n % 256;
            pixels.push_back(a << 24 | r << 16 | g << 8 | b);
        }
    }
    return pixels;
}

std::string PixelBytes(const std::vector<std::uint32_t>& pixels)
{
    std::string bytes;
    for (const std::uint32_t pixel : pixels)
    {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>(pixel >> shift & 0xFF));
    }
    return bytes;
}

} // namespace test
