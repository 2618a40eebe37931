#include "Platform/D3D9/S3tc.h"

#include <array>

namespace d3d9
{

namespace
{

using Block = std::array<std::uint32_t, 16>; // 4 × 4 pixels 0xAARRGGBB, rows first

struct Rgb
{
    UINT r, g, b;
};

UINT ReadU16(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8);
}

std::uint64_t ReadU64(const std::uint8_t* p)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

/// An RGB565 colour widened to 8 bits per channel by repeating its top bits.
Rgb Expand565(UINT c)
{
    const UINT r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    return {(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)};
}

std::uint32_t Pack(UINT a, const Rgb& c)
{
    return (a << 24) | (c.r << 16) | (c.g << 8) | c.b;
}

/// The colour half of a block: four colours by two-bit index, row by row, low bits first. DXT1
/// with the first endpoint not above the second has three colours and transparent black.
void DecodeColors(const std::uint8_t* p, bool allowTransparent, Block& out)
{
    const UINT e0 = ReadU16(p), e1 = ReadU16(p + 2);
    const Rgb c0 = Expand565(e0), c1 = Expand565(e1);
    std::array<std::uint32_t, 4> palette{Pack(255, c0), Pack(255, c1), 0, 0};
    if (e0 > e1 || !allowTransparent)
    {
        palette[2] = Pack(255, {(2 * c0.r + c1.r) / 3, (2 * c0.g + c1.g) / 3, (2 * c0.b + c1.b) / 3});
        palette[3] = Pack(255, {(c0.r + 2 * c1.r) / 3, (c0.g + 2 * c1.g) / 3, (c0.b + 2 * c1.b) / 3});
    }
    else
    {
        palette[2] = Pack(255, {(c0.r + c1.r) / 2, (c0.g + c1.g) / 2, (c0.b + c1.b) / 2});
        palette[3] = 0; // transparent black
    }
    const std::uint32_t indices = p[4] | (p[5] << 8) | (p[6] << 16) | (static_cast<std::uint32_t>(p[7]) << 24);
    for (UINT i = 0; i < 16; ++i)
        out[i] = palette[(indices >> (2 * i)) & 3];
}

/// Replaces the alpha of every pixel.
void SetAlpha(Block& block, const std::array<UINT, 16>& alpha)
{
    for (UINT i = 0; i < 16; ++i)
        block[i] = (block[i] & 0x00FFFFFFu) | (alpha[i] << 24);
}

/// DXT3 alpha: four explicit bits per pixel, times 17.
std::array<UINT, 16> ExplicitAlpha(const std::uint8_t* p)
{
    const std::uint64_t bits = ReadU64(p);
    std::array<UINT, 16> alpha{};
    for (UINT i = 0; i < 16; ++i)
        alpha[i] = static_cast<UINT>((bits >> (4 * i)) & 15) * 17;
    return alpha;
}

/// DXT5 alpha: two endpoints and three index bits per pixel.
std::array<UINT, 16> InterpolatedAlpha(const std::uint8_t* p)
{
    const UINT a0 = p[0], a1 = p[1];
    std::array<UINT, 8> values{a0, a1, 0, 0, 0, 0, 0, 255};
    if (a0 > a1)
    {
        for (UINT k = 1; k <= 6; ++k)
            values[k + 1] = ((7 - k) * a0 + k * a1) / 7;
    }
    else
    {
        for (UINT k = 1; k <= 4; ++k)
            values[k + 1] = ((5 - k) * a0 + k * a1) / 5;
        values[6] = 0;
    }
    const std::uint64_t bits = ReadU64(p) >> 16;
    std::array<UINT, 16> alpha{};
    for (UINT i = 0; i < 16; ++i)
        alpha[i] = values[(bits >> (3 * i)) & 7];
    return alpha;
}

/// Decodes one block of the format.
void DecodeBlock(D3DFORMAT format, const std::uint8_t* p, Block& out)
{
    if (format == D3DFMT_DXT1)
    {
        DecodeColors(p, true, out);
        return;
    }
    DecodeColors(p + 8, false, out);
    SetAlpha(out, format == D3DFMT_DXT3 ? ExplicitAlpha(p) : InterpolatedAlpha(p));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

UINT S3tcBlockBytes(D3DFORMAT format)
{
    switch (format)
    {
    case D3DFMT_DXT1:
        return 8;
    case D3DFMT_DXT3:
    case D3DFMT_DXT5:
        return 16;
    default:
        return 0;
    }
}

void DecodeS3tc(D3DFORMAT format, const std::uint8_t* blocks, UINT width, UINT height, std::uint32_t* pixels)
{
    const UINT blockBytes = S3tcBlockBytes(format);
    const UINT blocksWide = (width + 3) / 4, blocksHigh = (height + 3) / 4;
    Block block{};
    for (UINT by = 0; by < blocksHigh; ++by)
    {
        for (UINT bx = 0; bx < blocksWide; ++bx)
        {
            DecodeBlock(format, blocks + (by * blocksWide + bx) * blockBytes, block);
            for (UINT y = 0; y < 4 && by * 4 + y < height; ++y)
                for (UINT x = 0; x < 4 && bx * 4 + x < width; ++x)
                    pixels[(by * 4 + y) * width + bx * 4 + x] = block[y * 4 + x];
        }
    }
}

} // namespace d3d9
