#include "Platform/D3D9/S3tc.h"

#include "Tests/Platform/D3D9/S3tcBlocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace test
{
namespace
{

TEST(S3tcTest, BlocksDecodeToTheirColours)
{
    for (const S3tcCase& c : kS3tcCases)
    {
        SCOPED_TRACE(c.name);
        std::uint32_t pixels[16] = {};
        d3d9::DecodeS3tc(c.format, c.block.data(), 4, 4, pixels);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(pixels[i], c.pixels[i]) << "pixel " << i;
    }
}

TEST(S3tcTest, ImagesNotAMultipleOfFourKeepWithinTheirPixels)
{
    // A 5 × 2 DXT1 image: two blocks side by side, the second one clipped to one column.
    const std::uint8_t blocks[16] = {0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0, 0x1F, 0x00, 0x1F, 0x00, 0, 0, 0, 0};
    std::vector<std::uint32_t> pixels(5 * 2 + 1, 0x12345678); // one guard pixel
    d3d9::DecodeS3tc(d3d9::D3DFMT_DXT1, blocks, 5, 2, pixels.data());
    EXPECT_EQ(pixels[3], 0xFFFF0000u);
    EXPECT_EQ(pixels[4], 0xFF0000FFu);
    EXPECT_EQ(pixels[9], 0xFF0000FFu);
    EXPECT_EQ(pixels[10], 0x12345678u);
}

} // namespace
} // namespace test
