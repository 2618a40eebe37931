#include "Core/Render/DxtBlock.h"

#include "Core/Render/ImageData.h"

namespace render
{

namespace
{

/// count bytes from bytes, least significant first.
std::uint64_t LittleEndian(const std::uint8_t* bytes, int count)
{
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

void Dxt1Alpha(const std::uint8_t* block, std::uint8_t alpha[16])
{
    const auto first = LittleEndian(block, 2);
    const auto second = LittleEndian(block + 2, 2);
    const std::uint64_t indices = LittleEndian(block + 4, 4);
    // Only a block in three-colour mode has a transparent entry, its index 3.
    const bool threeColours = first <= second;
    for (int i = 0; i < 16; ++i)
        alpha[i] = threeColours && ((indices >> (2 * i)) & 3) == 3 ? 0 : 255;
}

void Dxt3Alpha(const std::uint8_t* block, std::uint8_t alpha[16])
{
    const std::uint64_t bits = LittleEndian(block, 8);
    for (int i = 0; i < 16; ++i)
        alpha[i] = static_cast<std::uint8_t>(((bits >> (4 * i)) & 0xF) * 17);
}

void Dxt5Alpha(const std::uint8_t* block, std::uint8_t alpha[16])
{
    const int a0 = block[0];
    const int a1 = block[1];
    int table[8] = {a0, a1, 0, 0, 0, 0, 0, 255};
    if (a0 > a1)
    {
        for (int k = 1; k <= 6; ++k)
            table[k + 1] = ((7 - k) * a0 + k * a1) / 7;
    }
    else
    {
        for (int k = 1; k <= 4; ++k)
            table[k + 1] = ((5 - k) * a0 + k * a1) / 5;
    }
    const std::uint64_t indices = LittleEndian(block + 2, 6);
    for (int i = 0; i < 16; ++i)
        alpha[i] = static_cast<std::uint8_t>(table[(indices >> (3 * i)) & 7]);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

unsigned DxtBlockBytes(int pixelFormat)
{
    switch (pixelFormat)
    {
    case IMAGE_FORMAT_DXT1:
        return 8;
    case IMAGE_FORMAT_DXT3:
    case IMAGE_FORMAT_DXT5:
        return 16;
    default:
        return 0;
    }
}

void DecodeDxtAlpha(int pixelFormat, const std::uint8_t* block, std::uint8_t alpha[16])
{
    switch (pixelFormat)
    {
    case IMAGE_FORMAT_DXT1:
        Dxt1Alpha(block, alpha);
        return;
    case IMAGE_FORMAT_DXT3:
        Dxt3Alpha(block, alpha);
        return;
    default:
        Dxt5Alpha(block, alpha);
        return;
    }
}

} // namespace render
