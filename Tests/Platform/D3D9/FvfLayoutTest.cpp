#include "Platform/D3D9/FvfLayout.h"

#include <gtest/gtest.h>

using namespace d3d9;

namespace
{

TEST(FvfLayoutTest, TheRenderersLayoutsDecodeToTheirRecords)
{
    struct Case
    {
        DWORD fvf;
        UINT stride;
        std::vector<VertexElement> elements; // location, components, colour, offset
    };
    const Case cases[] = {
        {0x41C2, 32, {{0, 4, false, 0}, {2, 4, true, 16}, {3, 4, true, 20}, {4, 2, false, 24}}},
        {0x42, 16, {{0, 3, false, 0}, {2, 4, true, 12}}},
        {0x4102, 24, {{0, 4, false, 0}, {4, 2, false, 16}}},
        {D3DFVF_XYZ | D3DFVF_NORMAL | 2 * D3DFVF_TEX1 | D3DFVF_TEXCOORDSIZE1(0) | D3DFVF_TEXCOORDSIZE3(1),
         40,
         {{0, 3, false, 0}, {1, 3, false, 12}, {4, 1, false, 24}, {5, 3, false, 28}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fvf);
        FvfLayout layout;
        ASSERT_TRUE(DecodeFvf(c.fvf, layout));
        EXPECT_EQ(layout.stride, c.stride);
        ASSERT_EQ(layout.elements.size(), c.elements.size());
        for (std::size_t i = 0; i < c.elements.size(); ++i)
        {
            EXPECT_EQ(layout.elements[i].location, c.elements[i].location) << i;
            EXPECT_EQ(layout.elements[i].components, c.elements[i].components) << i;
            EXPECT_EQ(layout.elements[i].isColor, c.elements[i].isColor) << i;
            EXPECT_EQ(layout.elements[i].offset, c.elements[i].offset) << i;
        }
    }
}

TEST(FvfLayoutTest, FormatsWithoutAPositionOrWithUnknownBitsAreRefused)
{
    FvfLayout layout;
    EXPECT_FALSE(DecodeFvf(D3DFVF_DIFFUSE, layout));                 // no position
    EXPECT_FALSE(DecodeFvf(0x4 | D3DFVF_DIFFUSE, layout));           // screen-space position
    EXPECT_FALSE(DecodeFvf(0x42 | D3DFVF_TEXCOORDSIZE3(0), layout)); // size bits of a set it does not have
}

} // namespace
