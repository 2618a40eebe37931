#include "Core/Render/VertexFormatRegistry.h"
#include "Core/Render/BufferDoubleCacheCreator.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

std::string Describe(const std::vector<render::VertexElement>& elements)
{
    std::string text;
    for (const render::VertexElement& element : elements)
    {
        text += element.name + " " + std::to_string(element.components) + "/" + std::to_string(element.size) + "/" +
                std::to_string(element.offset) + ";";
    }
    return text;
}

TEST(VertexFormatRegistryTest, TheThreeRecordsAreRegisteredInOrder)
{
    struct Case
    {
        unsigned id;
        unsigned initial;
        unsigned growth;
        unsigned stride;
        std::uint32_t fvf;
        std::string elements;
        unsigned texOffset; // of the one texture set; 0 for none
    };
    const Case cases[] = {
        {0, 40960, 10240, 32, 0x41C2, "pos 4/16/0;diff 4/4/16;spec 4/4/20;tutv 2/8/24;", 24},
        {1, 5120, 1024, 16, 0x42, "pos 3/12/0;diff 4/4/12;", 0},
        {2, 0, 0, 24, 0x4102, "pos 4/16/0;tutv 2/8/16;", 16},
    };
    ASSERT_EQ(render::VertexFormatRegistry::GetCount(), 3u);
    EXPECT_EQ(render::VertexFormatRegistry::Get(3), nullptr);
    EXPECT_EQ(render::VertexFormatRegistry::GetCacheCreator(3), nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const render::VertexFormat& format = *render::VertexFormatRegistry::Get(c.id);
        EXPECT_EQ(format.GetId(), c.id);
        EXPECT_EQ(format.GetInitialCacheSize(), c.initial);
        EXPECT_EQ(format.GetGrowthSize(), c.growth);
        EXPECT_EQ(format.GetStride(), c.stride);
        EXPECT_EQ(format.GetFvf(), c.fvf);
        EXPECT_EQ(Describe(format.GetElements()), c.elements);
        EXPECT_EQ(format.GetPositionElement().name, "pos");
        EXPECT_EQ(format.GetTexCoordElements().size(), c.texOffset != 0 ? 1u : 0u);
        if (c.texOffset != 0)
        {
            EXPECT_EQ(format.GetTexCoordElements()[0].offset, c.texOffset);
        }
        EXPECT_NE(render::VertexFormatRegistry::GetCacheCreator(c.id), nullptr);
    }
}

TEST(VertexFormatRegistryTest, TextureSetsAddTheirSizeBitsAndTheirCount)
{
    struct Case
    {
        const char* name;
        std::vector<unsigned> sets; // components of each texture set
        std::uint32_t fvf;
    };
    const Case cases[] = {
        {"none", {}, 0x2},
        {"one of two components", {2}, 0x2 | 0x100},
        {"one of one component", {1}, 0x2 | (3u << 16) | 0x100},
        {"one of three components", {3}, 0x2 | (1u << 16) | 0x100},
        {"one of four components", {4}, 0x2 | (2u << 16) | 0x100},
        {"a second of three components", {2, 3}, 0x2 | (1u << 18) | 0x200},
        {"eight", {2, 2, 2, 2, 2, 2, 2, 4}, 0x2 | (2u << 30) | 0x800},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        render::VertexFormat format(0, 0, 64);
        ASSERT_EQ(format.AddElement("pos", render::VERTEX_USAGE_POSITION_XYZ, 3, 12, 0), OB_OK);
        unsigned offset = 12;
        for (const unsigned components : c.sets)
        {
            ASSERT_EQ(format.AddElement("tex", render::VERTEX_USAGE_TEXCOORD, components, 4 * components, offset),
                      OB_OK);
            offset += 4 * components;
        }
        EXPECT_EQ(format.GetFvf(), c.fvf);
    }
}

TEST(VertexFormatRegistryTest, TextureSetsBeyondEightOrOfNoSizeAreRefused)
{
    test::LogCapture log;
    render::VertexFormat format(0, 0, 64);
    EXPECT_EQ(format.AddElement("tex", render::VERTEX_USAGE_TEXCOORD, 0, 0, 0), OB_FAIL);
    EXPECT_EQ(format.AddElement("tex", render::VERTEX_USAGE_TEXCOORD, 5, 20, 0), OB_FAIL);
    for (int i = 0; i < 8; ++i)
        ASSERT_EQ(format.AddElement("tex", render::VERTEX_USAGE_TEXCOORD, 1, 4, 4 * i), OB_OK);
    EXPECT_EQ(format.AddElement("tex", render::VERTEX_USAGE_TEXCOORD, 1, 4, 32), OB_FAIL);
    EXPECT_EQ(format.GetElements().size(), 8u);
    EXPECT_TRUE(log.Mentions(L"up to 8 texture sets"));
}

} // namespace
